#pragma once
// A message the desktop shows before (or instead of) the game's window: a dialog box where a
// display is available, nothing more where none is.

#include "platform/sdl/layer.h"

#include <string>

namespace engine {

// Shows `text` in an error box titled "Brimmora"; false when no box could be shown.
bool showSdlErrorBox(const std::string& text);

}  // namespace engine
