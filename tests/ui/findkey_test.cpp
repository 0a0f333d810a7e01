#include "featuresupport.h"

#include "settings/options.h"
#include "ui/findkey/findkeywindow.h"
#include "ui/keyselector/directinput.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

using namespace FeatureSupport;

namespace {

constexpr int Complete = -1; // "Search Complete" and no new selection

// Rows 1 (third key line), 4 (first) and 5, the last (second) hold CTRL K;
// row 2 holds the plain K, row 3 SHIFT CTRL K.
const QList<FileCommand> Commands = {
    {"Zero", {"Key0=0x41,,\"A\""}},
    {"One", {"Key0=0x41,,\"A\"", "Key1=0x42,,\"B\"", "Key2=0x4B,Cc,\"CTRL K\""}},
    {"Two", {"Key0=0x4B,,\"K\""}},
    {"Three", {"Key0=0x4B,cs,\"CTRL SHIFT K\""}},
    {"Four", {"Key0=0x4B,c,\"CTRL K\""}},
    {"Five", {"Key0=0x41,,\"A\"", "Key1=0x4B,Rc,\"CTRL K\""}},
};

FindKeyWindow &openFindKey(Form1 &form)
{
    action(form, "menuFindKey")->trigger();
    EXPECT_NE(form.findKeyWindow, nullptr);
    return *form.findKeyWindow;
}

void release(QWidget *target, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QKeyEvent event(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &press);
    QCoreApplication::sendEvent(target, &event);
}

TEST(FindKeyWindow, pressedKeyAndBoxesMakeTheCombination)
{
    Harness h;
    loadCommands(h.form, Commands);
    FindKeyWindow &window = openFindKey(h.form);
    EXPECT_FALSE(window.isHidden());
    EXPECT_FALSE(window.btnFindKeyNext->isEnabled());

    // A release without its press on the button (the Enter that chose the
    // menu entry) is no key for the search.
    QKeyEvent enter(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(window.btnFindKeyInput, &enter);
    EXPECT_EQ(window.keyCode(), 0);

    release(window.btnFindKeyInput, Qt::Key_K);
    EXPECT_EQ(window.keyCode(), 0x4B);
    EXPECT_EQ(window.lblFindKey->text(), "K (x4B)");
    release(window.btnFindKeyInput, Qt::Key_Control);
    EXPECT_TRUE(window.chkFindCtrl->isChecked());
    EXPECT_EQ(window.keyCode(), 0x4B);
    EXPECT_EQ(window.lblFindKey->text(), "CTRL K (x4B)");
    EXPECT_TRUE(window.btnFindKeyNext->isEnabled());

    // The current nationality names the key: German "STRG".
    h.form.menuItem35->trigger();
    window.chkFindShift->setChecked(true);
    EXPECT_EQ(window.lblFindKey->text(), "STRG SHIFT K (x4B)");
}

TEST(FindKeyWindow, findNextWalksTheHoldersAndWraps)
{
    struct Case
    {
        const char *what;
        int selectedFirst; // the row selected before the first step, -1 none
        bool ctrl;
        QList<int> steps; // per Find Next: the row selected, or Complete
    };
    const QList<Case> cases = {
        {"from no selection", -1, true, {1, 4, 5, 1}},
        {"after the selected row", 2, true, {4, 5, 1, 4}},
        {"after the last holder", 5, true, {Complete, 1}},
        {"plain K is another combination", -1, false, {2, Complete, 2}},
    };
    // Rows whose step also says "Search Complete": a match in the last row.
    const QHash<int, int> slotOf = {{1, 2}, {2, 0}, {4, 0}, {5, 1}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Harness h;
        loadCommands(h.form, Commands);
        if (c.selectedFirst >= 0)
            h.form.listBox1->setCurrentRow(c.selectedFirst);
        FindKeyWindow &window = openFindKey(h.form);
        window.keyReleased(0x4B);
        window.chkFindCtrl->setChecked(c.ctrl);

        int expectedRow = c.selectedFirst;
        for (const int step : c.steps) {
            h.dialogs.clearCalls();
            window.btnFindKeyNext->click();
            if (step != Complete) {
                expectedRow = step;
                EXPECT_EQ(h.form.selectedSlot, slotOf.value(step));
                EXPECT_TRUE(h.form.radKey[slotOf.value(step)]->isChecked());
                EXPECT_EQ(h.form.keyState.code, 0x4B);
                EXPECT_EQ(h.form.keyState.ctrl, c.ctrl);
            }
            EXPECT_EQ(h.form.selectedRow(), expectedRow);
            const auto messages = h.dialogs.messages();
            if (step == Complete || step == 5) {
                ASSERT_EQ(messages.size(), 1);
                EXPECT_EQ(messages[0].text, "Search Complete");
                EXPECT_EQ(messages[0].title, "Find");
                EXPECT_EQ(messages[0].buttons, Dialogs::Buttons::Ok);
            } else {
                EXPECT_TRUE(messages.isEmpty());
            }
        }
    }
}

TEST(FindKeyWindow, aKeyNobodyHoldsOnlySaysSearchComplete)
{
    Harness h;
    loadCommands(h.form, Commands);
    FindKeyWindow &window = openFindKey(h.form);
    window.keyReleased(0x70);
    window.btnFindKeyNext->click();
    ASSERT_EQ(h.dialogs.messages().size(), 1);
    EXPECT_EQ(h.dialogs.messages()[0].text, "Search Complete");
    EXPECT_EQ(h.form.selectedRow(), -1);
}

} // namespace
