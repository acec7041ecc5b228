#pragma once
// Where a paragraph may break onto a new line. Latin, Cyrillic and other alphabetic words break
// only at spaces, never inside a word; Chinese and Japanese text breaks between any two of its
// characters and beside an alphabetic word, except that no line starts with closing punctuation
// ("?", "!", "。", "，", "）" ...) and none ends with opening punctuation ("（", "「" ...).

#include <cstddef>
#include <string_view>
#include <vector>

namespace engine {

// The byte offsets, in increasing order, at which a new line may start (never 0, never the end);
// the spaces before such an offset belong to neither line.
std::vector<std::size_t> lineBreaks(std::string_view paragraph);

}  // namespace engine
