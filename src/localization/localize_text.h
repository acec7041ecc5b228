#pragma once
// Replaces the UI text on its object with a Russian text when the device language is Russian
// (checked once, when created).

#include <string>

#include "platform/component.h"

namespace brimmora {

class LocalizeText : public engine::Component {
  public:
    LocalizeText() = default;
    explicit LocalizeText(std::string russian) : text_ru(std::move(russian)) {}

    std::string text_ru;

  protected:
    void awake() override;
};

}  // namespace brimmora
