#include "featuresupport.h"
#include "model/commanddocument.h"

#include "settings/options.h"
#include "ui/common/picturebutton.h"

#include <QApplication>
#include <QFocusEvent>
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

// The user clicking into the find box.
void enterFindBox(QLineEdit *box)
{
    QFocusEvent entry(QEvent::FocusIn, Qt::MouseFocusReason);
    QCoreApplication::sendEvent(box, &entry);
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
        h.action("menuItem26")->trigger();
        auto *box = h.control<QLineEdit>("txtFind");
        box->setText(c.text);
        enterFindBox(box);

        int expectedRow = -1;
        for (int click : c.clicks) {
            h.dialogs.clearCalls();
            h.control<PictureButton>("btnFindNext")->click();
            const bool lastRowMatch = click == 11;
            if (click != Complete) {
                expectedRow = click;
                EXPECT_EQ(h.control<QLabel>("statCmdName")->text(),
                          h.form.commandDocument()->displayNames().at(click));
            }
            EXPECT_EQ(h.control<QListWidget>("listBox1")->currentRow(), expectedRow);
            const auto messages = h.dialogs.messages();
            if (click == Complete || lastRowMatch) {
                ASSERT_EQ(messages.size(), 1);
                EXPECT_EQ(messages[0].text, "Search Complete");
                EXPECT_EQ(messages[0].title, "Find");
                EXPECT_EQ(messages[0].buttons, Dialogs::Buttons::Ok);
                EXPECT_EQ(messages[0].icon, Dialogs::Icon::None);
            } else {
                EXPECT_TRUE(messages.isEmpty());
            }
        }
    }
}

TEST(Form1Find, emptyTextDoesNothing_andNoCommandsCompleteAtOnce)
{
    Harness h;
    h.action("menuItem26")->trigger();
    auto *next = h.control<PictureButton>("btnFindNext");
    next->click();
    EXPECT_TRUE(h.dialogs.calls().isEmpty());

    h.control<QLineEdit>("txtFind")->setText("x");
    next->click();
    ASSERT_EQ(h.dialogs.messages().size(), 1);
    EXPECT_EQ(h.dialogs.messages()[0].text, "Search Complete");
}

TEST(Form1Find, doneKeepsTextAndPosition_andFindShowsTheBarAgain)
{
    Harness h;
    loadCommands(h.form, commandsMatchingAt({4, 9}));
    auto *box = h.control<QLineEdit>("txtFind");
    auto *next = h.control<PictureButton>("btnFindNext");
    QWidget *bar[] = {h.control("lblFind"), box, next, h.control("btnFindDone")};
    for (QWidget *w : bar)
        EXPECT_TRUE(w->isHidden());
    h.action("menuItem26")->trigger();
    for (QWidget *w : bar)
        EXPECT_FALSE(w->isHidden());
    box->setText("periscope");
    enterFindBox(box);
    next->click();

    h.control<PictureButton>("btnFindDone")->click();
    for (QWidget *w : bar)
        EXPECT_TRUE(w->isHidden());
    h.action("menuItem26")->trigger();
    EXPECT_EQ(box->text(), "periscope");
    next->click();
    EXPECT_EQ(h.control<QListWidget>("listBox1")->currentRow(), 9);
}

TEST(Form1Find, clickingIntoTheBoxRestartsFromTheTop_butReturningFocusDoesNot)
{
    Harness h;
    loadCommands(h.form, commandsMatchingAt({4, 9}));
    h.form.show();
    h.form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&h.form));
    h.action("menuItem26")->trigger();
    auto *box = h.control<QLineEdit>("txtFind");
    auto *list = h.control<QListWidget>("listBox1");
    auto *next = h.control<PictureButton>("btnFindNext");
    box->setText("periscope");

    struct Case
    {
        Qt::FocusReason reason;
        bool restarts;
    };
    for (const Case &c : {Case{Qt::MouseFocusReason, true}, Case{Qt::PopupFocusReason, false},
                          Case{Qt::ActiveWindowFocusReason, false}}) {
        SCOPED_TRACE(c.reason);
        // The search stands at the match in row 4.
        list->setFocus();
        enterFindBox(box);
        next->click();
        ASSERT_EQ(list->currentRow(), 4);
        list->setFocus();
        box->setFocus(c.reason);
        ASSERT_TRUE(box->hasFocus());
        next->click();
        EXPECT_EQ(list->currentRow(), c.restarts ? 4 : 9);
    }
    h.form.close();
}

} // namespace

namespace {

// The window shown and active, so that keys go where the focus is.
void showActive(Form1 &form)
{
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
}

// Keys as the keyboard sends them: to whatever has the focus.
void press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }
void type(const QString &text) { QTest::keyClicks(QApplication::focusWidget(), text); }

TEST(Form1FindKeys, findTakesTheFocusIntoTheBox_enterSearches_escapeLeavesForTheList)
{
    Harness h;
    loadCommands(h.form, commandsMatchingAt({4, 9}));
    showActive(h.form);
    auto *box = h.control<QLineEdit>("txtFind");
    auto *list = h.control<QListWidget>("listBox1");
    h.control<QWidget>("btnOK")->setFocus();

    h.action("menuItem26")->trigger();
    ASSERT_TRUE(box->hasFocus());
    type("periscope");
    EXPECT_EQ(box->text(), "periscope");

    // Enter is Next, and the focus stays in the box for the next Enter.
    const struct
    {
        int row;
        bool complete;
    } enters[] = {{4, false}, {9, false}, {9, true}, {4, false}};
    for (const auto &enter : enters) {
        h.dialogs.clearCalls();
        press(Qt::Key_Return);
        EXPECT_EQ(list->currentRow(), enter.row);
        EXPECT_EQ(h.dialogs.messages().size(), enter.complete ? 1 : 0);
        EXPECT_TRUE(box->hasFocus());
    }

    // Escape leaves the box for the list; the bar, its text and the search stay.
    press(Qt::Key_Escape);
    EXPECT_TRUE(list->hasFocus());
    EXPECT_FALSE(box->isHidden());
    EXPECT_EQ(box->text(), "periscope");
    EXPECT_EQ(list->currentRow(), 4);
    // Keys go to the list now, not into the box.
    press(Qt::Key_Down);
    EXPECT_EQ(list->currentRow(), 5);
    EXPECT_EQ(box->text(), "periscope");

    // Find... again: back in the box with the text chosen; the search goes
    // on after the last match until the text changes.
    h.action("menuItem26")->trigger();
    ASSERT_TRUE(box->hasFocus());
    EXPECT_EQ(box->selectedText(), "periscope");
    press(Qt::Key_Return);
    EXPECT_EQ(list->currentRow(), 9);
    h.form.close();
}

TEST(Form1FindKeys, aChangedTextSearchesFromTheTop)
{
    Harness h;
    loadCommands(h.form, commandsMatchingAt({4, 9}));
    showActive(h.form);
    auto *list = h.control<QListWidget>("listBox1");
    h.action("menuItem26")->trigger();
    type("periscope");
    press(Qt::Key_Return);
    ASSERT_EQ(list->currentRow(), 4);

    // Typed over (the same text again): a new search, not the next match.
    press(Qt::Key_Backspace);
    type("e");
    press(Qt::Key_Return);
    EXPECT_EQ(list->currentRow(), 4);
    // Chosen again with Find... and replaced by a new text.
    h.action("menuItem26")->trigger();
    type("periscope9");
    press(Qt::Key_Return);
    EXPECT_EQ(list->currentRow(), 9);
    h.form.close();
}

} // namespace
