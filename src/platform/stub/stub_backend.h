#pragma once
// The smallest backend: every part of the backend contract (platform/backend.h) filled with one
// that does nothing. It shows what a new platform writes first, and it builds with the rest, so
// a change to the contract that a backend must follow fails here too. No program links it.

#include "platform/stub/layer.h"

#include <filesystem>

namespace engine {

class World;

struct StubBackendSettings {
    std::filesystem::path assets = "assets";
    // Empty: the store lives in memory.
    std::filesystem::path storeFile;
    int screenWidth = 1080;
    int screenHeight = 1920;
};

class StubBackend {
  public:
    // Wires every part into the world; call before the world starts.
    StubBackend(World& world, const StubBackendSettings& settings = {});

    // One frame: input in, the world's frame, its drawing out (to nowhere).
    void frame(float seconds);

  private:
    World& world_;
};

}  // namespace engine
