#include "ui/main/form1.h"

#include "app/keystates.h"
#include "app/programfolder.h"
#include "model/commandlist.h"
#include "model/keycodec.h"
#include "ui/common/dialogs.h"

void Form1::WriteCommandList(const QString &FileName)
{
    // The list decodes entries on its own, so a failure leaves the key state
    // of the current slot as it was.
    if (const FileResult result = CommandList::write(ProgramFolder::file(FileName)); !result) {
        Dialogs::notice(this, result.error, QStringLiteral("File save:"));
        return;
    }
    Dialogs::notice(this, QStringLiteral("List save completed"), QStringLiteral("List Saved"));
    ClearKeyStates();
    if (KeyStates::Index >= 0)
        RefreshForm1();
}

void Form1::menuItem55_Click()
{
    WriteCommandList(QStringLiteral("/CommandList.txt"));
}
