#pragma once
// Where the game's data and built art are: beside an installed binary
// (<prefix>/bin/hospital finds <prefix>/share/kelvora-hospital/data and .../assets), else in
// the source and build trees it was built from.
#include <string>

std::string gameDataDir();
std::string gameAssetsDir();
