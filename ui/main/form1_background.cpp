#include "ui/main/form1.h"

#include "app/keystates.h"
#include "app/programfolder.h"
#include "ui/common/builtinpicture.h"
#include "ui/common/dialogs.h"
#include "ui/main/formbackground.h"
#include "ui/main/picturefile.h"

#include <QAction>

QPixmap Form1::builtInBackground()
{
    return FormBackground::builtInPicture();
}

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

void Form1::removeBackgroundPicture()
{
    background->setPicture(QPixmap());
}

void Form1::ApplyBackgroundAtStartup()
{
    if (!KeyStates::Background) {
        menuItem24->setChecked(false);
        removeBackgroundPicture();
        return;
    }
    menuItem24->setChecked(true);
    const QString path = KeyStates::BackPath.isEmpty() ? ProgramFolder::file(KeyStates::BackFile)
                                                       : KeyStates::BackPath;
    if (!loadBackgroundPicture(path)) {
        // The window keeps the picture it was built with.
        Dialogs::notice(this, QStringLiteral("Background file not found in: ") + ProgramFolder::path(),
                        QStringLiteral("File not found"));
        KeyStates::BackPath.clear();
    }
}
