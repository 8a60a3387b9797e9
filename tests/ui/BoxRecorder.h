#pragma once

#include <QObject>
#include <vector>

#include "ModalBoxes.h"

// Records every message box that opens while it lives and answers each with
// OK, so that a box the test did not expect, or a second one, shows up in
// the record instead of hanging the test.
class BoxRecorder : public QObject {
public:
    BoxRecorder();
    ~BoxRecorder() override;
    BoxRecorder(const BoxRecorder&) = delete;
    BoxRecorder& operator=(const BoxRecorder&) = delete;

    // The boxes shown so far, in order.
    const std::vector<SeenMessageBox>& Seen() const { return seen_; }
    void Clear() { seen_.clear(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<SeenMessageBox> seen_;
};
