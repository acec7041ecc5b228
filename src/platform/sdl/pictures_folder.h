#pragma once
// Where a desktop build puts the pictures it makes for the player, following the XDG user
// directories: $XDG_PICTURES_DIR (absolute), else the XDG_PICTURES_DIR line of user-dirs.dirs
// (under $XDG_CONFIG_HOME, else ~/.config), else ~/Pictures; its names are timed:
//   picturesFolder() / "Brimmora" / "brimmora-20270103-171500.png"

#include "platform/sdl/layer.h"

#include <ctime>
#include <filesystem>
#include <string>

namespace engine {

std::filesystem::path picturesFolder();
// The XDG_PICTURES_DIR entry of a user-dirs.dirs text ("$HOME/..." or absolute), with $HOME
// replaced by `home`; empty when it has none.
std::filesystem::path picturesEntry(const std::string& userDirs, const std::filesystem::path& home);
// "brimmora-YYYYMMDD-HHMMSS.png" of a local time in `folder`, or, when that file is there,
// the same with "-2", "-3", ... before ".png".
std::filesystem::path timedPictureName(const std::filesystem::path& folder, std::time_t when);

}  // namespace engine
