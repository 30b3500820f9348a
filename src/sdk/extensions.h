// What the host and its libraries offer beyond their base interfaces is asked for by the id of each extension, and
// the module works without it.
#pragma once

#include <cstdlib>

namespace mv {

// Set, it makes the host and the utility library refuse the ids of their extensions, as a host that has only the
// base interfaces does, so that the module can be tried against one.
inline constexpr char kWithoutExtensionsVariable[] = "MV_WITHOUT_EXTENSIONS";

inline bool ExtensionsWithheld()
{
    return std::getenv(kWithoutExtensionsVariable) != nullptr;
}

} // namespace mv
