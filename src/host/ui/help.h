#pragma once

#include <cstdint>
#include <string_view>

namespace mv::host {

struct HelpTopic {
    std::string_view title;
    std::string_view text;
};

// A context without a topic of its own gets the one about the window.
HelpTopic HelpFor(std::int32_t context);

} // namespace mv::host
