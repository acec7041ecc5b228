#pragma once
// Where the game's assets (sprites, sounds, catalogue data) are read from.
//
// The executable finds them relative to itself, so a moved or installed copy still finds its own:
// an explicit folder (the --assets option) comes first, then $BRIMMORA_ASSETS, then the folders a
// program at `exe` may have beside it: <bin>/<installed> (the installed layout, e.g.
// ../share/brimmora/assets), then <bin>/assets (the build tree links the source folder there).
// A folder counts when it holds the catalogue file drinks.json.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace engine {

// The asset folder in use; "assets" (relative to the working directory) until one is set.
const std::filesystem::path& assetFolder();
// Sets the folder every later asset read uses.
void setAssetFolder(std::filesystem::path folder);

// True when the folder holds the game's assets.
bool isAssetFolder(const std::filesystem::path& folder);

struct AssetSearch {
    std::filesystem::path option;      // --assets; empty when not given
    std::filesystem::path executable;  // the running program; empty when unknown
    std::filesystem::path installed;   // the installed folder relative to the program's folder
    std::function<const char*(const char*)> getenv = [](const char* name) {
        return std::getenv(name);
    };
};

// The first folder of the search order above that holds the assets. An option or variable that
// names a folder without them is an error (set in `error`), not a reason to look further. None
// with `error` set when nothing is found.
std::optional<std::filesystem::path> findAssetFolder(const AssetSearch& search, std::string& error);

// The running program's own path (from /proc/self/exe); empty when the system does not say.
std::filesystem::path runningExecutable();

}  // namespace engine
