#pragma once
// An engine system: a per-world service that takes part in the frame at fixed points
// (physics stepping, value animations, pointer routing). See World::frame for the order.

namespace engine {

class World;

class System {
  public:
    virtual ~System() = default;
    // At the start of a frame, after the input is set and host messages are delivered.
    virtual void beginFrame(World&) {}
    // In each physics tick, after every component's fixedUpdate.
    virtual void fixedStep(World&, float) {}
    // After the frame ticks and the timed sequences.
    virtual void lateFrame(World&, float) {}
    // After the deferred destroys of the frame, before a scene switch.
    virtual void endFrame(World&) {}
};

}  // namespace engine
