#pragma once
// A sprite: a picture by name (assets/sprites/<name>.svg) with its size in world units and its
// pivot. Sprites are shared values; a renderer or image holds one, or none.

#include <memory>
#include <string>

#include "platform/math.h"

namespace engine {

struct SpriteData {
    std::string name;
    // Size in world units when drawn by a sprite renderer at scale 1 (and its aspect for the UI).
    Vec2 size{1, 1};
    // Pivot within the picture, (0, 0) bottom left to (1, 1) top right.
    Vec2 pivot{0.5f, 0.5f};
};

using Sprite = std::shared_ptr<const SpriteData>;

inline Sprite makeSprite(std::string name, Vec2 size = {1, 1}, Vec2 pivot = {0.5f, 0.5f}) {
    return std::make_shared<const SpriteData>(SpriteData{std::move(name), size, pivot});
}

}  // namespace engine
