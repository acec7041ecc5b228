#pragma once
// A picture that worlds are drawn into without a window: SDL's software renderer on the
// offscreen video driver. Screenshots and the drawing benchmark use it; one at a time.

#include "platform/sdl/layer.h"

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class World;

class SdlOffscreen {
  public:
    // Starts SDL video on the offscreen driver and makes a picture of the size; check ok().
    SdlOffscreen(int width, int height);
    ~SdlOffscreen();
    SdlOffscreen(const SdlOffscreen&) = delete;
    SdlOffscreen& operator=(const SdlOffscreen&) = delete;

    // Whether the picture and its renderer exist (the reason is logged when not).
    bool ok() const;
    // Draws one frame of the world as it stands into the picture.
    void draw(World& world);
    // What the drawn frames lacked: the sprites that could not be loaded (drawn as
    // placeholders) and a missing font (texts left out). Empty when the picture is whole.
    std::string missingAssets() const;
    // Writes the picture: PNG, or BMP for a ".bmp" name (which a check reads without a decoder).
    // False (logged) on failure.
    bool save(const std::filesystem::path& file) const;

  private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace engine
