// What the host and its libraries offer beyond their base interfaces is asked for by the id of each extension, and
// the module works without it.
#pragma once

#include "sdk/ref.h"

#include <cstdlib>

namespace mv {

// Set, it makes the host and the utility library refuse the ids of their extensions, as a host that has only the
// base interfaces does, so that the module can be tried against one.
inline constexpr char kWithoutExtensionsVariable[] = "MV_WITHOUT_EXTENSIONS";

inline bool ExtensionsWithheld()
{
    return std::getenv(kWithoutExtensionsVariable) != nullptr;
}

// Implements the interfaces and the extension after them, which it refuses while extensions are withheld.
template <class Extension, class... Interfaces>
class ImplementsWithExtension : public Implements<Interfaces..., Extension> {
public:
    Status QueryInterface(const Guid& id, void*& object) noexcept override
    {
        if (id == Extension::kId && ExtensionsWithheld()) {
            object = nullptr;
            return Status::NoInterface();
        }
        return Implements<Interfaces..., Extension>::QueryInterface(id, object);
    }
};

} // namespace mv
