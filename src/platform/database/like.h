#pragma once

#include <string_view>

namespace mv::platform {

// SQL's LIKE, with letter case folded by the Turkish rules: "ı" is the small "I" and "i" the small "İ".
bool IsLike(std::string_view text, std::string_view pattern);

} // namespace mv::platform
