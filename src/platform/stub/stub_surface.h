#pragma once
// The stub backend's screen: a picture in memory that each frame's drawing commands are filled
// into with the core's span fill. Pictures and texts come from the backend's decoder and text
// rasteriser; what they cannot make is drawn as the command's stand-in (a placeholder quad, a
// tinted quad or disc) or left out (a text).

#include "platform/stub/layer.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/backend.h"

namespace engine {

class DrawData;

class StubSurface {
  public:
    // Makes a picture for a sprite drawn about `width` pixels wide; none when it cannot.
    using PictureSource = std::function<std::optional<BackendPicture>(const std::string&, int)>;

    StubSurface(int width, int height);

    void draw(const DrawData& frame, const PictureSource& pictures);
    int width() const { return width_; }
    int height() const { return height_; }
    // RGBA pixels, rows from the top.
    const std::vector<std::uint32_t>& pixels() const { return pixels_; }
    // The number of different colours in the picture (a drawn scene has many).
    std::size_t colours() const;

  private:
    int width_, height_;
    std::vector<std::uint32_t> pixels_;
    // The sprites' pictures by (name, width), premultiplied with their border; none when missing.
    std::map<std::pair<std::string, int>, std::optional<std::vector<std::uint32_t>>> sprites_;
    std::map<std::pair<std::string, int>, std::pair<int, int>> spriteSizes_;
};

}  // namespace engine
