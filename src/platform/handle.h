#pragma once
// Weak handles: how code refers to scene objects and components it does not own.
// A handle reads as none once its target is destroyed, so it never dangles.

#include <memory>

namespace engine {

// Base of everything a handle can point at: owns the token whose expiry marks destruction.
class Tracked {
  public:
    Tracked() : alive_(std::make_shared<char>(0)) {}
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() = default;

    // True until the engine destroys this (at the end of the frame that asked for it).
    bool alive() const { return alive_ != nullptr; }

  protected:
    // Called by the engine when the target is really destroyed; every handle then reads none.
    void expire() { alive_.reset(); }

  private:
    template <class T>
    friend class Handle;
    std::shared_ptr<char> alive_;
};

template <class T>
class Handle {
  public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : target_(target) {
        if (target) token_ = static_cast<const Tracked*>(target)->alive_;
    }
    Handle(T& target) : Handle(&target) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other) : Handle(other.get()) {}

    // The target, or nullptr once it is destroyed (or for an empty handle).
    T* get() const { return token_.expired() ? nullptr : target_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Handle& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }
    void reset() { *this = Handle(); }

  private:
    T* target_ = nullptr;
    std::weak_ptr<char> token_;
};

}  // namespace engine
