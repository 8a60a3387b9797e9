// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

// Run by screen_depth_test.sh on an X server of one depth, with the case for
// that depth: the toolkit on its own, a bare window of a line edit and a
// button, and what the probe of ScreenDepth tells of it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <atomic>

#include "ScreenDepth.h"

using workarounds::DrawsOnScreen;

namespace {

std::atomic<int> failedPainters{0};

void CountFailedPainters(QtMsgType /*type*/, const QMessageLogContext& /*context*/,
                         const QString& text) {
    if (text.contains(QStringLiteral("Paint device returned engine == 0"))) {
        ++failedPainters;
    }
}

// Notes each object that a paint event has reached.
class PaintWatch : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            painted_.insert(watched);
        }
        return false;
    }

    qsizetype Painted() const { return painted_.size(); }

private:
    QSet<QObject*> painted_;
};

// How many painters fail while a bare window of the toolkit shows.
int FailedPaintersOfABareWindow() {
    failedPainters = 0;
    const QtMessageHandler previous = qInstallMessageHandler(CountFailedPainters);
    {
        PaintWatch watch;
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* edit = new QLineEdit(&window);
        auto* button = new QPushButton(QStringLiteral("OK"), &window);
        layout->addWidget(edit);
        layout->addWidget(button);
        for (QWidget* widget :
             {&window, static_cast<QWidget*>(edit), static_cast<QWidget*>(button)}) {
            widget->installEventFilter(&watch);
        }
        window.show();
        static_cast<void>(QTest::qWaitForWindowExposed(&window));
        // The window and each of its widgets have painted, or failed to,
        // once a paint event has reached each of them: its handler has run
        // by the time the events in hand are done.
        static_cast<void>(QTest::qWaitFor([&watch] { return watch.Painted() == 3; }));
    }
    qInstallMessageHandler(previous);
    return failedPainters;
}

// The fault: Qt 6.4 paints no widget on a screen of 8 bits. The day this
// fails, Qt draws there, and the refusal at the start can go.
TEST(ToolkitFault, PaintsNoWindowOnAScreenOf8Bits) {
    ASSERT_EQ(QGuiApplication::primaryScreen()->depth(), 8);
    EXPECT_GT(FailedPaintersOfABareWindow(), 0) << "Qt now paints at a depth of 8";
    EXPECT_FALSE(DrawsOnScreen(*QGuiApplication::primaryScreen()));
}

// Every other depth is drawn, and the probe says so.
TEST(ScreenDepth, DrawsOnTheDepthsTheToolkitPaints) {
    ASSERT_NE(QGuiApplication::primaryScreen()->depth(), 8);
    EXPECT_EQ(FailedPaintersOfABareWindow(), 0);
    EXPECT_TRUE(DrawsOnScreen(*QGuiApplication::primaryScreen()));
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    const QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
