// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <QAction>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QMenu>
#include <memory>
#include <string>
#include <vector>

#include "TEdit.h"
#include "Unit1.h"

namespace {

// The commands of a field's context menu, without their shortcuts.
QStringList MenuCommands(TEdit& field) {
    // The caller owns the menu that createStandardContextMenu() returns, so it is deleted here,
    // and its actions are read before that.
    const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    QStringList commands;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator()) {
            // A tab separates the command from its shortcut in an action's text, so "Copy\tCtrl+C"
            // gives "Copy"; a text without a tab comes back whole. The ampersand of the mnemonic
            // stays in.
            commands.append(action->text().section(QLatin1Char('\t'), 0, 0));
        }
    }
    return commands;
}

class ToolkitTexts : public ::testing::Test {
protected:
    void SetUp() override {
        const QString translation =
            QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_ru.qm");
        // Checked up front so that an absent translation is reported as such and stops the test,
        // instead of showing up as a menu in the wrong language.
        ASSERT_TRUE(QFileInfo::exists(translation))
            << translation.toStdString() << " is missing: install qt6-translations-l10n";
    }

    TForm1 form;
};

TEST_F(ToolkitTexts, AFieldsContextMenuSpeaksRussian) {
    // The lists are compared item by item, so the order of the commands and the place of each
    // ampersand count as well.
    const QStringList expected = {
        QStringLiteral("&Отменить действие"), QStringLiteral("&Повторить действие"),
        QStringLiteral("&Вырезать"),          QStringLiteral("&Копировать"),
        QStringLiteral("В&ставить"),          QStringLiteral("Удалить"),
        QStringLiteral("Выделить всё"),
    };
    for (TEdit* field : {form.Edit1, form.Edit2, form.Edit3}) {
        SCOPED_TRACE(field->objectName().toStdString());
        EXPECT_EQ(MenuCommands(*field), expected)
            << MenuCommands(*field).join(QStringLiteral(", ")).toStdString();
    }
}

}  // namespace
