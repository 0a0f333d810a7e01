#include "ui/main/form1.h"

#include "settings/options.h"
#include "settings/programfolder.h"
#include "ui/common/dialogs.h"
#include "ui/main/builtinpicture.h"
#include "ui/main/formbackground.h"
#include "ui/main/picturefile.h"

#include <QAction>

QPixmap Form1::builtInBackground() { return FormBackground::builtInPicture(); }

QPixmap Form1::buttonFace()
{
    return QPixmap::fromImage(BuiltInPicture::read(QStringLiteral(":/pictures/buttonface.pam")));
}

bool Form1::loadBackgroundPicture(const QString &path)
{
    if (path.isEmpty())
        return false;
    const QImage image = PictureFile::read(path);
    if (image.isNull())
        return false;
    background->setPicture(QPixmap::fromImage(image));
    return true;
}

void Form1::removeBackgroundPicture() { background->setPicture(QPixmap()); }

void Form1::ApplyBackgroundAtStartup()
{
    if (!Options::background) {
        menuItem24->setChecked(false);
        removeBackgroundPicture();
        return;
    }
    menuItem24->setChecked(true);
    const QString path = Options::backgroundPath.isEmpty() ? ProgramFolder::defaultBackground()
                                                           : Options::backgroundPath;
    if (!loadBackgroundPicture(path)) {
        // The window keeps the picture it was built with.
        Dialogs::notice(this,
                        QStringLiteral("Background file not found in: ") + ProgramFolder::path(),
                        QStringLiteral("File not found"));
        Options::backgroundPath.clear();
    }
}

namespace {

const QString FileNotFound = QStringLiteral("File not found");

} // namespace

void Form1::menuItem24_Click_1()
{
    if (menuItem24->isChecked()) {
        menuItem24->setChecked(false);
        removeBackgroundPicture();
        Options::background = false;
        return;
    }
    menuItem24->setChecked(true);
    Options::background = true;
    // BackPath as it stands: after a failed start-up it is empty, and the
    // default picture is not tried in its place.
    if (!loadBackgroundPicture(Options::backgroundPath)) {
        removeBackgroundPicture();
        Dialogs::notice(this,
                        QStringLiteral("Background file 'Tolvane.bmp' not found in: ")
                            + ProgramFolder::path(),
                        FileNotFound);
    }
}

void Form1::menuItem52_Click()
{
    const QString defaultPath = ProgramFolder::defaultBackground();
    const QString title = Options::nationality == 2
        ? QStringLiteral("Pfad zum Hintergrundbild angeben")
        : QStringLiteral("Select path to Background File");
    openFileDialog1Folder = ProgramFolder::path();
    const std::optional<QString> chosen =
        Dialogs::openFile(this, title, QStringLiteral("Background file "), QStringLiteral("*.bmp"),
                          openFileDialog1Folder, QString());
    Options::backgroundPath = chosen ? *chosen : defaultPath;
    // Shown whatever the Background Image option says; the option is left alone.
    if (!loadBackgroundPicture(Options::backgroundPath))
        Dialogs::notice(this,
                        QStringLiteral("Background file not found in: ") + Options::backgroundPath,
                        FileNotFound);
}
