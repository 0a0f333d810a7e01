#include "ui/main/form1.h"

#include "model/commanddocument.h"
#include "model/commandlist.h"
#include "settings/options.h"
#include "settings/programfolder.h"
#include "ui/common/dialogs.h"

#include <QDir>

void Form1::WriteCommandList(const QString &FileName)
{
    // The list decodes entries on its own, so a failure leaves the key state
    // of the current slot as it was.
    const QString path = ProgramFolder::listFile(FileName);
    // The file's path as the system writes paths (backslashes on Windows).
    if (const FileResult result =
            CommandList::write(path, document->table(), QDir::toNativeSeparators(document->path()),
                               Options::nationality);
        !result) {
        Dialogs::notice(this, result.error, QStringLiteral("File save:"));
        return;
    }
    // Beside the program the user knows where to look; elsewhere the
    // message says where the list went.
    QString done = QStringLiteral("List save completed");
    if (!ProgramFolder::isPortable())
        done += QStringLiteral(":\n") + QDir::toNativeSeparators(path);
    Dialogs::notice(this, done, QStringLiteral("List Saved"));
    keyState = KeyEntry();
    if (selectedCommand >= 0)
        RefreshForm1();
}

void Form1::menuItem55_Click() { WriteCommandList(QStringLiteral("/CommandList.txt")); }
