#include "ui/main/filechecks.h"

#include "model/savecheck.h"

// A folder refuses a save through its permissions alone; nothing here
// restarts the program with other rights.
FileChecks::Platform FileChecks::systemPlatform()
{
    Platform platform;
    platform.folderProblem = SaveCheck::folderProblem;
    platform.virtualStore = VirtualStore::fromSystem();
    return platform;
}
