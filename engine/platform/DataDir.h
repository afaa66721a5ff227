// Where the user's progress lives when --data-dir is not given (the per-user data folder), and
// where the running program itself lies.
#pragma once

#include <string>

namespace engine {
// Creates the folder when missing; empty when there is none to be had.
std::string DefaultDataDir();
// The folder of the running program's file, ending in '/'; empty when the system cannot tell.
std::string ProgramDir();
}  // namespace engine
