#include "form1fixture.h"

#include "app/keystates.h"
#include "app/variables.h"
#include "ui/common/picturebutton.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>

using Dialogs::Answer;
using Dialogs::Call;

namespace {

const QList<Form1Fixture::Command> First = {
    {QStringLiteral("Toggle_Periscope"),
     {QStringLiteral("Key0=0x50,,\"P\""), QStringLiteral("Key1=0x70,c,\"CTRL F1\"")}},
    {QStringLiteral("Crash_Dive"), {QStringLiteral("Key0=0x43,C,\"C\"")}},
};

const QList<Form1Fixture::Command> Second = {
    {QStringLiteral("Surface"), {}},
};

QStringList summary(const QList<Call> &calls)
{
    QStringList result;
    for (const Call &call : calls)
        result << (call.kind == Call::Kind::OpenFile ? QStringLiteral("file: ") : QString()) + call.title;
    return result;
}

} // namespace

class Form1File : public Form1Fixture
{
protected:
    // Selects command 0, slot 0, and clears that slot with Yes.
    void clearFirstEntry()
    {
        select(0);
        form->radKey0->setChecked(true);
        dialogs.answerMessage(Answer::Yes);
        form->button2_Click();
        ASSERT_TRUE(KeyStates::ModifiedState);
        dialogs.clearCalls();
    }

    void expectSavePrompt(const Call &call, const QString &title)
    {
        EXPECT_EQ(call.text, QStringLiteral("Do you want to save?"));
        EXPECT_EQ(call.title, title);
        EXPECT_EQ(call.buttons, Dialogs::Buttons::YesNo);
        EXPECT_EQ(call.icon, Dialogs::Icon::Question);
        EXPECT_EQ(call.defaultButton, Answer::No);
    }
};

TEST_F(Form1File, openWithChanges_no_cancelledQuestion_readsSameFileAgain)
{
    startWith(First);
    const QByteArray onDisk = TestSupport::readBytes(commandPath());
    clearFirstEntry();
    form->menuItem6_Click();

    ASSERT_EQ(summary(dialogs.calls()),
              (QStringList{QStringLiteral("Save before opening new file"),
                           QStringLiteral("file: Select path to Command File")}));
    expectSavePrompt(dialogs.calls()[0], QStringLiteral("Save before opening new file"));
    EXPECT_EQ(TestSupport::readBytes(commandPath()), onDisk);
    EXPECT_EQ(Variables::KeyLine0[0], QStringLiteral("Key0=0x50,,\"P\""));
    EXPECT_EQ(KeyStates::KeyCount, 3);
    EXPECT_EQ(KeyStates::IndexCount, 2);
    EXPECT_EQ(form->listBox1->count(), 2);
    EXPECT_EQ(form->listBox1->currentRow(), -1);
    EXPECT_EQ(form->statModified->text(), QStringLiteral("Unmodified"));
    EXPECT_TRUE(form->statCmdName->text().isEmpty());
    EXPECT_TRUE(form->labCurrent->isHidden());
    EXPECT_TRUE(form->groupBox1->isHidden());
    EXPECT_TRUE(form->button1->isHidden());
    EXPECT_TRUE(form->button2->isHidden());
    EXPECT_EQ(slotTexts(), QStringList(6, QString()));
    EXPECT_EQ(selectorsShown(), QList<bool>(6, false));
}

TEST_F(Form1File, openWithChanges_yes_savesBeforeAskingThenLoadsOtherFile)
{
    startWith(First);
    const QString second = state.file(QStringLiteral("commands_de.cfg"));
    writeCommands(second, Second);
    clearFirstEntry();
    dialogs.answerMessage(Answer::Yes);
    dialogs.answerFile(second);
    form->menuItem6_Click();

    EXPECT_EQ(summary(dialogs.calls()),
              (QStringList{QStringLiteral("Save before opening new file"), QStringLiteral("File Save"),
                           QStringLiteral("file: Select path to Command File")}));
    EXPECT_TRUE(QFile::exists(state.file(QStringLiteral("commands_en.bak"))));
    EXPECT_FALSE(TestSupport::readBytes(commandPath()).contains("Key0=0x50"));
    EXPECT_EQ(Variables::filePath, second);
    EXPECT_EQ(form->statPath->text(), second);
    EXPECT_EQ(form->listBox1->count(), 1);
    EXPECT_EQ(KeyStates::LBlist, QStringList{QStringLiteral("Surface")});
    EXPECT_EQ(Variables::CmdKey.size(), 1);
    EXPECT_EQ(form->label2->text(), QStringLiteral("Commands: 1"));
    EXPECT_EQ(form->label3->text(), QStringLiteral("KeyMaps: 0"));
}

TEST_F(Form1File, save_writesFileAndBackupAndReportsSuccess)
{
    startWith(First);
    const QByteArray before = TestSupport::readBytes(commandPath());
    clearFirstEntry();
    form->menuItem9_Click();

    const QList<Call> messages = dialogs.messages();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].text, QStringLiteral("File save completed"));
    EXPECT_EQ(messages[0].title, QStringLiteral("File Save"));
    EXPECT_EQ(TestSupport::readBytes(state.file(QStringLiteral("commands_en.bak"))), before);
    const QByteArray after = TestSupport::readBytes(commandPath());
    EXPECT_FALSE(after.contains("Key0=0x50"));
    EXPECT_TRUE(after.contains("Key1=0x70,c,\"CTRL F1\""));
    EXPECT_FALSE(KeyStates::ModifiedState);
    EXPECT_EQ(form->statModified->text(), QStringLiteral("Unmodified"));
}

TEST_F(Form1File, saveFailure_reportsItAndKeepsFileAndModifiedState)
{
    startWith(First);
    const QByteArray before = TestSupport::readBytes(commandPath());
    // A folder where the backup should go: the backup copy cannot be made.
    ASSERT_TRUE(QDir(state.folder()).mkdir(QStringLiteral("commands_en.bak")));
    clearFirstEntry();
    form->menuItem9_Click();

    const QList<Call> messages = dialogs.messages();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].title, QStringLiteral("File save:"));
    EXPECT_FALSE(messages[0].text.isEmpty());
    EXPECT_EQ(TestSupport::readBytes(commandPath()), before);
    EXPECT_TRUE(KeyStates::ModifiedState);
    EXPECT_EQ(form->statModified->text(), QStringLiteral("Modified"));
}

TEST_F(Form1File, exit_asksOnlyWhenModifiedAndWritesSettingsAndColours)
{
    struct Case
    {
        bool modify;
        std::optional<Answer> answer;
        bool fileWritten;
    };
    const Case cases[] = {{false, std::nullopt, false}, {true, Answer::No, false}, {true, Answer::Yes, true}};
    const bool quitOnClose = QApplication::quitOnLastWindowClosed();
    QApplication::setQuitOnLastWindowClosed(false);
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.modify) * 10 + int(c.answer.value_or(Answer::Cancel)));
        KeyStates::reset();
        Variables::reset();
        startWith(First);
        const QByteArray before = TestSupport::readBytes(commandPath());
        if (c.modify)
            clearFirstEntry();
        QFile::remove(settingsPath());
        QFile::remove(colorPath());
        KeyStates::Nationality = 2;
        if (c.answer)
            dialogs.answerMessage(*c.answer);
        form->show();
        QTest::mouseClick(form->btnOK, Qt::LeftButton);

        const QList<Call> messages = dialogs.messages();
        ASSERT_EQ(messages.size(), c.modify ? (c.fileWritten ? 2 : 1) : 0);
        if (c.modify)
            expectSavePrompt(messages[0], QStringLiteral("Save before Exit"));
        EXPECT_EQ(TestSupport::readBytes(commandPath()) != before, c.fileWritten);
        EXPECT_EQ(TestSupport::readBytes(settingsPath()),
                  TestSupport::crlf({QStringLiteral("1.3"), commandPath(), QStringLiteral("2"),
                                     QStringLiteral("False"), QString()}));
        EXPECT_TRUE(QFile::exists(colorPath()));
        EXPECT_TRUE(form->isHidden());
        form.reset();
    }
    QApplication::setQuitOnLastWindowClosed(quitOnClose);
}

TEST_F(Form1File, frameClose_offersToSaveChangesButWritesNoSettings)
{
    struct Case
    {
        bool modify;
        Answer answer;
        bool fileWritten;
    };
    const Case cases[] = {{false, Answer::Yes, false}, {true, Answer::No, false}, {true, Answer::Yes, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.modify) * 10 + int(c.answer));
        KeyStates::reset();
        Variables::reset();
        startWith(First);
        const QByteArray before = TestSupport::readBytes(commandPath());
        if (c.modify)
            clearFirstEntry();
        const QByteArray settings = TestSupport::readBytes(settingsPath());
        QFile::remove(colorPath());
        KeyStates::Nationality = 1;
        if (c.modify)
            dialogs.answerMessage(c.answer);
        EXPECT_TRUE(form->close());

        const QList<Call> messages = dialogs.messages();
        ASSERT_EQ(messages.size(), c.modify ? (c.fileWritten ? 2 : 1) : 0);
        if (c.modify)
            expectSavePrompt(messages[0], QStringLiteral("Save before Exit"));
        EXPECT_EQ(TestSupport::readBytes(commandPath()) != before, c.fileWritten);
        EXPECT_EQ(TestSupport::readBytes(settingsPath()), settings);
        EXPECT_FALSE(QFile::exists(colorPath()));
        form.reset();
        dialogs.clearCalls();
    }
}
