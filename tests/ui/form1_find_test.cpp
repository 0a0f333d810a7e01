#include "featuresupport.h"
#include "model/commanddocument.h"

#include "settings/options.h"
#include "ui/common/picturebutton.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace FeatureSupport;

namespace {

// Twelve commands; the rows given hold "Periscope" in some spelling.
QList<FileCommand> commandsMatchingAt(const QList<int> &rows,
                                      const QString &match = "Raise_Periscope")
{
    QList<FileCommand> commands;
    for (int row = 0; row < 12; ++row)
        commands.append(
            {rows.contains(row) ? match + QString::number(row) : "Order_" + QString::number(row),
             {}});
    return commands;
}

constexpr int Complete = -1; // "Search Complete" instead of a new selection

struct FindCase
{
    const char *what;
    QList<int> matchRows;
    QString match;
    QString text;
    QList<int> clicks; // per click on Next: the row selected, or Complete
};

TEST(Form1Find, nextWalksTheMatchesAndReportsTheEnd)
{
    const QList<FindCase> cases = {
        {"rows 4 and 9", {4, 9}, "Raise_Periscope", "periscope", {4, 9, Complete, 4}},
        {"match in the last row", {2, 11}, "Raise_Periscope", "periscope", {2, 11, 2}},
        {"capitals find small letters", {3}, "raise_periscope", "PERISCOPE", {3, Complete, 3}},
        {"small letters find capitals", {3}, "RAISE_PERISCOPE", "periscope", {3, Complete}},
        {"underscores are blanks in the list",
         {5},
         "Raise_Periscope",
         "raise_",
         {Complete, Complete}},
        {"blanks count", {5}, "Raise_Periscope", "raise periscope", {5, Complete}},
        {"a match in the first row goes on after it",
         {0, 3},
         "Raise_Periscope",
         "periscope",
         {0, 3, Complete, 0, 3}},
    };
    for (const FindCase &c : cases) {
        SCOPED_TRACE(c.what);
        Harness h;
        loadCommands(h.form, commandsMatchingAt(c.matchRows, c.match));
        h.form.menuItem26->trigger();
        h.form.txtFind->setText(c.text);
        h.form.txtFind_Enter();

        int expectedRow = -1;
        for (int click : c.clicks) {
            h.dialogs.clearCalls();
            h.form.btnFindNext->click();
            const bool lastRowMatch = click == 11;
            if (click != Complete) {
                expectedRow = click;
                EXPECT_EQ(h.form.selectedCommand, click);
                EXPECT_EQ(h.form.statCmdName->text(), h.form.document->displayNames().at(click));
            }
            EXPECT_EQ(h.form.listBox1->currentRow(), expectedRow);
            const auto messages = h.dialogs.messages();
            if (click == Complete || lastRowMatch) {
                ASSERT_EQ(messages.size(), 1);
                EXPECT_EQ(messages[0].text, "Search Complete");
                EXPECT_EQ(messages[0].title, "Find");
                EXPECT_EQ(messages[0].buttons, Dialogs::Buttons::Ok);
                EXPECT_EQ(messages[0].icon, Dialogs::Icon::None);
                EXPECT_EQ(h.form.searchPosition, 0);
            } else {
                EXPECT_TRUE(messages.isEmpty());
                EXPECT_EQ(h.form.searchPosition, click);
            }
        }
    }
}

TEST(Form1Find, emptyTextDoesNothing_andNoCommandsCompleteAtOnce)
{
    Harness h;
    h.form.menuItem26->trigger();
    h.form.btnFindNext->click();
    EXPECT_TRUE(h.dialogs.calls().isEmpty());

    h.form.txtFind->setText("x");
    h.form.btnFindNext->click();
    ASSERT_EQ(h.dialogs.messages().size(), 1);
    EXPECT_EQ(h.dialogs.messages()[0].text, "Search Complete");
}

TEST(Form1Find, doneKeepsTextAndPosition_andFindShowsTheBarAgain)
{
    Harness h;
    loadCommands(h.form, commandsMatchingAt({4, 9}));
    QWidget *bar[] = {h.form.lblFind, h.form.txtFind, h.form.btnFindNext, h.form.btnFindDone};
    for (QWidget *w : bar)
        EXPECT_TRUE(w->isHidden());
    h.form.menuItem26->trigger();
    for (QWidget *w : bar)
        EXPECT_FALSE(w->isHidden());
    h.form.txtFind->setText("periscope");
    h.form.txtFind_Enter();
    h.form.btnFindNext->click();

    h.form.btnFindDone->click();
    for (QWidget *w : bar)
        EXPECT_TRUE(w->isHidden());
    h.form.menuItem26->trigger();
    EXPECT_EQ(h.form.txtFind->text(), "periscope");
    h.form.btnFindNext->click();
    EXPECT_EQ(h.form.listBox1->currentRow(), 9);
}

TEST(Form1Find, clickingIntoTheBoxRestartsFromTheTop_butReturningFocusDoesNot)
{
    Harness h;
    loadCommands(h.form, commandsMatchingAt({4, 9}));
    h.form.show();
    h.form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&h.form));
    h.form.menuItem26->trigger();
    h.form.txtFind->setText("periscope");

    struct Case
    {
        Qt::FocusReason reason;
        bool restarts;
    };
    for (const Case &c : {Case{Qt::MouseFocusReason, true}, Case{Qt::PopupFocusReason, false},
                          Case{Qt::ActiveWindowFocusReason, false}}) {
        SCOPED_TRACE(c.reason);
        h.form.listBox1->setFocus();
        h.form.searchPosition = 4;
        h.form.txtFind->setFocus(c.reason);
        ASSERT_TRUE(h.form.txtFind->hasFocus());
        EXPECT_EQ(h.form.searchPosition, c.restarts ? 0 : 4);
    }
    h.form.close();
}

} // namespace
