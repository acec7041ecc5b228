#include "platform/asset_reader.h"

#include <fstream>
#include <iterator>

#include "platform/asset_folder.h"

namespace engine {
namespace {

AssetReader& reader() {
    static AssetReader current;
    return current;
}

}  // namespace

std::optional<std::string> readWholeFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return std::nullopt;
    return text;
}

std::optional<std::string> readAsset(const std::filesystem::path& path) {
    if (const AssetReader& r = reader()) return r(path);
    return readWholeFile(assetFolder() / path);
}

std::string assetLocation(const std::filesystem::path& path) {
    if (reader()) return "asset " + path.string();
    return (assetFolder() / path).string();
}

void setAssetReader(AssetReader r) {
    reader() = std::move(r);
}

}  // namespace engine
