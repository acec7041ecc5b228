#pragma once
// Where a desktop build keeps the game's progress, following the XDG base directory rules:
// $XDG_DATA_HOME/brimmora/store.sqlite (an absolute XDG_DATA_HOME only), else
// $HOME/.local/share/brimmora/store.sqlite, else ./brimmora-store.sqlite.

#include "platform/sdl/layer.h"

#include <filesystem>

namespace engine {

std::filesystem::path desktopStorePath();

}  // namespace engine
