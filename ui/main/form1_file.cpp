#include "ui/main/form1.h"

#include "app/keystates.h"
#include "app/variables.h"
#include "model/keycodec.h"
#include "ui/common/dialogs.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QSignalBlocker>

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
