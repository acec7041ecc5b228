#pragma once
// Clips the UI below its object to its rectangle: what lies outside is neither drawn nor hit by
// the pointer (a scroll view's viewport).

#include "platform/component.h"

namespace engine {

class RectMask : public Component {};

}  // namespace engine
