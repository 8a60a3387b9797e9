// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QAccessible>
#include <QMessageBox>
#include <QTest>
#include <string>
#include <string_view>
#include <vector>

#include "BoxRecorder.h"
#include "ReferenceMessage.h"
#include "TApplication.h"
#include "TButton.h"
#include "TEdit.h"
#include "TLabel.h"
#include "Unit1.h"
#include "WindowTable.h"

namespace {

// The error box's text for an addend, from the tests' one message.
QString Shown(std::string_view addend) {
    return QString::fromStdString(ReferenceShownMessage(addend));
}

// What a screen reader is told of an alert while it shows.
struct Announcement {
    QAccessible::Role role = QAccessible::NoRole;
    QString name;
    QStringList texts;  // its static texts
};

std::vector<Announcement> announcements;

void RecordAlert(QAccessibleEvent* event) {
    QAccessibleInterface* alert = event->accessibleInterface();
    if (event->type() != QAccessible::Alert || alert == nullptr) {
        return;
    }
    Announcement announcement{alert->role(), alert->text(QAccessible::Name), {}};
    for (int i = 0; i < alert->childCount(); ++i) {
        if (QAccessibleInterface* child = alert->child(i);
            child != nullptr && child->role() == QAccessible::StaticText) {
            announcement.texts.append(child->text(QAccessible::Name));
        }
    }
    announcements.push_back(announcement);
}

// Form1 as an assistive technology sees it. Accessibility is switched on as
// a screen reader would switch it on; the events it is sent are caught here.
class AccessibleForm1 : public ::testing::Test {
protected:
    void SetUp() override {
        QPlatformAccessibility* accessibility =
            QGuiApplicationPrivate::platformIntegration()->accessibility();
        ASSERT_NE(accessibility, nullptr);
        announcements.clear();
        QAccessible::installUpdateHandler(RecordAlert);
        accessibility->setActive(true);
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }

    void TearDown() override {
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(false);
        QAccessible::installUpdateHandler(nullptr);
    }

    static QAccessibleInterface* Interface(QWidget* control) {
        return QAccessible::queryAccessibleInterface(control);
    }

    TForm1 form;
};

// The label that captions `control` for an assistive technology, if any.
QObject* LabelOf(QWidget* control) {
    const auto relations =
        QAccessible::queryAccessibleInterface(control)->relations(QAccessible::Label);
    return relations.empty() ? nullptr : relations.front().first->object();
}

struct ControlRow {
    std::string name;
    QWidget* control;
    QAccessible::Role role;
    QString accessibleName;
    QObject* label;  // the caption that labels it for a screen reader, or none
};

// Both addends stand under the same caption "Слагаемое". A screen reader
// speaks a labelling caption in place of the field's own name, so neither
// caption labels its field: each addend is heard by its own name.
TEST_F(AccessibleForm1, KnowsEachFieldAndButtonByItsCaption) {
    using window_table::Of;
    const std::vector<ControlRow> rows = {
        {"first addend", form.Edit1, QAccessible::EditableText, Of("Edit1").name, nullptr},
        {"second addend", form.Edit2, QAccessible::EditableText, Of("Edit2").name, nullptr},
        {"sum", form.Edit3, QAccessible::EditableText, Of("Edit3").name, form.Label4},
        {"equals", form.Button1, QAccessible::Button, Of("Button1").name, nullptr},
        {"exit", form.Button2, QAccessible::Button, Of("Button2").name, nullptr},
        {"clear", form.Button3, QAccessible::Button, Of("Button3").name, nullptr},
    };
    for (const ControlRow& row : rows) {
        SCOPED_TRACE(row.name);
        QAccessibleInterface* control = Interface(row.control);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->role(), row.role);
        EXPECT_EQ(control->text(QAccessible::Name), row.accessibleName);
        EXPECT_EQ(LabelOf(row.control), row.label);
    }
}

TEST_F(AccessibleForm1, AnnouncesTheErrorBoxAsAnAlertWithItsText) {
    form.Edit1->SetText("12a");
    const BoxRecorder boxes;
    form.Button1->click();
    ASSERT_EQ(boxes.Seen().size(), 1U) << "message boxes";

    ASSERT_EQ(announcements.size(), 1U) << "alerts announced";
    const Announcement& alert = announcements.front();
    EXPECT_EQ(alert.role, QAccessible::AlertMessage);
    EXPECT_EQ(alert.name, Application->Title());
    EXPECT_TRUE(alert.texts.contains(Shown("12a")))
        << alert.texts.join(QStringLiteral(" | ")).toStdString();
}

struct BoxTextRow {
    std::string name;
    std::string addend;
    QString heard;  // the error box's text as assistive technologies read it
};

// The bus carries no NUL: the box's text is told with a stand-in for each,
// one for one, while the box itself quotes the addend as it stands.
TEST_F(AccessibleForm1, TellsTheErrorBoxsWholeTextWithAStandInForEachNul) {
    using namespace std::string_literals;
    const std::vector<BoxTextRow> rows = {
        {"no NUL", "12a", Shown("12a")},
        {"a NUL inside",
         "12\0"s
         "3",
         Shown("12\u24003")},
        {"NULs only", "\0\0"s, Shown("\u2400\u2400")},
    };
    for (const BoxTextRow& row : rows) {
        SCOPED_TRACE(row.name);
        announcements.clear();
        form.Edit1->SetText(row.addend);
        const BoxRecorder boxes;
        form.Button1->click();
        ASSERT_EQ(boxes.Seen().size(), 1U) << "message boxes";
        EXPECT_EQ(boxes.Seen().front().text.size(), row.heard.size()) << "the box quotes it whole";
        ASSERT_EQ(announcements.size(), 1U) << "alerts announced";
        EXPECT_EQ(announcements.front().texts, QStringList{row.heard});
    }
}

}  // namespace
