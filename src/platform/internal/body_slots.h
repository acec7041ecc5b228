#pragma once
// Slot table behind BodyId: dense indices reused last-freed-first, each reuse bumping the
// slot's generation so handles to the old occupant go stale. Every handle carries the table's
// world tag, and a handle with another tag is foreign: it finds nothing.

#include "platform/internal/layer.h"

#include <cstdint>
#include <vector>

#include "platform/physics/body.h"

namespace engine {

template <class T>
class BodySlots {
  public:
    // `world` tags the handles this table issues; 0 is kept for no world.
    explicit BodySlots(std::uint32_t world) : world_(world) {}

    // Stores the value in a free slot (or a new one) and returns its handle.
    BodyId insert(T value) {
        std::uint32_t index;
        if (!free_.empty()) {
            index = free_.back();
            free_.pop_back();
        } else {
            index = static_cast<std::uint32_t>(slots_.size());
            slots_.push_back({});
        }
        Slot& slot = slots_[index];
        slot.value = value;
        slot.live = true;
        ++live_;
        return {index, slot.generation, world_};
    }

    // The value behind a live handle, or null for a null, stale or foreign handle.
    T* find(BodyId id) {
        if (id.world != world_ || id.index >= slots_.size()) return nullptr;
        Slot& slot = slots_[id.index];
        return slot.live && slot.generation == id.generation ? &slot.value : nullptr;
    }
    const T* find(BodyId id) const { return const_cast<BodySlots*>(this)->find(id); }

    // Frees the slot of a live handle; returns false (and does nothing) for any other handle.
    bool erase(BodyId id) {
        if (!find(id)) return false;
        Slot& slot = slots_[id.index];
        slot.live = false;
        slot.value = T{};
        // Generation 0 marks the null handle, so wrapping skips it.
        if (++slot.generation == 0) slot.generation = 1;
        free_.push_back(id.index);
        --live_;
        return true;
    }

    std::size_t size() const { return live_; }

  private:
    struct Slot {
        T value{};
        std::uint32_t generation = 1;
        bool live = false;
    };
    std::uint32_t world_;
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> free_;
    std::size_t live_ = 0;
};

}  // namespace engine
