/*
 * Clicks through the form: a bad addend must raise the error box, and then $FF and 1 must add up
 * to 256.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "ModalBoxes.h"
#include "TButton.h"
#include "TEdit.h"
#include "TLabel.h"
#include "Unit1.h"

TEST(Smoke, ErrorBoxShows) {
    TForm1 form;
    form.show();
    form.Edit1->SetText("12a");
    // Armed before the click, because the modal box opens during it and would otherwise wait for
    // an answer.
    AnswerNextMessageBox();
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    const auto box = TakeSeenMessageBox();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->text.toStdString(), "'12a' is not a valid integer value.");
    EXPECT_EQ(box->title.toStdString(), "ui_tests");
    form.Edit1->SetText("$FF");
    form.Edit2->SetText("1");
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    EXPECT_EQ(form.Edit3->Text(), "256");
    EXPECT_EQ(form.Label2->geometry(), QRect(40, 0, 72, 19));
    EXPECT_EQ(form.Label1->geometry(), QRect(168, 24, 9, 19));
    EXPECT_EQ(form.Label4->geometry(), QRect(456, 0, 45, 19));
}
