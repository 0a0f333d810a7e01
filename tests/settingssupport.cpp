#include "settingssupport.h"

#include "settings/formcolors.h"
#include "settings/options.h"
#include "settings/programfolder.h"

namespace TestSupport {

CleanState::CleanState()
{
    Options::reset();
    FormColors::reset();
    ProgramFolder::setOverride(m_dir.folder());
    // Where an installed program would write: never the real user's folders.
    ProgramFolder::setUserFolders(m_dir.file(QStringLiteral("user-config")),
                                  m_dir.file(QStringLiteral("user-documents")));
}

CleanState::~CleanState()
{
    ProgramFolder::setOverride(QString());
    ProgramFolder::setUserFolders(QString(), QString());
    Options::reset();
    FormColors::reset();
}

void folderBelowAPlainFile(const QString &path)
{
    writeBytes(path, "x");
    ProgramFolder::setOverride(path);
    ProgramFolder::setUserFolders(path + QStringLiteral("/config"),
                                  path + QStringLiteral("/documents"));
}

} // namespace TestSupport
