#pragma once
// A picture the game drew (drawing commands at their own size) made into a PNG file with SDL's
// software renderer, without a window: the same drawing as a frame's, at the picture's size.
// Shared pictures go through it on the desktop and in the browser.

#include "platform/sdl/layer.h"

#include <filesystem>

#include "platform/host/picture_share.h"

namespace engine {

class DrawData;
class World;

// Draws `picture` and writes it as PNG. False (logged) on failure. The world gives the camera
// pictures that "camera:" textures show.
bool sdlSavePicture(World& world, const DrawData& picture, const std::filesystem::path& png);

// The desktop's share: the PNG saved in the pictures folder (pictures_folder.h) under
// Brimmora/brimmora-YYYYMMDD-HHMMSS.png, and a toast naming where it went.
PictureShare sdlPictureFileShare(World& world);

}  // namespace engine
