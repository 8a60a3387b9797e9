// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>
#include <xcb/xproto.h>

#include <QAbstractEventDispatcher>
#include <QByteArray>
#include <QWidget>
#include <cstdint>
#include <string_view>
#include <vector>

#include "DestroyedWindow.h"

using workarounds::WatchForDestruction;

namespace {

enum class Window { Watched, Other };

struct NoticeRow {
    std::string_view name;
    // The type name tells a filter what the message pointer points at. The "windows_generic_MSG"
    // row sends the same destroy notice for the watched window and still expects no call, so the
    // watch has to compare this name before it reads the event.
    QByteArray eventType;
    std::uint8_t responseType;
    Window window;
    int times;  // the notice is told so many times
    int heard;  // and the watch calls back so many
};

// The notices reach the watch through the filter that the start installs for
// the whole application, as the windowing system's events do.
TEST(WatchForDestruction, HearsTheDestructionOfItsOwnWindowOnceThroughTheStartsFilter) {
    // XCB sets the top bit of response_type on an event that a client sent. Destroy notice 17 then
    // arrives as 17 | 128 = 145, and the row that sends it expects one call, just as for the plain
    // 17.
    constexpr std::uint8_t kSentByAClient = 0x80;
    const QByteArray xcb("xcb_generic_event_t");
    const std::vector<NoticeRow> rows = {
        {"its window destroyed", xcb, XCB_DESTROY_NOTIFY, Window::Watched, 1, 1},
        {"told by another client", xcb, XCB_DESTROY_NOTIFY | kSentByAClient, Window::Watched, 1, 1},
        {"told twice, heard once", xcb, XCB_DESTROY_NOTIFY, Window::Watched, 2, 1},
        {"another window destroyed", xcb, XCB_DESTROY_NOTIFY, Window::Other, 1, 0},
        {"its window unmapped", xcb, XCB_UNMAP_NOTIFY, Window::Watched, 1, 0},
        {"another platform's event", "windows_generic_MSG", XCB_DESTROY_NOTIFY, Window::Watched, 1,
         0},
    };
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    ASSERT_NE(dispatcher, nullptr);
    for (const NoticeRow& row : rows) {
        SCOPED_TRACE(row.name);
        QWidget watched;
        QWidget other;
        // Asking for winId() makes the native window if there is none yet. Both widgets need their
        // ids before the notice is filled in, because internalWinId() below reads an id without
        // creating one.
        ASSERT_NE(watched.winId(), 0U);
        ASSERT_NE(other.winId(), 0U);
        int heard = 0;
        WatchForDestruction(watched, [&heard] { ++heard; });
        xcb_destroy_notify_event_t notice{};
        notice.response_type = row.responseType;
        notice.window = static_cast<xcb_window_t>(
            (row.window == Window::Watched ? watched : other).internalWinId());
        for (int i = 0; i < row.times; ++i) {
            qintptr result = 0;
            // A filter that returns true keeps the event from the toolkit. False is expected for
            // the rows that are heard as well, so the watch may look at a notice but not consume
            // it.
            EXPECT_FALSE(dispatcher->filterNativeEvent(row.eventType, &notice, &result))
                << "the toolkit handles the event as ever";
        }
        EXPECT_EQ(heard, row.heard);
    }
}

}  // namespace
