#pragma once
// A small wrapper of integer keys of the key-value store.

#include <string>

#include "platform/component.h"
#include "platform/handle.h"

namespace brimmora {

class Gamedate : public engine::Component {
  public:
    static engine::Handle<Gamedate> inst;

    // Stores `value` under `name`.
    void SetInt(const std::string& name, int value);
    // The integer stored under `name`, or 2 when the key is absent.
    int getInt(const std::string& name) const;

  protected:
    void awake() override { inst = this; }
};

}  // namespace brimmora
