#include "model/virtualstore.h"

// Only Windows redirects a program's writes.
VirtualStore::Folders VirtualStore::fromSystem() { return {}; }
