#pragma once
// What a world's audio and host services start with until a backend sets its own. The program
// that makes the world fills these in before it runs (the headless app: recording outputs that
// tests read); the engine itself knows no backend, so left empty a world plays no sound and has
// no host attached.

#include <functional>
#include <memory>

namespace engine {

class AudioOutput;
class HostActivity;

struct BackendDefaults {
    std::function<std::unique_ptr<AudioOutput>()> audioOutput;
    std::function<std::unique_ptr<HostActivity>()> hostActivity;
};

}  // namespace engine
