// The built program in a private X server, driven with xdotool the way a
// person uses it; the files it writes are compared afterwards.

#include "e2eharness.h"

namespace {

TEST_F(E2E, clearFirstKeymapSaveAndExit_writesFileBackupAndSettings)
{
    start();
    clickMain(40, 88 + 7);                 // first command
    clickMain(569 + 8 + 10, 96 + 24 + 12); // "Map 1"
    clickMain(16 + 100, 35 + 12);          // Clear Current Key Map
    answer(QStringLiteral("Clear Selected Key Map"), QStringLiteral("y"));
    click(main.x + 20, main.y + 10); // File
    click(main.x + 40, main.y + 52); // Save
    answer(QStringLiteral("File Save"), QStringLiteral("Return"));
    clickMain(602 + 46, 552 + 11); // Exit
    expectExitedCleanly();

    EXPECT_EQ(TestSupport::readBytes(folder.filePath("commands_en.bak")), original);
    EXPECT_EQ(TestSupport::readBytes(commandPath()), expectedSave(firstCommandLosesMap1));
    EXPECT_EQ(TestSupport::readBytes(folder.filePath("Tolvane.cfg")),
              TestSupport::crlf({"1.3", commandPath(), "0", "True", ""}));
    EXPECT_TRUE(QFile::exists(folder.filePath("FormColors.cfg")));
}

TEST_F(E2E, typedKeyInKeySelectorAcceptedAndSavedOnExit)
{
    start();
    editFirstCommandWithTypedK();
    clickMain(602 + 46, 552 + 11); // Exit
    answer(QStringLiteral("Save before Exit"), QStringLiteral("y"));
    answer(QStringLiteral("File Save"), QStringLiteral("Return"));
    expectExitedCleanly();

    EXPECT_EQ(TestSupport::readBytes(commandPath()), expectedSave(firstCommandHasTypedK));
    EXPECT_EQ(TestSupport::readBytes(folder.filePath("commands_en.bak")), original);
}

} // namespace
