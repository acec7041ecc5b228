#pragma once
// The platform's share of a picture the game drew for the player (a decorated drink): the
// desktop saves it as a PNG in the pictures folder, the browser hands the PNG to the Web Share
// API or downloads it. A backend gives one to the stand-in native support:
//   StandInNative::of(world).setPictureShare(sdlPictureFileShare(world));

#include <functional>
#include <string>

namespace engine {

class DrawData;

struct PictureShareResult {
    bool shared = false;  // the picture went out (saved, offered to a share sheet, downloaded)
    std::string png;      // the file written, where the platform keeps one
    int width = 0, height = 0;
    // What the player is told (a toast), or nothing: a notice in English, which the stand-in
    // words in the game's language, then a detail as it is (where the file went).
    std::string message, detail;
};

// Draws `picture` at its own size and shares it under `title`.
using PictureShare =
    std::function<PictureShareResult(const DrawData& picture, const std::string& title)>;

}  // namespace engine
