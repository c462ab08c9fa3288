#pragma once
// Text from outside (a script's word, a key of a stored record) quoted in a message: at most a
// short prefix, in double quotes, every byte that is not printable ASCII written as \xNN, and
// "..." after the quotes when the text was longer. A message never carries a huge or
// invisible word whole.
#include <cstddef>
#include <string>
#include <string_view>

namespace platform::debug {

std::string quoted(std::string_view text, std::size_t most = 24);

}  // namespace platform::debug
