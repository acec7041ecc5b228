// The benchmarks run from the build tree: they read the source folder's assets.
#include "platform/asset_folder.h"

namespace {
const bool kAssetsSet = (engine::setAssetFolder(BRIMMORA_ASSET_DIR), true);
}  // namespace
