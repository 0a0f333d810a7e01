#include "ui/main/form1.h"

#include "model/commanddocument.h"
#include "model/commandfile.h"
#include "model/commandpairing.h"
#include "model/commandset.h"
#include "settings/options.h"
#include "ui/common/dialogs.h"
#include "ui/import/comparekeymaps.h"
#include "ui/import/importpreview.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>

namespace {

// Reads another command file beside the open one; a file that can't be read
// is said in the box every failed read gets.
bool readOtherFile(QWidget *parent, const QString &path, CommandSet &there)
{
    const FileResult result = CommandSet::read(path, there);
    if (!result)
        Dialogs::notice(parent, result.error, Dialogs::RuntimeError);
    return static_cast<bool>(result);
}

struct OtherFile
{
    QString path;
    CommandSet commands;
};

// The other command file, asked for with the filter of the command-file
// question, starting beside the open file, where a player keeps the others,
// and read. Nothing when the user cancels or the file can't be read.
std::optional<OtherFile> askForCommandFile(QWidget *parent, const QString &englishTitle,
                                           const QString &germanTitle)
{
    const QString folder =
        Options::commandFile.isEmpty() ? QString() : QFileInfo(Options::commandFile).absolutePath();
    const std::optional<QString> path = Dialogs::openFile(
        parent, Options::nationality == Nationality::German ? germanTitle : englishTitle,
        QStringLiteral("KeyCommand file "), QStringLiteral("commands_??.cfg"), folder, QString());
    if (!path)
        return std::nullopt;
    OtherFile other{*path, {}};
    if (!readOtherFile(parent, other.path, other.commands))
        return std::nullopt;
    return other;
}

QStringList displayNames(const CommandSet &set, const QList<int> &commands)
{
    QStringList names;
    names.reserve(commands.size());
    for (int command : commands)
        names.append(set.displayNames.value(command));
    return names;
}

// The rows the user picked, as changes giving each command its partner's keys.
QList<KeyLinesChange> takeOver(const CommandSet &here, const CommandSet &there,
                               const QList<KeyMapRow> &rows)
{
    QList<CommandPairing::Pair> pairs;
    pairs.reserve(rows.size());
    for (const KeyMapRow &row : rows)
        pairs.append({row.command, row.partner});
    return CommandPairing::takeOver(here, there, pairs);
}

} // namespace

void Form1::connectImport()
{
    connect(menuImportKeys, &QAction::triggered, this, &Form1::menuImportKeys_Click);
    connect(menuCompare, &QAction::triggered, this, &Form1::menuCompare_Click);
}

void Form1::menuImportKeys_Click()
{
    const std::optional<OtherFile> other =
        askForCommandFile(this, QStringLiteral("Select the command file to import key maps from"),
                          QStringLiteral("Command-Datei auswählen, aus der importiert wird"));
    if (!other)
        return;
    const QString &path = other->path;
    const CommandSet &there = other->commands;

    const CommandSet here = CommandSet::of(document->table());
    const CommandPairing::Result pairing = CommandPairing::pair(here, there);
    if (pairing.differing.isEmpty()) {
        Dialogs::message(this,
                         QStringLiteral("There is nothing to import: every command of %1 that this "
                                        "file holds too already has the same key maps here.\n\n"
                                        "%2 commands of that file are not found in this one.")
                             .arg(QDir::toNativeSeparators(path))
                             .arg(pairing.onlyThere.size()),
                         QStringLiteral("Import Key Maps"), Dialogs::Buttons::Ok,
                         Dialogs::Icon::Information);
        return;
    }

    ImportPreview preview(path, keyMapRows(here, there, pairing.differing, Options::nationality),
                          displayNames(there, pairing.onlyThere), pairing.onlyHere.size(), this);
    if (Dialogs::exec(preview) != QDialog::Accepted)
        return;
    changeKeyLines(StepName::ImportKeyMaps, takeOver(here, there, preview.checkedRows()));
}

void Form1::menuCompare_Click()
{
    CompareChoice choice(this);
    switch (Dialogs::exec(choice)) {
    case CompareChoice::WithBackup: compareWithBackup(); break;
    case CompareChoice::WithFile: compareWithFile(); break;
    default: break;
    }
}

void Form1::compareWithBackup()
{
    const QString title = QStringLiteral("Compare with Backup");
    if (document->path().isEmpty()) {
        Dialogs::message(
            this, QStringLiteral("No command file is open, so there is no backup to compare with."),
            title, Dialogs::Buttons::Ok, Dialogs::Icon::Information);
        return;
    }
    const QString backup = CommandFile::backupPath(document->path());
    if (!QFileInfo(backup).isFile()) {
        Dialogs::message(this,
                         QStringLiteral("There is no backup of this file yet:\n%1\n\n"
                                        "The backup is made each time the file is saved.")
                             .arg(QDir::toNativeSeparators(backup)),
                         title, Dialogs::Buttons::Ok, Dialogs::Icon::Information);
        return;
    }
    CommandSet there;
    if (readOtherFile(this, backup, there))
        showComparison(there, QStringLiteral("the backup"));
}

void Form1::compareWithFile()
{
    const std::optional<OtherFile> other =
        askForCommandFile(this, QStringLiteral("Select the command file to compare with"),
                          QStringLiteral("Command-Datei zum Vergleichen auswählen"));
    if (other)
        showComparison(other->commands, QFileInfo(other->path).fileName());
}

void Form1::showComparison(const CommandSet &there, const QString &otherName)
{
    CompareKeyMaps window(otherName, this);
    CommandSet here;
    // The table changes under the window with every restore, so each time
    // the comparison is made again from the table as it now is.
    const auto compare = [&] {
        here = CommandSet::of(document->table());
        const CommandPairing::Result pairing = CommandPairing::pair(here, there);
        window.setComparison(keyMapRows(here, there, pairing.differing, Options::nationality),
                             displayNames(here, pairing.onlyHere),
                             displayNames(there, pairing.onlyThere));
    };
    connect(&window, &CompareKeyMaps::restoreRequested, this, [&](const QList<KeyMapRow> &rows) {
        changeKeyLines(StepName::RestoreKeyMaps, takeOver(here, there, rows));
        compare();
    });
    compare();
    Dialogs::exec(window);
}
