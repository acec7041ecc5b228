#pragma once
// The game's own notices (progress that is not saved, a camera that cannot start, where a shared
// picture went) in the run's language: Chinese when the game's language is Chinese, otherwise
// English, as the other toasts.

#include <string>

namespace brimmora {

// The notice whose English text is `english`, in the current language; a notice this table does
// not know stays as it is.
std::string noticeInLanguage(const std::string& english);

}  // namespace brimmora
