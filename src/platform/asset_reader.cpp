#include "platform/asset_reader.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/asset_folder.h"
#include "platform/log.h"

namespace engine {
namespace {

AssetReader& reader() {
    static AssetReader current;
    return current;
}

// A file of the asset folder is read only when it is a regular file (a symbolic link is
// followed) of at most kMaxAssetBytes: a FIFO or a device would block the reader or never end,
// and no asset comes near the limit. A missing file is left to the caller to report.
std::optional<std::string> readAssetFile(const std::filesystem::path& file) {
    std::error_code error;
    const auto status = std::filesystem::status(file, error);
    if (!std::filesystem::exists(status)) return std::nullopt;
    if (!std::filesystem::is_regular_file(status)) {
        Log::error("asset " + file.string() + " is not a regular file; not read");
        return std::nullopt;
    }
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error || size > kMaxAssetBytes) {
        Log::error("asset " + file.string() + " is " +
                   (error ? "of unknown size" : std::to_string(size) + " bytes") + ", over the " +
                   std::to_string(kMaxAssetBytes >> 20) + " MiB an asset may have; not read");
        return std::nullopt;
    }
    return readWholeFile(file);
}

}  // namespace

std::optional<std::string> readWholeFile(const std::filesystem::path& file) {
    // Binary mode keeps the bytes unchanged, which sound files need.
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return std::nullopt;
    return text;
}

std::optional<std::string> readAsset(const std::filesystem::path& path) {
    if (const AssetReader& r = reader()) return r(path);
    return readAssetFile(assetFolder() / path);
}

std::string assetLocation(const std::filesystem::path& path) {
    if (reader()) return "asset " + path.string();
    return (assetFolder() / path).string();
}

void setAssetReader(AssetReader r) {
    reader() = std::move(r);
}

}  // namespace engine
