// The key under which a form's settings are kept, and the file in which its values are kept for a replay.
#pragma once

#include "mvcontrol/lib/profile_file.h"
#include "sdk/short_string.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace mv {

inline constexpr char kValuesFileExtension[] = "mvfrmp";

struct FormIdentity {
    std::string name;
    std::string caption;

    // Other programs compute this too, to find a form's settings.
    std::string GetFormKey() const;
    std::string DefaultValuesFileName() const;
    // Its first mask shows this form's files only.
    std::string ValuesFileFilter() const;
};

struct ControlValue {
    std::string control;
    ShortText text;
};

// Other sections of the file stay.
void WriteValuesFile(const std::string& path, const FormIdentity& form, std::span<const ControlValue> values);

class ValuesFile {
public:
    // Nothing when the file is missing, cannot be read or is in UTF-16.
    static std::optional<ValuesFile> Open(const std::string& path);

    // Empty when the file does not mention the control; nothing when a file in UTF-8 has letters beyond the code
    // page.
    std::optional<ShortText> ValueOf(std::string_view control) const;

private:
    explicit ValuesFile(const std::string& path) : profile_(path) {}

    ProfileFile profile_;
};

} // namespace mv
