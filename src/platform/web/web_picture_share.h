#pragma once
// The browser's share of a picture the game drew: the PNG handed to the Web Share API as a file
// where the browser can share files (navigator.canShare({files})), else downloaded as
// brimmora-YYYYMMDD-HHMMSS.png.

#include "platform/web/layer.h"

#include "platform/host/picture_share.h"

namespace engine {

class World;

PictureShare webPictureShare(World& world);

}  // namespace engine
