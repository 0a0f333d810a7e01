#include "ui/common/dialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Runs act on the message box once it is up, from inside its own event loop.
// Fails the test when no box appeared.
void whenBoxShows(const std::function<void(QMessageBox &)> &act, bool &appeared)
{
    QTimer::singleShot(0, [act, &appeared] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box) {
            QTimer::singleShot(10, [act, &appeared] { whenBoxShows(act, appeared); });
            return;
        }
        appeared = true;
        act(*box);
    });
}

} // namespace

TEST(Dialogs, yesNoCancelQuestion_preselectsNo_andEscAnswersCancel)
{
    const struct
    {
        const char *what;
        std::function<void(QMessageBox &)> act;
        Dialogs::Answer answer;
    } cases[] = {
        {"Esc", [](QMessageBox &box) { QTest::keyClick(&box, Qt::Key_Escape); },
         Dialogs::Answer::Cancel},
        {"Enter", [](QMessageBox &box) { QTest::keyClick(&box, Qt::Key_Return); },
         Dialogs::Answer::No},
        {"Yes", [](QMessageBox &box) { box.button(QMessageBox::Yes)->click(); },
         Dialogs::Answer::Yes},
        {"Cancel", [](QMessageBox &box) { box.button(QMessageBox::Cancel)->click(); },
         Dialogs::Answer::Cancel},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        bool appeared = false;
        QMessageBox::StandardButtons buttons;
        QAbstractButton *preselected = nullptr;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        whenBoxShows(
            [&](QMessageBox &box) {
                buttons = box.standardButtons();
                preselected = box.defaultButton();
                icon = box.icon();
                EXPECT_EQ(preselected, box.button(QMessageBox::No));
                c.act(box);
            },
            appeared);
        const Dialogs::Answer answer = Dialogs::askOrCancel(
            nullptr, "Do you want to save?", "Save before Exit", Dialogs::Icon::Question);
        ASSERT_TRUE(appeared);
        EXPECT_EQ(answer, c.answer);
        EXPECT_EQ(buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        EXPECT_EQ(icon, QMessageBox::Question);
    }
    for (QWidget *window : QApplication::topLevelWidgets())
        EXPECT_FALSE(qobject_cast<QMessageBox *>(window));
}

TEST(Dialogs, scriptedYesNoCancelQuestion_recordsItsButtons_andAnswersCancelUnlessToldOtherwise)
{
    Dialogs::ScriptedDialogs scripted;
    EXPECT_EQ(Dialogs::askOrCancel(nullptr, "Do you want to save?", "Save before Exit",
                                   Dialogs::Icon::Question),
              Dialogs::Answer::Cancel);
    scripted.answerMessage(Dialogs::Answer::No);
    EXPECT_EQ(Dialogs::askOrCancel(nullptr, "Do you want to save?", "Save before Exit",
                                   Dialogs::Icon::Question),
              Dialogs::Answer::No);
    // A Yes/No question still gets its preselected No.
    EXPECT_FALSE(Dialogs::ask(nullptr, "Sure?", "Reset Default Colors", Dialogs::Icon::Question));
    const QList<Dialogs::Call> calls = scripted.messages();
    ASSERT_EQ(calls.size(), 3);
    EXPECT_EQ(calls[0].buttons, Dialogs::Buttons::YesNoCancel);
    EXPECT_EQ(calls[0].defaultButton, Dialogs::Answer::No);
    EXPECT_EQ(calls[2].buttons, Dialogs::Buttons::YesNo);
}
