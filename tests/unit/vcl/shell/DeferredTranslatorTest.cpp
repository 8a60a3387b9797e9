// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

// The toolkit's Russian texts as the start installs them: not read until the
// first of them is asked for, then read whole. Its own executable, so that
// nothing else in the process has asked for a text before.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QString>

#include "DeferredTranslator.h"

namespace shell {
namespace {

const QString kTranslation = QStringLiteral("qtbase_ru.qm");

QString TranslationsPath() {
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

// Whether the process has the translation's file in its memory, as the
// kernel lists its mappings.
bool TranslationInMemory() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    EXPECT_TRUE(maps.open(QIODevice::ReadOnly)) << "the mappings cannot be read";
    return maps.readAll().contains("/qtbase_ru.qm");
}

class ToolkitTextsAtStart : public ::testing::Test {
protected:
    void SetUp() override {
        if (!QFileInfo::exists(QStringLiteral("/proc/self/maps"))) {
            GTEST_SKIP() << "this system lists no mappings of a process";
        }
        ASSERT_TRUE(QFileInfo::exists(TranslationsPath() + QLatin1Char('/') + kTranslation))
            << "install qt6-translations-l10n";
    }
};

// Runs first: the application object was made by the start, which installed
// the translation; nothing has been shown yet.
TEST_F(ToolkitTextsAtStart, AreNotReadUntilTheFirstIsAskedForThenAnswerInRussian) {
    EXPECT_FALSE(TranslationInMemory());
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);

    EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Copy"), QStringLiteral("&Копировать"));
    EXPECT_TRUE(TranslationInMemory());
    EXPECT_EQ(QCoreApplication::translate("QLineEdit", "Select All"),
              QStringLiteral("Выделить всё"));
}

TEST(DeferredTranslator, IsEmptyUntilAskedAndThenHoldsTheFile) {
    const DeferredTranslator texts(kTranslation, TranslationsPath());
    EXPECT_TRUE(texts.isEmpty());
    EXPECT_EQ(texts.translate("QLineEdit", "&Paste"), QStringLiteral("В&ставить"));
    EXPECT_FALSE(texts.isEmpty());
}

TEST(DeferredTranslator, WithoutItsFileTranslatesNothing) {
    const DeferredTranslator texts(QStringLiteral("no_such_translation.qm"), TranslationsPath());
    EXPECT_TRUE(texts.translate("QLineEdit", "&Copy").isNull());
    EXPECT_TRUE(texts.isEmpty());
}

}  // namespace
}  // namespace shell
