#include "ui/common/displayserver.h"

// Windows always has its desktop; nothing names it.
DisplayServer::Names DisplayServer::fromEnvironment() { return {}; }

bool DisplayServer::reachable(const Names & /*names*/) { return true; }
