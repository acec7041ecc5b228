#pragma once
// An ordered event: raising it calls the handlers in the order they subscribed.

#include <functional>
#include <utility>
#include <vector>

#include "platform/guarded.h"

namespace engine {

template <class... Args>
class Event {
  public:
    using Handler = std::function<void(Args...)>;
    using Id = int;

    Id subscribe(Handler handler) {
        handlers_.push_back({nextId_, std::move(handler)});
        return nextId_++;
    }
    void unsubscribe(Id id) {
        std::erase_if(handlers_, [id](const auto& entry) { return entry.first == id; });
    }
    void clear() { handlers_.clear(); }
    std::size_t size() const { return handlers_.size(); }

    // Handlers added or removed while raising take effect from the next raise.
    void raise(Args... args) const {
        auto snapshot = handlers_;
        for (auto& [id, handler] : snapshot) handler(args...);
    }
    // As raise, but a handler that throws does not stop the later ones: onError gets the
    // exception's message and raising goes on.
    template <class OnError>
    void raiseCatching(OnError&& onError, Args... args) const {
        auto snapshot = handlers_;
        for (auto& entry : snapshot) runGuarded([&] { entry.second(args...); }, onError);
    }

  private:
    std::vector<std::pair<Id, Handler>> handlers_;
    Id nextId_ = 1;
};

}  // namespace engine
