#include "testsupport.h"

#include "model/savecheck.h"
#include "model/virtualstore.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// Known folders as a system might have them: Program Files moved to drive
// D:, the Windows folder named in lower case.
const VirtualStore::Folders Folders{{QStringLiteral("C:\\Program Files (x86)"),
                                     QStringLiteral("D:/Programme"),
                                     QStringLiteral("c:\\windows\\")},
                                    QStringLiteral("C:\\Users\\Jürgen\\AppData\\Local")};

const QString Store = QStringLiteral("C:/Users/Jürgen/AppData/Local/VirtualStore/");

} // namespace

TEST(VirtualStore, copyPath_underAProtectedFolderOnly_keepsThePathWithoutItsDrive)
{
    struct Case
    {
        const char *path;
        QString copy;
    };
    const Case cases[] = {
        {"C:\\Program Files (x86)\\Ubisoft\\SilentHunterIII\\data\\Cfg\\commands_en.cfg",
         Store
             + QStringLiteral(
                 "Program Files (x86)/Ubisoft/SilentHunterIII/data/Cfg/commands_en.cfg")},
        // Any letter case and separator, as Windows takes them; the copy
        // keeps the spelling of the path.
        {"c:/PROGRAM FILES (X86)/SH3/commands_de.cfg",
         Store + QStringLiteral("PROGRAM FILES (X86)/SH3/commands_de.cfg")},
        {"D:\\Programme\\SH3\\commands_en.cfg",
         Store + QStringLiteral("Programme/SH3/commands_en.cfg")},
        {"C:\\Windows\\Games\\commands_en.cfg",
         Store + QStringLiteral("Windows/Games/commands_en.cfg")},
        {"C:\\Program Files (x86)\\SH3\\..\\SH3\\commands_en.cfg",
         Store + QStringLiteral("Program Files (x86)/SH3/commands_en.cfg")},
        // Not inside one of them.
        {"C:\\Games\\SH3\\commands_en.cfg", {}},
        {"C:\\Program Files (x86) Old\\SH3\\commands_en.cfg", {}},
        {"C:\\Program Files (x86)", {}},
        {"C:\\Program Files\\SH3\\commands_en.cfg", {}},
        {"D:\\Program Files (x86)\\SH3\\commands_en.cfg", {}},
        {"C:\\Users\\Jürgen\\AppData\\Local\\VirtualStore\\Program Files (x86)\\commands_en.cfg",
         {}},
        // No drive: a network share, a relative or a Linux path.
        {"\\\\server\\Program Files (x86)\\commands_en.cfg", {}},
        {"Program Files (x86)\\commands_en.cfg", {}},
        {"/home/me/.wine/drive_c/Program Files (x86)/SH3/commands_en.cfg", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(VirtualStore::copyPath(QString::fromUtf8(c.path), Folders).toStdString(),
                  c.copy.toStdString());
    }
}

TEST(VirtualStore, copyPath_withoutKnownFolders_none)
{
    const QString path = QStringLiteral("C:\\Program Files (x86)\\SH3\\commands_en.cfg");
    EXPECT_TRUE(VirtualStore::copyPath(path, {}).isEmpty());
    EXPECT_TRUE(VirtualStore::copyPath(path, {Folders.protectedFolders, QString()}).isEmpty());
    EXPECT_TRUE(VirtualStore::copyPath(path, {{}, Folders.localAppData}).isEmpty());
    EXPECT_TRUE(VirtualStore::existingCopy(path, Folders).isEmpty());
}

TEST(VirtualStore, noticeLine_namesBothFilesAsWindowsWritesThem)
{
    const QString line =
        VirtualStore::noticeLine(QStringLiteral("C:/Program Files (x86)/SH3/commands_en.cfg"),
                                 Store + QStringLiteral("Program Files (x86)/SH3/commands_en.cfg"));
    EXPECT_FALSE(line.contains(u'\n'));
    EXPECT_TRUE(line.startsWith(QStringLiteral("tolvane: ")));
    EXPECT_TRUE(line.contains(
        QDir::toNativeSeparators(QStringLiteral("C:/Program Files (x86)/SH3/commands_en.cfg"))));
    EXPECT_TRUE(line.contains(QDir::toNativeSeparators(
        Store + QStringLiteral("Program Files (x86)/SH3/commands_en.cfg"))));
}

TEST(SaveCheck, folderProblem_writableFolderLeavesNothing_missingFolderIsNamed)
{
    TestSupport::TempFolder folder;
    const QString file = folder.file(QStringLiteral("commands_en.cfg"));
    TestSupport::writeBytes(file, "Name=A\r\n");
    EXPECT_EQ(SaveCheck::folderProblem(file), QString());
    EXPECT_EQ(
        QDir(folder.folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
        QStringList{QStringLiteral("commands_en.cfg")});

    const QString gone = folder.file(QStringLiteral("gone/commands_en.cfg"));
    EXPECT_FALSE(SaveCheck::folderProblem(gone).isEmpty());
}
