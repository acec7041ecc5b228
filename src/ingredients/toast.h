#pragma once
// The ingredient code's way to a long toast.

#include <string>

namespace brimmora {

void showLongToast(const std::string& text);

}  // namespace brimmora
