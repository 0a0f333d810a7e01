// Undo in the built program: a change undone with Ctrl+Z leaves nothing to
// save, and Ctrl+Y brings it back. Driven through a private X server with
// real key events, as a person would; the saved file is compared afterwards.

#include "e2eharness.h"

namespace {

using UndoE2E = E2E;

TEST_F(UndoE2E, changeUndoneWithCtrlZ_savesTheFileAsAPlainSaveWouldAndExitAsksNothing)
{
    start();
    editFirstCommandWithTypedK();
    // Xvfb runs no window manager to hand the keyboard back to the main
    // window when the dialog closes; a click on the same command does.
    clickMain(40, 88 + 7);
    keys({QStringLiteral("ctrl+z")});
    click(main.x + 20, main.y + 10); // File
    click(main.x + 40, main.y + 52); // Save
    answer(QStringLiteral("File Save"), QStringLiteral("Return"));
    clickMain(602 + 46, 552 + 11); // Exit: nothing to ask
    expectExitedCleanly();

    EXPECT_EQ(TestSupport::readBytes(commandPath()), expectedSave([](CommandTable &) {}));
    EXPECT_EQ(TestSupport::readBytes(folder.filePath("commands_en.bak")), original);
}

TEST_F(UndoE2E, undoThenRedoWithCtrlY_bringsTheChangeBackForTheExitQuestion)
{
    start();
    editFirstCommandWithTypedK();
    clickMain(40, 88 + 7);
    keys({QStringLiteral("ctrl+z"), QStringLiteral("ctrl+y")});
    clickMain(602 + 46, 552 + 11); // Exit
    answer(QStringLiteral("Save before Exit"), QStringLiteral("y"));
    answer(QStringLiteral("File Save"), QStringLiteral("Return"));
    expectExitedCleanly();

    EXPECT_EQ(TestSupport::readBytes(commandPath()), expectedSave(firstCommandHasTypedK));
}

} // namespace
