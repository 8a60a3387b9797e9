// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "ModalBlocking.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace workarounds {

bool IsBlockedByModalWindow(const QWidget& widget) {
    // The toolkit's own rule, for the modal window shown last: it blocks
    // every window but itself and those it owns, and a window-modal one only
    // the windows that own it.
    const QWindow* modal = QGuiApplication::modalWindow();
    const QWindow* own = widget.window()->windowHandle();
    if (modal == nullptr || own == nullptr || modal == own ||
        modal->isAncestorOf(own, QWindow::IncludeTransients)) {
        return false;
    }
    if (modal->modality() == Qt::WindowModal) {
        return own->isAncestorOf(modal, QWindow::IncludeTransients);
    }
    return true;
}

}  // namespace workarounds
