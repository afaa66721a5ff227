// Where the user's progress lives when --data-dir is not given: the per-user data folder.
#pragma once

#include <string>

namespace engine {
// Creates the folder when missing; empty when there is none to be had.
std::string DefaultDataDir();
}  // namespace engine
