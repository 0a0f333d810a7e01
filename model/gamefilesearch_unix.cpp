#include "model/gamefilesearch.h"

namespace GameFileSearch {

// Steam, Wine and the launchers are found from the home folder alone.
void addSystemFolders(Environment &) {}

} // namespace GameFileSearch
