// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QApplication>
#include <QLineEdit>
#include <QString>

// The toolkit's own accessible line edit, with no fix of the program's
// installed: the canary of the fields' accessible interface and of the
// boundaries and glyph places it uses.

namespace {

QAccessibleTextInterface* TextOf(QLineEdit& field) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&field);
    return accessible != nullptr ? accessible->textInterface() : nullptr;
}

// Fails the day the toolkit tells a field's text as one run of attributes:
// Orca drops a line's last character at the run of no length it tells now.
TEST(ToolkitFault, ALineEditTellsARunOfAttributesOfNoLength) {
    QLineEdit field(QStringLiteral("123"));
    QAccessibleTextInterface* text = TextOf(field);
    ASSERT_NE(text, nullptr);
    int start = -1;
    int end = -1;
    text->attributes(1, &start, &end);
    EXPECT_EQ(end - start, 0) << "Qt " << qVersion() << " tells a run of " << start << " to "
                              << end;
}

// Fails the day the toolkit counts a field's characters as the accessibility
// bus does, in code points: it counts UTF-16 units now.
TEST(ToolkitFault, ALineEditCountsUtf16Units) {
    QLineEdit field(QStringLiteral("a\U0001F600b"));
    QAccessibleTextInterface* text = TextOf(field);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->characterCount(), 4) << "Qt " << qVersion();
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication toolkit(argc, argv);
    return RUN_ALL_TESTS();
}
