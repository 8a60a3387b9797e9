// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT
#include "AccessibleForm1Fields.h"

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QTest>

#include "EditAccessibility.h"
#include "WindowTable.h"

AccessibleForm1Fields::AccessibleForm1Fields(QAccessible::UpdateHandler record) : record_(record) {}

// Accessibility is active before the form shows, so the events of its showing are reported too. A
// failed ASSERT here keeps the test's body from running.
void AccessibleForm1Fields::SetUp() {
    QPlatformAccessibility* accessibility =
        QGuiApplicationPrivate::platformIntegration()->accessibility();
    ASSERT_NE(accessibility, nullptr);
    if (record_ != nullptr) {
        QAccessible::installUpdateHandler(record_);
    }
    workarounds::InstallEditAccessibility();
    accessibility->setActive(true);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
}

void AccessibleForm1Fields::TearDown() {
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(false);
    QAccessible::installUpdateHandler(nullptr);
}

QAccessibleInterface* AccessibleForm1Fields::Field(std::string_view object) {
    const QString name = window_table::Of(object).name;
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&form);
    // Only direct children of the window are searched, and the first with both the role and the
    // name is taken.
    for (int i = 0; i < window->childCount(); ++i) {
        QAccessibleInterface* child = window->child(i);
        if (child->role() == QAccessible::EditableText && child->text(QAccessible::Name) == name) {
            return child;
        }
    }
    // ADD_FAILURE does not end the test, so the caller gets null and must check it before use.
    ADD_FAILURE() << "no field " << name.toStdString();
    return nullptr;
}

// The cast is unchecked: `field` must not be null and must belong to a TEdit.
TEdit* AccessibleForm1Fields::Edit(QAccessibleInterface* field) {
    return static_cast<TEdit*>(field->object());
}
