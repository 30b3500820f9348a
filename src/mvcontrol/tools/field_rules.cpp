/*
 * Builds the checks that dialogs run on their fields: each function returns a callable that gives
 * a complaint, or nothing when the value passes. The complaint is worded once, when the rule is
 * built, and the callable owns it, so the caption need not outlive the call.
 */
#include "mvcontrol/tools/field_rules.h"

#include "mvcontrol/lib/text.h"
#include "mvcontrol/resources/strings.h"

namespace mv::rules {

namespace {

constexpr double kLargestScale = 1e9;
constexpr int kHighestText = 1000;

// The complaint when `holds` is false.
NumberRule Number(std::string complaint, bool (*holds)(double))
{
    return [complaint = std::move(complaint), holds](double value) {
        return holds(value) ? std::nullopt : std::optional(complaint);
    };
}

} // namespace

NumberRule NotNegative(std::string caption)
{
    return Number(strings::kNotNegative(caption), [](double value) { return value >= 0; });
}

NumberRule Positive(std::string caption)
{
    return Number(strings::kNotPositive(caption), [](double value) { return value > 0; });
}

NumberRule Scale(std::string caption)
{
    return Number(strings::kScaleOutOfRange(caption),
                  [](double value) { return value >= 1 && value <= kLargestScale; });
}

NumberRule TextHeight(std::string caption)
{
    // The upper limit is tested first and the rest left to Positive: 1000 passes, 1000.5 is too
    // high, and 0 gets Positive's complaint.
    return [positive = Positive(caption), tooHigh = strings::kTooHigh(caption, kHighestText)](double value) {
        return value <= kHighestText ? positive(value) : std::optional(tooHigh);
    };
}

TextRule LayerName(std::string caption)
{
    return [complaint = strings::kNoLayerName(caption)](const ShortText& name) {
        // A name of nothing but blanks counts as none.
        return Trimmed(name.Bytes()).empty() ? std::optional(complaint) : std::nullopt;
    };
}

} // namespace mv::rules
