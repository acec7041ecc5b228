/*
 * Finds the folder the assets are read from and keeps the one in use. findAssetFolder only returns
 * its result; setAssetFolder must be called for it to take effect.
 */
#include "platform/asset_folder.h"

#include <system_error>
#include <vector>

namespace engine {

namespace {

std::filesystem::path& folder() {
    static std::filesystem::path current = "assets";
    return current;
}

}  // namespace

const std::filesystem::path& assetFolder() {
    return folder();
}

void setAssetFolder(std::filesystem::path f) {
    folder() = std::move(f);
}

bool isAssetFolder(const std::filesystem::path& f) {
    std::error_code ec;
    // The error_code form turns a failed check into false instead of an exception.
    return !f.empty() && std::filesystem::is_regular_file(f / "drinks.json", ec);
}

std::optional<std::filesystem::path> findAssetFolder(const AssetSearch& s, std::string& error) {
    // Handles an explicit choice: a folder without drinks.json ends the search, so a mistyped path
    // is not hidden by a folder found later.
    auto named = [&](const std::filesystem::path& f,
                     const std::string& by) -> std::optional<std::filesystem::path> {
        if (isAssetFolder(f)) return f;
        error = by + " names " + f.string() + ", which holds no game assets (no drinks.json)";
        return std::nullopt;
    };
    if (!s.option.empty()) return named(s.option, "--assets");
    // A variable set to nothing counts as unset.
    if (const char* env = s.getenv ? s.getenv("BRIMMORA_ASSETS") : nullptr; env && *env)
        return named(env, "BRIMMORA_ASSETS");

    std::vector<std::filesystem::path> beside;
    if (!s.executable.empty()) {
        const std::filesystem::path bin = s.executable.parent_path();
        // For /opt/game/bin and ../share/assets this gives /opt/game/share/assets; the dots are
        // resolved as text, without following links.
        if (!s.installed.empty()) beside.push_back((bin / s.installed).lexically_normal());
        beside.push_back(bin / "assets");
    }
    for (const auto& f : beside)
        if (isAssetFolder(f)) return f;
    error = "no game assets found";
    // With the program's path unknown there are no folders to list.
    if (!beside.empty()) {
        error += " (looked in";
        for (const auto& f : beside) error += " " + f.string();
        error += "); set BRIMMORA_ASSETS or pass --assets DIR";
    }
    return std::nullopt;
}

std::filesystem::path runningExecutable() {
    std::error_code ec;
    auto p = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : p;
}

}  // namespace engine
