#include "ui/main/form1.h"

#include "model/commanddocument.h"
#include "model/gamefilesearch.h"
#include "settings/options.h"
#include "ui/common/dialogs.h"
#include "ui/common/documentundo.h"
#include "ui/common/picturebutton.h"
#include "ui/common/uitext.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QSignalBlocker>

namespace {

QStringList foundCommandFolders()
{
    QStringList folders;
    for (const QString &file : GameFileSearch::find(GameFileSearch::fromSystem())) {
        const QString folder = QFileInfo(file).absolutePath();
        if (!folders.contains(folder))
            folders.append(folder);
    }
    return folders;
}

bool holdsLineBreak(const QString &path) { return path.contains(u'\n') || path.contains(u'\r'); }

// The path as one line, its line breaks made visible.
QString oneLine(QString path)
{
    return path.replace(u'\r', QLatin1String("\\r")).replace(u'\n', QLatin1String("\\n"));
}

} // namespace

bool Form1::GetPathname()
{
    const QString title = uiText(TextId::CommandFileQuestion);
    // Start beside the last command file; without one, offer the folders in
    // which the game's command files were found.
    QString folder = openFileDialog1Folder;
    QStringList places;
    const QFileInfo last(Options::commandFile);
    if (!Options::commandFile.isEmpty() && last.absoluteDir().exists())
        folder = last.absolutePath();
    else
        places = foundCommandFolders();
    if (folder.isEmpty() && !places.isEmpty())
        folder = places.constFirst();
    std::optional<QString> chosen =
        Dialogs::openFile(this, title, QStringLiteral("KeyCommand file "),
                          QStringLiteral("commands_??.cfg"), folder, QString(), places);
    // The settings file keeps the path on one line of its own; a name with a
    // line break (Linux allows it) would split it and shift every later line.
    if (chosen && holdsLineBreak(*chosen)) {
        Dialogs::notice(this,
                        QStringLiteral("The path of the chosen file holds a line break, which the "
                                       "settings file cannot keep:\n\n%1\n\nRename the file or its "
                                       "folder without the line break and choose it again.")
                            .arg(oneLine(*chosen)),
                        QStringLiteral("Select path to Command File"));
        chosen.reset();
    }
    if (chosen) {
        Options::commandFile = *chosen;
        document->setPath(*chosen);
    }
    WriteSettings();
    statPath->setText(Options::commandFile);
    return chosen.has_value();
}

void Form1::ReadCommandFile()
{
    document->setPath(Options::commandFile);
    const FileResult result = document->read();
    {
        // The rows of the table just replaced go; that is no selection by the
        // user.
        const QSignalBlocker blocker(listBox1);
        listBox1->clear();
    }
    // One call for all rows: a large file must not cost one layout per row.
    listBox1->addItems(document->displayNames());
    // Edit and Clear (and so Clear Redundancies) work on a file's commands only.
    button1->setEnabled(document->isLoaded());
    button2->setEnabled(document->isLoaded());
    if (result) {
        showCounts();
        button1->hide();
        button2->hide();
    } else {
        // No file is open: the path panel must not name one as if it were.
        statPath->clear();
        Dialogs::notice(this, result.error, Dialogs::RuntimeError);
    }
    // The steps name commands of the table just replaced.
    undoStack->clear();
    setModified(false);
    statCmdName->clear();
}

bool Form1::WriteCommandFile()
{
    if (!document->isLoaded()) {
        const QString refusal = document->path().isEmpty()
            ? QStringLiteral("No command file is open, so there is nothing to save.")
            : FileResult::describe(
                document->path(),
                QStringLiteral("This file could not be read, so the list holds "
                               "none of its commands. Nothing was saved: "
                               "saving would replace the file with an empty "
                               "list. Open the file again once it can be read."));
        Dialogs::notice(this, refusal, QStringLiteral("File save:"));
        return false;
    }
    if (const FileResult result = document->save(); !result) {
        Dialogs::notice(this, result.error, QStringLiteral("File save:"));
        return false;
    }
    undoStack->setClean();
    setModified(false);
    Dialogs::notice(this, QStringLiteral("File save completed"), QStringLiteral("File Save"));
    return true;
}

bool Form1::fileRead() const { return document->isLoaded(); }

bool Form1::unsavedEdits() const { return document->isLoaded() && document->isModified(); }

bool Form1::offerToSave(const QString &title)
{
    switch (Dialogs::askOrCancel(this, QStringLiteral("Do you want to save?"), title,
                                 Dialogs::Icon::Question)) {
    case Dialogs::Answer::Yes:
        // A failed save has shown its reason; the edits stay so that the
        // user can mend the cause and save again.
        return WriteCommandFile();
    case Dialogs::Answer::No: return true;
    default: return false;
    }
}

void Form1::menuItem6_Click()
{
    if (unsavedEdits() && !offerToSave(QStringLiteral("Save before opening new file")))
        return;
    // Still modified means the user chose not to save: a cancelled file
    // dialog then takes the whole Open back instead of reading the file again
    // over the edits.
    if (!GetPathname() && unsavedEdits())
        return;

    {
        // Emptying the list is no selection by the user: the slot area is
        // reset below, not refreshed.
        const QSignalBlocker blocker(listBox1);
        listBox1->clear();
    }
    document->clear();
    keyState = KeyEntry();

    labCurrent->hide();
    groupBox1->hide();
    for (int k = 0; k < 6; ++k) {
        labKeyDisp[k]->clear();
        radKey[k]->hide();
    }
    ReadCommandFile();
}

void Form1::menuItem9_Click() { WriteCommandFile(); }

void Form1::menuItem7_Click()
{
    if (unsavedEdits() && !offerToSave(QStringLiteral("Save before Exit")))
        return;
    WriteSettings();
    WriteColors();
    m_exiting = true;
    close();
}

void Form1::btnOK_Click() { menuItem7_Click(); }

void Form1::closeEvent(QCloseEvent *event)
{
    // Leaving by the frame writes neither settings nor colours, but unsaved
    // edits of the command table are offered for saving rather than lost.
    if (!m_exiting && unsavedEdits() && !offerToSave(QStringLiteral("Save before Exit"))) {
        event->ignore();
        return;
    }
    event->accept();
}
