#pragma once
// Wires a button's clicks to a component, the one way every button of the game is wired: the
// action runs on each click while the component lives, and a click after it is destroyed does
// nothing (a button may outlive the component it calls).

#include <functional>
#include <type_traits>
#include <utility>

#include "platform/handle.h"
#include "platform/ui/button.h"

namespace engine {

// On each click while `owner` lives, calls `action` with it: an operation of the owner
// (`&Owner::press`) or a callable taking the owner.
template <class T, class Action>
requires std::is_invocable_v<Action&, T&>
void onClick(Button& button, T& owner, Action action) {
    Handle<T> handle(&owner);
    button.onClick.subscribe([handle, action = std::move(action)]() mutable {
        if (T* target = handle.get()) std::invoke(action, *target);
    });
}

}  // namespace engine
