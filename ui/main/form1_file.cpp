#include "ui/main/form1.h"

#include "app/keystates.h"
#include "app/variables.h"
#include "model/commandfile.h"
#include "model/keycodec.h"
#include "ui/common/dialogs.h"
#include "ui/common/picturebutton.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QUndoStack>

void Form1::GetPathname()
{
    const QString title = KeyStates::Nationality == 2
                              ? QStringLiteral("Pfad zur Command-Datei angeben")
                              : QStringLiteral("Select path to Command File");
    if (const std::optional<QString> chosen =
            Dialogs::openFile(this, title, QStringLiteral("KeyCommand file "),
                              QStringLiteral("commands_??.cfg"), openFileDialog1Folder, QString()))
        Variables::filePath = *chosen;
    WriteSettings();
    statPath->setText(Variables::filePath);
}

void Form1::ReadCommandFile()
{
    const FileResult result = CommandFile::read(Variables::filePath);
    // One call for all rows: a large file must not cost one layout per row.
    listBox1->addItems(KeyStates::LBlist.mid(listBox1->count()));
    if (result) {
        showCounts();
        button1->hide();
        button2->hide();
    } else {
        Dialogs::notice(this, result.error, Dialogs::RuntimeError);
    }
    // The steps name commands of the table just replaced.
    undoStack->clear();
    setModified(false);
    statCmdName->clear();
}

void Form1::WriteCommandFile()
{
    if (const FileResult result = CommandFile::write(Variables::filePath); !result) {
        Dialogs::notice(this, result.error, QStringLiteral("File save:"));
        return;
    }
    undoStack->setClean();
    setModified(false);
    Dialogs::notice(this, QStringLiteral("File save completed"), QStringLiteral("File Save"));
}

void Form1::offerToSave(const QString &title)
{
    if (Dialogs::ask(this, QStringLiteral("Do you want to save?"), title, Dialogs::Icon::Question))
        WriteCommandFile();
}

void Form1::menuItem6_Click()
{
    if (KeyStates::ModifiedState)
        offerToSave(QStringLiteral("Save before opening new file"));
    GetPathname();

    {
        // Emptying the list is no selection by the user: the slot area is
        // reset below, not refreshed.
        const QSignalBlocker blocker(listBox1);
        listBox1->clear();
    }
    Variables::clearTable();
    ClearKeyStates();
    KeyStates::KeyCount = 0;
    KeyStates::IndexCount = 0;

    labCurrent->hide();
    groupBox1->hide();
    for (int k = 0; k < 6; ++k) {
        labKeyDisp[k]->clear();
        radKey[k]->hide();
    }
    ReadCommandFile();
}

void Form1::menuItem9_Click()
{
    WriteCommandFile();
}

void Form1::menuItem7_Click()
{
    if (KeyStates::ModifiedState)
        offerToSave(QStringLiteral("Save before Exit"));
    WriteSettings();
    WriteColors();
    m_exiting = true;
    close();
}

void Form1::btnOK_Click()
{
    menuItem7_Click();
}

void Form1::closeEvent(QCloseEvent *event)
{
    // Leaving by the frame writes neither settings nor colours, but unsaved
    // edits of the command table are offered for saving rather than lost.
    if (!m_exiting && KeyStates::ModifiedState)
        offerToSave(QStringLiteral("Save before Exit"));
    event->accept();
}
