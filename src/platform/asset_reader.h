#pragma once
// The one way game code reads an asset: by its path inside the asset folder ("drinks.json",
// "sprites/coin.svg"). On the desktop and under the tests it is a file of assetFolder(); a
// packaged platform (an APK's assets, a browser's packed file system) installs its own reader.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace engine {

// The largest asset file read; a bigger one, or one that is not a regular file (a FIFO, a
// device, a folder, or a link to one), is refused with a log line naming it.
constexpr std::uintmax_t kMaxAssetBytes = std::uintmax_t{64} << 20;

// The whole asset, or none when it cannot be read. The caller logs what it misses.
std::optional<std::string> readAsset(const std::filesystem::path& path);

// Reads an asset by its path inside the asset folder.
using AssetReader = std::function<std::optional<std::string>(const std::filesystem::path&)>;
// Replaces the reader every later readAsset uses; an empty one restores the file reader.
void setAssetReader(AssetReader reader);

// Where an asset is read from, for messages: its file while the file reader reads the asset
// folder, else its path inside the installed reader's assets.
std::string assetLocation(const std::filesystem::path& path);

// A whole file of the file system (settings and replay files the user names), or none.
std::optional<std::string> readWholeFile(const std::filesystem::path& file);

}  // namespace engine
