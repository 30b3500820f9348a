// Which project to check. The dialogs remember what was typed, also when they are cancelled and give nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mv {

struct ProjectChoice {
    std::string AfterPrj; // the drawing after the application
    std::string MetaXml;  // the file with the received values
};

// Each tag has a memory of its own.
struct TfmSelImarUygPrj {
    static std::optional<ProjectChoice> Execute(std::string_view caption, std::int32_t tag);
};

// Asks for the drawing only.
struct TfmSel2Prj {
    static std::optional<ProjectChoice> Execute(std::string_view caption, std::int32_t helpContext);
};

} // namespace mv
