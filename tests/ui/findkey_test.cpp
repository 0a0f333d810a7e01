#include "featuresupport.h"

#include "settings/options.h"
#include "ui/findkey/findkeywindow.h"
#include "ui/keyselector/directinput.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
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
    auto *window = form.findChild<FindKeyWindow *>();
    if (!window)
        throw std::runtime_error("Find Key Map did not open");
    return *window;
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
    h.action("menuItem35")->trigger();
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
            h.control<QListWidget>("listBox1")->setCurrentRow(c.selectedFirst);
        FindKeyWindow &window = openFindKey(h.form);
        window.keyReleased(0x4B);
        window.chkFindCtrl->setChecked(c.ctrl);

        int expectedRow = c.selectedFirst;
        for (const int step : c.steps) {
            h.dialogs.clearCalls();
            window.btnFindKeyNext->click();
            if (step != Complete) {
                expectedRow = step;
                EXPECT_EQ(WindowProbe::currentSlot(h.form), slotOf.value(step));
                const std::optional<KeyEntry> start = WindowProbe::keySelectorStart(h.form);
                ASSERT_TRUE(start.has_value());
                EXPECT_EQ(start->code, 0x4B);
                EXPECT_EQ(start->ctrl, c.ctrl);
            }
            EXPECT_EQ(WindowProbe::selectedRow(h.form), expectedRow);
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
    EXPECT_EQ(WindowProbe::selectedRow(h.form), -1);
}

// The tests below reach the windows and their controls by objectName only.

QWidget *openFindKeyWindow(Form1 &form)
{
    action(form, "menuFindKey")->trigger();
    return named<QWidget>(form, "FindKeyWindow");
}

TEST(FindKeyWindow, speaksGermanAndSwitchesLanguageWhileOpen)
{
    Harness h;
    loadCommands(h.form, Commands);
    action(h.form, "menuItem35")->trigger();
    QWidget *window = openFindKeyWindow(h.form);
    auto *label = named<QLabel>(*window, "lblFindKey");
    EXPECT_EQ(window->windowTitle(), "Befehl zu einer Taste suchen");
    EXPECT_EQ(named<QPushButton>(*window, "btnFindKeyInput")->text(),
              "Hier klicken, dann die gesuchte Taste drücken");
    EXPECT_EQ(label->text(), "(noch keine Taste)");
    EXPECT_EQ(named<QCheckBox>(*window, "chkFindCtrl")->text(), "&Steuerung");
    EXPECT_EQ(named<QPushButton>(*window, "btnFindKeyNext")->text(), "&Weitersuchen");
    EXPECT_EQ(named<QPushButton>(*window, "btnFindKeyDone")->text(), "&Fertig");

    named<QCheckBox>(*window, "chkFindCtrl")->setChecked(true);
    release(named<QWidget>(*window, "btnFindKeyInput"), Qt::Key_F1);
    EXPECT_EQ(label->text(), "STRG F1 (x70)");
    named<QPushButton>(*window, "btnFindKeyNext")->click();
    ASSERT_EQ(h.dialogs.messages().size(), 1);
    EXPECT_EQ(h.dialogs.messages()[0].text, "Suche beendet");
    EXPECT_EQ(h.dialogs.messages()[0].title, "Suchen");

    // UK while open: English at once, the combination too.
    action(h.form, "menuItem32")->trigger();
    EXPECT_EQ(window->windowTitle(), "Find Key Map");
    EXPECT_EQ(named<QPushButton>(*window, "btnFindKeyDone")->text(), "&Done");
    EXPECT_EQ(label->text(), "CTRL F1 (x70)");
}

TEST(FindKeyWindow, altAndALetterOnTheInputIsTheKeyNotAMnemonic)
{
    Harness h;
    loadCommands(h.form, Commands);
    QWidget *window = openFindKeyWindow(h.form);
    auto *input = named<QWidget>(*window, "btnFindKeyInput");
    auto *label = named<QLabel>(*window, "lblFindKey");
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    ASSERT_TRUE(input->hasFocus());

    // With a key chosen, Alt+N would be Find Next and Alt+D Done; a mnemonic
    // would take the letter, which would then not reach the input.
    QTest::keyClick(input, Qt::Key_K);
    EXPECT_EQ(label->text(), "K (x4B)");
    QTest::keyClick(input, Qt::Key_N, Qt::AltModifier);
    EXPECT_EQ(label->text(), "N (x4E)");
    QTest::keyClick(input, Qt::Key_D, Qt::AltModifier);
    EXPECT_EQ(label->text(), "D (x44)");
    EXPECT_FALSE(window->isHidden());
    EXPECT_TRUE(h.dialogs.messages().isEmpty());
    EXPECT_EQ(named<QListWidget>(h.form, "listBox1")->currentRow(), -1);

    // Away from the input the mnemonics work (a mnemonic clicks a moment later).
    QWidget *box = named<QWidget>(*window, "chkFindCtrl");
    box->setFocus();
    QTest::keyClick(box, Qt::Key_D, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([window] { return window->isHidden(); }));
    EXPECT_EQ(label->text(), "D (x44)");
}

TEST(FindKeyWindow, escapeCloses_enterPressesTheFocusedButton_butBothAreKeysOnTheInput)
{
    Harness h;
    loadCommands(h.form, Commands);
    QWidget *window = openFindKeyWindow(h.form);
    auto *input = named<QWidget>(*window, "btnFindKeyInput");
    auto *label = named<QLabel>(*window, "lblFindKey");
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    ASSERT_TRUE(input->hasFocus());

    // On the input Escape and Enter are keys to find like any other.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(window->isHidden());
    EXPECT_EQ(label->text(), "Esc (x1B)");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(window->isHidden());
    EXPECT_EQ(label->text(), "Enter (x0D)");

    // Elsewhere Enter presses the focused button, as Space does.
    QTest::keyClick(input, Qt::Key_K);
    named<QCheckBox>(*window, "chkFindCtrl")->setChecked(true);
    named<QWidget>(*window, "btnFindKeyNext")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(named<QListWidget>(h.form, "listBox1")->currentRow(), 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
    EXPECT_EQ(named<QListWidget>(h.form, "listBox1")->currentRow(), 4);
    EXPECT_FALSE(window->isHidden());

    // ... and Escape closes the window, as Done does.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_TRUE(window->isHidden());
    EXPECT_TRUE(h.dialogs.messages().isEmpty());
}

TEST(AddedWindows, everyButtonHasAMnemonicOfItsOwnInBothLanguages)
{
    struct Case
    {
        const char *menu;
        const char *window;
        QStringList withMnemonic;
    };
    const QList<Case> cases = {
        {"menuFindKey",
         "FindKeyWindow",
         {"chkFindCtrl", "chkFindShift", "btnFindKeyNext", "btnFindKeyDone"}},
        {"menuSharedKeys",
         "SharedKeysWindow",
         {"chkSameContext", "lblSharedFilter", "btnGoTo", "btnClearHolder", "btnClose"}},
    };
    for (const char *nationality : {"menuItem31", "menuItem35"}) {
        Harness h;
        action(h.form, nationality)->trigger();
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(nationality) + " " + c.window);
            action(h.form, c.menu)->trigger();
            auto *window = named<QWidget>(h.form, c.window);
            QHash<QString, QString> owners; // mnemonic -> control
            const auto note = [&](const QWidget *control, const QString &text) {
                const QString key = QKeySequence::mnemonic(text).toString();
                if (key.isEmpty())
                    return;
                EXPECT_FALSE(owners.contains(key))
                    << key.toStdString() << " of " << control->objectName().toStdString() << " and "
                    << owners.value(key).toStdString();
                owners.insert(key, control->objectName());
            };
            for (const QAbstractButton *button : window->findChildren<QAbstractButton *>())
                note(button, button->text());
            for (const QLabel *label : window->findChildren<QLabel *>())
                if (label->buddy())
                    note(label, label->text());
            for (const QString &name : c.withMnemonic)
                EXPECT_TRUE(owners.values().contains(name)) << name.toStdString();
        }
    }
}

} // namespace
