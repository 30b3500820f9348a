#pragma once

#include "mvcontrol/appcheck/checks/comparison.h"
#include "mvcontrol/appcheck/forms/help.h"
#include "mvcontrol/resources/strings.h"

#include <optional>

namespace mv {

struct RegisterOptions {
    bool Register = false;
    bool Clear = false; // the project's earlier records first
};

// Shows received against computed values, and offers to register the application.
struct ComparisonForm {
    const char* name;
    TableText title;
    int width;
    int typeColumnWidth;
    TableText registerCaption;
    std::int32_t helpContext;

    // Nothing when the user cancels. With shortfalls the register box is clear, and without anything counted
    // there is nothing to register. With `registrationOff`, why the application cannot be registered, the box is
    // off and says so.
    std::optional<RegisterOptions> Execute(const TXMLObject& received, const TXMLObject& computed,
                                           const Shortfalls& shortfalls = {}, bool anythingCounted = true,
                                           const std::string& registrationOff = {}) const;
};

inline constexpr ComparisonForm TfmKontFunc_Imar{
    "fmKontFunc_Imar", strings::kImarFormTitle, 586, 250, strings::kImarRegister, kImarHelp};
inline constexpr ComparisonForm TfmKontFunc_Toplu{
    "fmKontFunc_Toplu", strings::kTopluCaption, 637, 300, strings::kTopluRegister, kTopluHelp};

} // namespace mv
