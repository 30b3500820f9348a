// Which rows the owner editor has. The host's data dictionary decides.
#pragma once

#include "platform/database/dataset.h"

#include <optional>
#include <string>
#include <vector>

namespace mv {

struct OwnerGridRow {
    struct Choice {
        platform::Value value;
        std::string text;
    };

    std::string caption;
    // Of the owner dataset; a category's heading has none.
    std::optional<std::size_t> column;
    // Set when the value is picked from a list rather than typed.
    std::optional<std::vector<Choice>> choices;
};

// The datasets are open. A column that the dictionary names and the owner table lacks gets no row, and the host's
// status report names it. Throws when a lookup's table or columns are missing.
std::vector<OwnerGridRow> BuildOwnerGrid(platform::Connection& connection, const platform::Dataset& owners,
                                         platform::Dataset& ownerTypes);

} // namespace mv
