#include "form1fixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

using Dialogs::Answer;

namespace {

template<typename T>
T *child(QWidget &window, const char *name)
{
    auto *found = window.findChild<T *>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << "no " << name;
    return found;
}

// The letter that opens an entry with the Alt key, in lower case; null when
// the entry has none. "&&" is a plain ampersand.
QChar mnemonic(const QString &text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != u'&')
            continue;
        if (text.at(i + 1) != u'&')
            return text.at(i + 1).toLower();
        ++i;
    }
    return {};
}

struct Entry
{
    QString name; // the entry's objectName, or its submenu's
    QString text;
};

// The visible entries of a menu, submenus by their title.
QList<Entry> entriesOf(const QWidget &menu)
{
    QList<Entry> entries;
    for (const QAction *action : menu.actions()) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        if (const QMenu *sub = action->menu())
            entries.append({sub->objectName(), sub->title()});
        else
            entries.append({action->objectName(), action->text()});
    }
    return entries;
}

class Form1Texts : public Form1Fixture
{
protected:
    QLabel *panel() { return child<QLabel>(*form, "statCmdName"); }
};

TEST_F(Form1Texts, everyEntryHasAnAltLetterNoOtherEntryOfItsMenuUses_inBothLanguages)
{
    startWith({{"Fire", {"Key0=0x41,,\"A\""}}});
    // The Edit menu's undo entries name their step once there is one.
    select(0);
    child<QAbstractButton>(*form, "radKey0")->click();
    dialogs.answerMessage(Answer::Yes);
    child<QAbstractButton>(*form, "button2")->click();

    const char *const languages[] = {"as loaded", "menuItem31", "menuItem35", "menuItem32"};
    for (const char *language : languages) {
        if (language != languages[0])
            trigger(QLatin1String(language));
        QList<const QWidget *> menus = {form->menuBar()};
        for (const QMenu *menu : form->menuBar()->findChildren<QMenu *>())
            menus.append(menu);
        // The bar, File, Edit, Options with Custom Colors and Keyboard
        // Nationality, Help with its page list.
        EXPECT_GE(menus.size(), 8);
        int checked = 0;
        for (const QWidget *menu : std::as_const(menus)) {
            SCOPED_TRACE(std::string(language) + " " + menu->objectName().toStdString());
            const QList<Entry> entries = entriesOf(*menu);
            for (const Entry &entry : entries) {
                ++checked;
                const QChar letter = mnemonic(entry.text);
                EXPECT_FALSE(letter.isNull()) << entry.text.toStdString() << " has no letter";
                EXPECT_TRUE(letter.isNull() || letter.isLetter()) << entry.text.toStdString();
                for (const Entry &other : entries) {
                    EXPECT_TRUE(other.name == entry.name || mnemonic(other.text) != letter)
                        << entry.text.toStdString() << " and " << other.text.toStdString();
                }
            }
        }
        // Every visible entry was looked at: 16 help pages and 13 colours among them.
        EXPECT_GE(checked, 60);
    }
    EXPECT_EQ(child<QAction>(*form, "menuItemUndo")->text(), "&Undo Clear Key Map");
    EXPECT_EQ(child<QAction>(*form, "menuSharedKeys")->text(), "&Shared Key Maps...");
}

TEST_F(Form1Texts, ctrlS_savesTheModifiedFile_andTheSaveEntryShowsIt)
{
    startWith({{"Fire", {"Key0=0x41,,\"A\""}}, {"Stop", {}}});
    auto *save = child<QAction>(*form, "menuItem9");
    EXPECT_EQ(save->shortcut(), QKeySequence(QKeySequence::Save));
    EXPECT_EQ(save->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));

    select(0);
    child<QAbstractButton>(*form, "radKey0")->click();
    dialogs.answerMessage(Answer::Yes);
    child<QAbstractButton>(*form, "button2")->click();
    ASSERT_EQ(child<QLabel>(*form, "statModified")->text(), "Modified");
    dialogs.clearCalls();

    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier);

    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.messages().constFirst().text, "File save completed");
    EXPECT_FALSE(TestSupport::readBytes(commandPath()).contains("Key0=0x41"));
    EXPECT_EQ(child<QLabel>(*form, "statModified")->text(), "Unmodified");
}

TEST_F(Form1Texts, statusBarName_tooLongForItsPanel_keepsItsBeginningAndEndsInAnEllipsis)
{
    const QString longName =
        QStringLiteral("Very long name of a command that a mod gave far more words than needed");
    startWith({{"Fire", {}}, {QString(longName).replace(u' ', u'_'), {}}});

    select(0);
    EXPECT_EQ(panel()->text(), "Fire");

    select(1);
    const QString shown = panel()->text();
    EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
    EXPECT_TRUE(longName.startsWith(shown.chopped(1))) << shown.toStdString();
    EXPECT_GT(shown.size(), 10);
    EXPECT_LE(panel()->fontMetrics().horizontalAdvance(shown), panel()->contentsRect().width());
}

TEST_F(Form1Texts, moreKeyMapsNote_followsTheLanguageAtOnce)
{
    QStringList keys;
    for (int k = 0; k < 8; ++k)
        keys << QStringLiteral("Key%1=0x%2,,\"%3\"")
                    .arg(k)
                    .arg(0x41 + k, 0, 16)
                    .arg(QChar(0x41 + k));
    startWith({{"Fire", keys}});
    select(0);
    EXPECT_EQ(panel()->toolTip(),
              "This command holds 2 more key maps that the six slots cannot show.");

    trigger("menuItem35");
    EXPECT_EQ(panel()->toolTip(),
              QString::fromUtf8("Dieser Befehl hat 2 weitere Tastenbelegungen, "
                                "die die sechs Felder nicht zeigen können."));
    trigger("menuItem32");
    EXPECT_EQ(panel()->toolTip(),
              "This command holds 2 more key maps that the six slots cannot show.");
}

} // namespace
