#pragma once

#include "mvcontrol/resources/strings.h"
#include "platform/library.h"

#include <string_view>

namespace mv {

// A library without which the module does not start. A wrapper resolves its exports in its constructor, and
// whatever it holds of the library is released before the library is unloaded.
class TDLL {
public:
    // Throws the message for the user when the library cannot be loaded.
    explicit TDLL(std::string_view path);

protected:
    template <class Function> Function& Export(const char* name) const
    {
        Function* const function = library_.Find<Function>(name);
        if (!function)
            throw Error(strings::kExportMissing(path_, name));
        return *function;
    }

private:
    std::string path_;
    platform::Library library_;
};

} // namespace mv
