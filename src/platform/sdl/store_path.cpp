/*
 * Picks the store's path from the environment, treating empty variables as unset. It only builds
 * the path and creates no directories.
 */
#include "platform/sdl/store_path.h"

#include <cstdlib>

namespace engine {
namespace fs = std::filesystem;

fs::path desktopStorePath() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && *dataHome && fs::path(dataHome).is_absolute())
        return fs::path(dataHome) / "brimmora" / "store.sqlite";
    const char* home = std::getenv("HOME");
    if (home && *home) return fs::path(home) / ".local" / "share" / "brimmora" / "store.sqlite";
    return fs::path(".") / "brimmora-store.sqlite";
}

}  // namespace engine
