/*
 * Asks SDL for each folder, copies the path into a std::string and frees SDL's buffer; a null
 * result becomes an empty string.
 */
#include "engine/platform/DataDir.h"

#include <SDL.h>

namespace engine {

std::string DefaultDataDir() {
    char* p = SDL_GetPrefPath("TightLines", "TightLines");
    if (!p) return {};
    std::string dir(p);
    SDL_free(p);
    return dir;
}

std::string ProgramDir() {
    char* p = SDL_GetBasePath();
    if (!p) return {};
    std::string dir(p);
    SDL_free(p);
    return dir;
}

}  // namespace engine
