// The checks' topics in the host's help.
#pragma once

#include <cstdint>

namespace mv {

inline constexpr char kResultHelpFile[] = "ROLVEX";

inline constexpr std::int32_t kImarHelp = 36;
inline constexpr std::int32_t kTopluHelp = 37;
inline constexpr std::int32_t kKamuHelp = 38;

} // namespace mv
