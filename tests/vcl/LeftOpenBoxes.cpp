#include "LeftOpenBoxes.h"

#include <QApplication>
#include <QDialog>

namespace {

constexpr int kTickMs = 50;
// Two seconds: a box that a test answers is gone within a few ticks.
constexpr int kPatienceTicks = 40;

}  // namespace

LeftOpenBoxes::LeftOpenBoxes() {
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { Check(); });
    timer_.start(kTickMs);
}

void LeftOpenBoxes::Check() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || modal != open_) {
        open_ = modal;
        ticksOpen_ = 0;
        return;
    }
    if (++ticksOpen_ < kPatienceTicks) {
        return;
    }
    ++closed_;
    open_ = nullptr;
    ticksOpen_ = 0;
    if (auto* dialog = qobject_cast<QDialog*>(modal)) {
        dialog->reject();
    } else {
        modal->close();
    }
}
