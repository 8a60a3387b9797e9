// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "FormAccessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "TForm.h"

namespace {

class FormAccessible : public QAccessibleWidget {
public:
    explicit FormAccessible(TForm* form) : QAccessibleWidget(form, QAccessible::Window) {}

    // The caption, minimised too, where a widget would take its icon text.
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return widget()->windowTitle();
        }
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* FormInterface(const QString&, QObject* object) {
    // The accessibility framework owns and caches what a factory makes.
    if (auto* form = qobject_cast<TForm*>(object)) {
        return new FormAccessible(form);
    }
    return nullptr;
}

}  // namespace

void InstallFormAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(FormInterface);
        return true;
    }();
    static_cast<void>(installed);
}
