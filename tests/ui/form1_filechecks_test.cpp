// What the main window says right after reading a command file whose folder
// refuses a save, with the system's answers made up.

#include "form1fixture.h"

#include "model/commanddocument.h"
#include "settings/options.h"
#include "ui/common/uitext.h"
#include "ui/main/filechecks.h"

#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>

using Dialogs::Answer;
using Dialogs::Call;

namespace {

const QList<Form1Fixture::Command> Commands = {
    {QStringLiteral("Toggle_Periscope"), {QStringLiteral("Key0=0x50,,\"P\"")}},
    {QStringLiteral("Crash_Dive"), {QStringLiteral("Key0=0x43,C,\"C\"")}},
};

const QString Refusal = QStringLiteral("Access is denied.");

FileChecks::Platform refusing(bool windows, std::function<bool(const QString &)> restart = {})
{
    FileChecks::Platform platform;
    platform.folderProblem = [](const QString &) { return Refusal; };
    platform.windows = windows;
    platform.restartElevated = std::move(restart);
    return platform;
}

} // namespace

TEST(FileChecks, readOnlyNotice_fromTheInjectedCheck_waysOutOfThePlatform)
{
    const QString file = QStringLiteral("C:/Program Files (x86)/SH3/commands_en.cfg");
    QString asked;
    FileChecks::Platform platform;
    platform.folderProblem = [&asked](const QString &path) {
        asked = path;
        return QString();
    };
    EXPECT_FALSE(FileChecks::readOnlyNotice(file, platform));
    EXPECT_EQ(asked, file);
    // No check at all refuses nothing.
    EXPECT_FALSE(FileChecks::readOnlyNotice(file, FileChecks::Platform{}));

    struct Case
    {
        bool windows;
        bool restart;
        TextId ways;
    };
    for (const Case &c : {Case{true, true, TextId::ReadOnlyWaysWindows},
                          Case{true, false, TextId::ReadOnlyWaysWindows},
                          Case{false, false, TextId::ReadOnlyWaysOther}}) {
        SCOPED_TRACE(int(c.windows) * 10 + int(c.restart));
        const auto notice = FileChecks::readOnlyNotice(
            file,
            refusing(c.windows,
                     c.restart ? [](const QString &) { return true; }
                               : std::function<bool(const QString &)>()));
        ASSERT_TRUE(notice);
        EXPECT_EQ(notice->title, uiText(TextId::ReadOnlyTitle));
        EXPECT_EQ(notice->offerRestart, c.restart);
        EXPECT_TRUE(notice->text.contains(QDir::toNativeSeparators(file)));
        EXPECT_TRUE(notice->text.contains(Refusal));
        EXPECT_TRUE(notice->text.contains(uiText(c.ways)));
        EXPECT_EQ(notice->text.endsWith(uiText(TextId::ReadOnlyRestart)), c.restart);
    }
}

class Form1FileChecks : public Form1Fixture
{
protected:
    void start()
    {
        writeCommands(commandPath(), Commands);
        writeSettings(commandPath());
        // At the moment the box shows, the file is read and nothing edited.
        dialogs.observeMessages([this](const Call &call) {
            if (call.title != uiText(TextId::ReadOnlyTitle))
                return;
            shownLoaded = form->commandDocument()->isLoaded()
                && !form->commandDocument()->isModified()
                && control<QListWidget>("listBox1")->count() == 2;
        });
        load();
    }

    QList<Call> readOnlyNotices() const
    {
        QList<Call> found;
        for (const Call &call : dialogs.messages())
            if (call.title == uiText(TextId::ReadOnlyTitle))
                found.append(call);
        return found;
    }

    QString statusPath() const { return control<QLabel>("statPath")->text(); }

    bool shownLoaded = false;
};

TEST_F(Form1FileChecks, refusedFolder_saysSoRightAfterReading_andStatusBarSaysReadOnly)
{
    const FileChecks::Override platform(refusing(false));
    start();

    const QList<Call> notices = readOnlyNotices();
    ASSERT_EQ(notices.size(), 1);
    EXPECT_TRUE(shownLoaded);
    EXPECT_EQ(notices[0].buttons, Dialogs::Buttons::Ok);
    EXPECT_EQ(notices[0].icon, Dialogs::Icon::Warning);
    EXPECT_TRUE(notices[0].text.contains(QDir::toNativeSeparators(commandPath())));
    EXPECT_TRUE(notices[0].text.contains(Refusal));
    EXPECT_TRUE(notices[0].text.contains(uiText(TextId::ReadOnlyWaysOther)));
    EXPECT_EQ(statusPath(), FileChecks::statusText(commandPath(), true));
    EXPECT_TRUE(statusPath().startsWith(QDir::toNativeSeparators(commandPath())));
    EXPECT_TRUE(statusPath().contains(uiText(TextId::ReadOnlyMarker)));

    // Opening a file whose folder takes a save drops the mark.
    const FileChecks::Override writable({});
    const QString other = state.file(QStringLiteral("commands_de.cfg"));
    writeCommands(other, Commands);
    dialogs.clearCalls();
    dialogs.answerFile(other);
    trigger("menuItem6");
    EXPECT_TRUE(readOnlyNotices().isEmpty());
    EXPECT_EQ(statusPath(), QDir::toNativeSeparators(other));
}

TEST_F(Form1FileChecks, refusedFolder_restartAsAdministrator_onlyWhenTheUserSaysYes)
{
    for (const Answer answer : {Answer::No, Answer::Yes}) {
        SCOPED_TRACE(int(answer));
        QStringList restarted;
        const FileChecks::Override platform(refusing(true, [&restarted](const QString &file) {
            restarted.append(file);
            return false; // the user declined the consent prompt
        }));
        dialogs.clearCalls();
        dialogs.answerMessage(answer);
        start();

        const QList<Call> notices = readOnlyNotices();
        ASSERT_EQ(notices.size(), 1);
        EXPECT_TRUE(shownLoaded);
        EXPECT_EQ(notices[0].buttons, Dialogs::Buttons::YesNo);
        EXPECT_EQ(notices[0].defaultButton, Answer::No);
        EXPECT_TRUE(notices[0].text.contains(uiText(TextId::ReadOnlyWaysWindows)));
        EXPECT_EQ(restarted, answer == Answer::Yes ? QStringList{commandPath()} : QStringList());
        // A restart that did not happen leaves the file open, read-only.
        EXPECT_TRUE(form->commandDocument()->isLoaded());
        EXPECT_TRUE(statusPath().contains(uiText(TextId::ReadOnlyMarker)));
        form.reset();
    }
}

TEST_F(Form1FileChecks, failedSaveInARefusedFolder_keepsTheEdits_andNamesTheWaysOut)
{
    const FileChecks::Override platform(refusing(false));
    start();
    // A folder where the backup should go makes the save fail.
    ASSERT_TRUE(QDir(state.folder()).mkdir(QStringLiteral("commands_en.bak")));
    select(0);
    control<QRadioButton>("radKey0")->setChecked(true);
    dialogs.answerMessage(Answer::Yes);
    click("button2");
    ASSERT_TRUE(form->commandDocument()->isModified());
    dialogs.clearCalls();

    trigger("menuItem9");
    const QList<Call> messages = dialogs.messages();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].title, QStringLiteral("File save:"));
    EXPECT_TRUE(
        messages[0].text.endsWith(QStringLiteral("\n\n") + uiText(TextId::ReadOnlyWaysOther)));
    EXPECT_GT(messages[0].text.size(), uiText(TextId::ReadOnlyWaysOther).size() + 2);
    EXPECT_TRUE(form->commandDocument()->isModified());
    EXPECT_TRUE(statusPath().contains(uiText(TextId::ReadOnlyMarker)));

    // An Open given up (no save, no file chosen) keeps the edits and the mark.
    dialogs.answerMessage(Answer::No);
    trigger("menuItem6");
    EXPECT_TRUE(form->commandDocument()->isModified());
    EXPECT_EQ(statusPath(), FileChecks::statusText(commandPath(), true));
}
