#include "ui/main/form1.h"

#include "model/fileresult.h"
#include "settings/options.h"
#include "settings/programfolder.h"
#include "ui/common/dialogs.h"
#include "ui/common/uitext.h"
#include "ui/main/builtinpicture.h"
#include "ui/main/formbackground.h"
#include "ui/main/picturefile.h"

#include <QAction>
#include <QFileInfo>

QPixmap Form1::builtInBackground() { return FormBackground::builtInPicture(); }

QPixmap Form1::buttonFace()
{
    return QPixmap::fromImage(BuiltInPicture::read(QStringLiteral(":/pictures/buttonface.pam")));
}

Form1::BackgroundLoad Form1::loadBackgroundPicture(const QString &path)
{
    if (path.isEmpty())
        return BackgroundLoad::Missing;
    QString failure;
    const QImage image = PictureFile::read(path, &failure);
    if (!image.isNull()) {
        background->setPicture(QPixmap::fromImage(image));
        return BackgroundLoad::Shown;
    }
    if (!QFileInfo::exists(path))
        return BackgroundLoad::Missing;
    // "Not found" would send the user looking for a file that is there.
    Dialogs::notice(this,
                    QStringLiteral("The background file can't be shown.\n")
                        + FileResult::describe(path, failure),
                    QStringLiteral("Background file"));
    return BackgroundLoad::Unusable;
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
    // The window keeps the picture it was built with. A file that is there
    // but can't be shown keeps its path: the user may mend the file.
    if (loadBackgroundPicture(path) == BackgroundLoad::Missing) {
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
    const BackgroundLoad load = loadBackgroundPicture(Options::backgroundPath);
    if (load != BackgroundLoad::Shown)
        removeBackgroundPicture();
    if (load == BackgroundLoad::Missing)
        Dialogs::notice(this,
                        QStringLiteral("Background file 'Tolvane.bmp' not found in: ")
                            + ProgramFolder::path(),
                        FileNotFound);
}

void Form1::menuItem52_Click()
{
    const QString defaultPath = ProgramFolder::defaultBackground();
    const QString title = uiText(TextId::BackgroundFileQuestion);
    openFileDialog1Folder = ProgramFolder::path();
    const std::optional<QString> chosen =
        Dialogs::openFile(this, title, QStringLiteral("Background file "), QStringLiteral("*.bmp"),
                          openFileDialog1Folder, QString());
    Options::backgroundPath = chosen ? *chosen : defaultPath;
    // Shown whatever the Background Image option says; the option is left alone.
    if (loadBackgroundPicture(Options::backgroundPath) == BackgroundLoad::Missing)
        Dialogs::notice(this,
                        QStringLiteral("Background file not found in: ") + Options::backgroundPath,
                        FileNotFound);
}
