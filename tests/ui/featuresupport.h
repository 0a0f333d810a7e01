#pragma once

#include "settingssupport.h"
#include "ui/common/dialogs.h"
#include "ui/main/form1.h"

#include <QStringList>

// A main window on a clean state and a scripted dialog seam, for the tests of
// the window's features.
namespace FeatureSupport {

struct FileCommand
{
    QString name;                           // the Name line's value, underscores included
    QStringList keys;                       // whole Key lines
    QString contexts = QStringLiteral("1"); // the Ctxt line's value
};

// A command file holding these commands in the game's layout.
QByteArray commandFile(const QList<FileCommand> &commands);

// Writes a command file with these commands into the program folder, points
// Options::commandFile at it and reads it into the window.
void loadCommands(Form1 &form, const QList<FileCommand> &commands);

// The menu entry of the window with that object name; fails the test when
// there is none.
QAction *action(Form1 &form, const char *objectName);

struct Harness
{
    TestSupport::CleanState state;
    Dialogs::ScriptedDialogs dialogs;
    Form1 form;
};

} // namespace FeatureSupport
