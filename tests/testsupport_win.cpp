#include "testsupport.h"

// Windows' named pipes live outside the file system (\\.\pipe\...): no
// path a user could pick names one.
bool TestSupport::makeFifo(const QString &) { return false; }

bool TestSupport::canRunPoppler() { return false; }
