/*
 * Finds the directory for the player's pictures from environment variables and the user-dirs.dirs
 * text, and builds timestamped names in it. picturesFolder tries the sources in turn and hands the
 * file's text to picturesEntry, which parses without touching the disk. An unset, relative or
 * malformed setting counts as absent and the search moves on. No directory is created here.
 */
#include "platform/sdl/pictures_folder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace engine {
namespace fs = std::filesystem;

namespace {

std::string env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

fs::path picturesEntry(const std::string& userDirs, const fs::path& home) {
    std::istringstream lines(userDirs);
    for (std::string line; std::getline(lines, line);) {
        const std::string key = "XDG_PICTURES_DIR=";
        const auto start = line.find_first_not_of(" \t");
        // The key must come right after leading blanks, so a line starting with # is skipped.
        if (start == std::string::npos || line.compare(start, key.size(), key) != 0) continue;
        std::string value = line.substr(start + key.size());
        while (!value.empty() && (value.back() == '\r' || value.back() == ' ')) value.pop_back();
        if (value.size() < 2 || value.front() != '"' || value.back() != '"') continue;
        value = value.substr(1, value.size() - 2);
        if (value.rfind("$HOME", 0) == 0) {
            if (home.empty()) continue;
            // Leading slashes go because joining an absolute path would discard home: "$HOME/Pics"
            // leaves "Pics", and "$HOME/" yields home itself.
            std::string rest = value.substr(5);
            while (!rest.empty() && rest.front() == '/') rest.erase(0, 1);
            return rest.empty() ? home : home / rest;
        }
        if (fs::path(value).is_absolute()) return value;
    }
    return {};
}

fs::path picturesFolder() {
    if (const fs::path dir = env("XDG_PICTURES_DIR"); !dir.empty() && dir.is_absolute()) return dir;
    const fs::path home = env("HOME");
    fs::path config = env("XDG_CONFIG_HOME");
    if (config.empty() || !config.is_absolute()) config = home.empty() ? "" : home / ".config";
    if (!config.empty()) {
        // A file that cannot be opened leaves the text empty, which gives no entry and falls
        // through to the default.
        std::ifstream in(config / "user-dirs.dirs");
        std::stringstream text;
        text << in.rdbuf();
        if (fs::path entry = picturesEntry(text.str(), home); !entry.empty()) return entry;
    }
    return home.empty() ? fs::path("Pictures") : home / "Pictures";
}

fs::path timedPictureName(const fs::path& folder, std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::string stem = std::string("brimmora-") + stamp;
    fs::path name = folder / (stem + ".png");
    std::error_code ec;
    // An error from exists counts as not there, so the loop ends with the current name.
    for (int n = 2; fs::exists(name, ec); ++n)
        name = folder / (stem + "-" + std::to_string(n) + ".png");
    return name;
}

}  // namespace engine
