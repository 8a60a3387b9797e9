#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>

// Closes a modal window that stays open far longer than a test leaves one,
// so that a box nobody answers fails the test instead of hanging it.
class LeftOpenBoxes {
public:
    LeftOpenBoxes();

    // How many windows it had to close.
    int Closed() const { return closed_; }

private:
    void Check();

    QTimer timer_;
    QPointer<QWidget> open_;
    int ticksOpen_ = 0;
    int closed_ = 0;
};
