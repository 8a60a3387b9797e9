// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

// The toolkit's private headers use the keywords the project turns off; they
// come first, before any other header has read that switch. The field's line
// control is for the undo steps of a paste.
#undef QT_NO_KEYWORDS
#include <QtWidgets/private/qlineedit_p.h>
#include <QtWidgets/private/qwidgetlinecontrol_p.h>

#include "BoundedClipboard.h"

#include <poll.h>
#include <xcb/xcb.h>
#include <xcb/xproto.h>

#include <QByteArray>
#include <QGuiApplication>
#include <QLineEdit>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

namespace workarounds {
namespace {

using Clock = std::chrono::steady_clock;

// As long as the toolkit waits for an owner's answer.
constexpr std::chrono::milliseconds OwnerWait{5000};

struct Free {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename T>
using Owned = std::unique_ptr<T, Free>;

// A connection of its own to the X server, with a hidden window to receive
// what owners send: the toolkit's connection hands every event to the
// toolkit, which answers only its own requests.
class SelectionReader {
public:
    SelectionReader(const SelectionReader&) = delete;
    SelectionReader& operator=(const SelectionReader&) = delete;
    ~SelectionReader() {
        xcb_destroy_window(connection_, window_);
        xcb_disconnect(connection_);
    }

    // The one reader, made at the first paste; none where the display
    // takes no connection.
    static SelectionReader* Instance() {
        static const std::unique_ptr<SelectionReader> reader = Make();
        return reader.get();
    }

    xcb_atom_t Clipboard() const { return clipboard_; }

    // The selection's text in UTF-8 within `longest` bytes; none where the
    // owner has no UTF-8 text to give, for the toolkit to ask of it in its
    // own way.
    std::optional<ClipboardText> Read(xcb_atom_t selection, qsizetype longest) {
        if (xcb_connection_has_error(connection_) != 0) {
            return std::nullopt;
        }
        xcb_delete_property(connection_, window_, property_);
        xcb_convert_selection(connection_, window_, selection, utf8_, property_, XCB_CURRENT_TIME);
        xcb_flush(connection_);
        const Owned<xcb_generic_event_t> answer = WaitFor([&](const xcb_generic_event_t& event) {
            if ((event.response_type & 0x7f) != XCB_SELECTION_NOTIFY) {
                return false;
            }
            const auto& notify = reinterpret_cast<const xcb_selection_notify_event_t&>(event);
            return notify.requestor == window_ && notify.selection == selection;
        });
        if (answer == nullptr) {
            return ClipboardText{};
        }
        if (reinterpret_cast<const xcb_selection_notify_event_t&>(*answer).property == XCB_NONE) {
            return std::nullopt;
        }
        // The property's type and length, and the first word of its value:
        // an incremental transfer's size.
        const Owned<xcb_get_property_reply_t> head = Property(false, 1);
        if (head == nullptr) {
            return ClipboardText{};
        }
        if (head->type == incr_) {
            std::uint32_t hint = 0;
            if (xcb_get_property_value_length(head.get()) >= 4) {
                hint = *static_cast<const std::uint32_t*>(xcb_get_property_value(head.get()));
            }
            return ReadIncrements(hint, longest);
        }
        const qsizetype size =
            qsizetype{xcb_get_property_value_length(head.get())} + head->bytes_after;
        if (size > longest) {
            xcb_delete_property(connection_, window_, property_);
            xcb_flush(connection_);
            return ClipboardText{QString(), true};
        }
        const Owned<xcb_get_property_reply_t> whole = Property(true, Words(size));
        if (whole == nullptr) {
            return ClipboardText{};
        }
        return ClipboardText{Text(*whole), false};
    }

private:
    SelectionReader(xcb_connection_t* connection, xcb_window_t window)
        : connection_(connection),
          window_(window),
          utf8_(Atom("UTF8_STRING")),
          incr_(Atom("INCR")),
          clipboard_(Atom("CLIPBOARD")),
          property_(Atom("SUMMATOR_PASTED")) {}

    static std::unique_ptr<SelectionReader> Make() {
        xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(connection) != 0) {
            xcb_disconnect(connection);
            return nullptr;
        }
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
        const xcb_window_t window = xcb_generate_id(connection);
        const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                          &events);
        return std::unique_ptr<SelectionReader>(new SelectionReader(connection, window));
    }

    xcb_atom_t Atom(std::string_view name) {
        const Owned<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
            connection_,
            xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(name.size()), name.data()),
            nullptr));
        return reply == nullptr ? xcb_atom_t{XCB_ATOM_NONE} : reply->atom;
    }

    static std::uint32_t Words(qsizetype bytes) {
        return static_cast<std::uint32_t>((bytes + 3) / 4);
    }

    static QString Text(xcb_get_property_reply_t& reply) {
        return QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(&reply)),
                                 xcb_get_property_value_length(&reply));
    }

    // The property's first `words` words of value, and its length; where
    // `remove` and nothing is left beyond them, the property goes.
    Owned<xcb_get_property_reply_t> Property(bool remove, std::uint32_t words) {
        return Owned<xcb_get_property_reply_t>(
            xcb_get_property_reply(connection_,
                                   xcb_get_property(connection_, remove ? 1 : 0, window_, property_,
                                                    XCB_GET_PROPERTY_TYPE_ANY, 0, words),
                                   nullptr));
    }

    // An incremental transfer: the owner puts each piece in the property
    // once it is deleted, and an empty one at the end. A piece that would
    // go beyond `longest` is not read: its length is asked, and it is
    // deleted unread, so that the owner finishes and can serve the next
    // paste.
    ClipboardText ReadIncrements(std::uint32_t hint, qsizetype longest) {
        bool tooLong = hint > longest;
        QByteArray bytes;
        xcb_delete_property(connection_, window_, property_);
        xcb_flush(connection_);
        for (;;) {
            const Owned<xcb_generic_event_t> changed =
                WaitFor([&](const xcb_generic_event_t& event) {
                    if ((event.response_type & 0x7f) != XCB_PROPERTY_NOTIFY) {
                        return false;
                    }
                    const auto& notify =
                        reinterpret_cast<const xcb_property_notify_event_t&>(event);
                    return notify.window == window_ && notify.atom == property_ &&
                           notify.state == XCB_PROPERTY_NEW_VALUE;
                });
            if (changed == nullptr) {
                return ClipboardText{QString(), tooLong};
            }
            const Owned<xcb_get_property_reply_t> length = Property(false, 0);
            const qsizetype size = length == nullptr ? 0 : length->bytes_after;
            if (size == 0) {
                xcb_delete_property(connection_, window_, property_);
                xcb_flush(connection_);
                break;
            }
            if (tooLong || bytes.size() + size > longest) {
                tooLong = true;
                bytes = QByteArray();
                xcb_delete_property(connection_, window_, property_);
                xcb_flush(connection_);
                continue;
            }
            const Owned<xcb_get_property_reply_t> piece = Property(true, Words(size));
            xcb_flush(connection_);
            if (piece == nullptr) {
                return ClipboardText{};
            }
            bytes.append(static_cast<const char*>(xcb_get_property_value(piece.get())),
                         xcb_get_property_value_length(piece.get()));
        }
        if (tooLong) {
            return ClipboardText{QString(), true};
        }
        return ClipboardText{QString::fromUtf8(bytes), false};
    }

    // The first event that `wanted` takes, within the owner's time; others
    // are dropped.
    template <typename Wanted>
    Owned<xcb_generic_event_t> WaitFor(Wanted wanted) {
        const Clock::time_point deadline = Clock::now() + OwnerWait;
        for (;;) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
                Owned<xcb_generic_event_t> owned(event);
                if (wanted(*owned)) {
                    return owned;
                }
            }
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (xcb_connection_has_error(connection_) != 0 || left.count() <= 0) {
                return nullptr;
            }
            pollfd socket{xcb_get_file_descriptor(connection_), POLLIN, 0};
            poll(&socket, 1, static_cast<int>(left.count()));
        }
    }

    xcb_connection_t* connection_;
    xcb_window_t window_;
    xcb_atom_t utf8_;
    xcb_atom_t incr_;
    xcb_atom_t clipboard_;
    xcb_atom_t property_;
};

// The line control keeps its separation of undo steps to itself; a member
// named in an explicit instantiation may be reached (the language allows it
// there), so it is called through a pointer to that member. The member's
// name stands in the toolkit's private header of 6.4; a rename there fails the build.
template <auto Member>
struct SeparateOf {
    friend void Separate(QWidgetLineControl& control) { (control.*Member)(); }
};
template struct SeparateOf<&QWidgetLineControl::separate>;
void Separate(QWidgetLineControl& control);

}  // namespace

ClipboardText ReadClipboardText(QClipboard::Mode mode, qsizetype longestBytes) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    const bool selection = mode == QClipboard::Selection;
    const bool own = selection ? clipboard->ownsSelection() : clipboard->ownsClipboard();
    if (!own && QGuiApplication::platformName() == QLatin1String("xcb")) {
        if (SelectionReader* reader = SelectionReader::Instance()) {
            const xcb_atom_t atom = selection ? xcb_atom_t{XCB_ATOM_PRIMARY} : reader->Clipboard();
            if (std::optional<ClipboardText> read = reader->Read(atom, longestBytes)) {
                return *std::move(read);
            }
        }
    }
    return ClipboardText{clipboard->text(mode), false};
}

void InsertPasted(QLineEdit& field, const QString& text) {
    // As the toolkit's paste does it.
    QWidgetLineControl& control = *QLineEditPrivate::get(&field)->control;
    Separate(control);
    field.insert(text);
    Separate(control);
}

}  // namespace workarounds
