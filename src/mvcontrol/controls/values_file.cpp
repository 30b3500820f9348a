/*
 * Derives a form's key and default file name from its name and caption, and writes and reads the
 * profile file that holds its controls' values. Writing replaces two sections and saves once at
 * the end; reading goes through Open, which turns away files that it cannot use, and then asks
 * control by control.
 */
#include "mvcontrol/controls/values_file.h"

#include "mvcontrol/lib/module_info.h"
#include "mvcontrol/resources/strings.h"
#include "platform/locale.h"
#include "platform/paths.h"

namespace mv {

namespace {

constexpr char kInfoSection[] = "FormInfo";
constexpr char kValuesSection[] = "CompValues";

// The parameter dialogs all go by this name, and are told apart by their captions.
constexpr char kSharedName[] = "DLLBasDlg";

// The last dot ends the stem unless a backslash or colon follows it. Caption "Plan 1.2" with key
// 345 gives "Plan 1"; without a dot, "Plan" gives "Plan_345".
std::string DefaultStem(const FormIdentity& form)
{
    const std::string name = form.caption + '_' + form.GetFormKey();
    const std::size_t mark = name.find_last_of(".\\:");
    return mark != std::string::npos && name[mark] == '.' ? name.substr(0, mark) : name;
}

bool IsUtf16File(std::string_view bytes)
{
    // Plain Latin letters in UTF-16 have a zero byte each, which ordinary text in a single-byte
    // code page or UTF-8 lacks.
    return bytes.find('\0') != std::string_view::npos;
}

bool IsInCodePage(std::string_view utf8)
{
    // A letter that the code page lacks does not survive the way there and back.
    return AnsiToUtf8(Utf8ToAnsi(utf8)) == utf8;
}

} // namespace

std::string FormIdentity::GetFormKey() const
{
    const bool shared = SameAsciiText(name, kSharedName) || ShortText(name).Contains(kSharedName);
    const ShortText text(shared ? caption : name);
    std::uint32_t sum = 0;
    // Each code is weighted by its place from 1, so order counts: "AB" gives 65 + 132 = 197, "BA"
    // 66 + 130 = 196.
    for (std::uint32_t place = 0; const unsigned char code : text.Bytes())
        sum += code * ++place;
    return std::to_string(sum);
}

std::string FormIdentity::DefaultValuesFileName() const
{
    return DefaultStem(*this) + '.' + kValuesFileExtension;
}

std::string FormIdentity::ValuesFileFilter() const
{
    const std::string_view extension = kValuesFileExtension;
    return strings::kValuesFileFilter(extension, std::string_view(DefaultStem(*this)), extension);
}

void WriteValuesFile(const std::string& path, const FormIdentity& form, std::span<const ControlValue> values)
{
    ProfileFile file(path);
    // Otherwise controls that the form no longer has would keep their values from an earlier save.
    file.EraseSection(kValuesSection);
    file.EraseSection(kInfoSection);
    file.Write(kInfoSection, "FormCaption", form.caption);
    file.Write(kInfoSection, "ClassName", form.name);
    file.Write(kInfoSection, "HashName", form.GetFormKey());
    file.Write(kInfoSection, "Date", platform::TodayText());
    file.Write(kInfoSection, "Computer", GetComputerNameStr());
    file.Write(kInfoSection, "UserName", GetUserNameStr());
    for (const auto& [control, text] : values)
        file.Write(kValuesSection, control, text.Utf8());
    file.Save();
}

std::optional<ValuesFile> ValuesFile::Open(const std::string& path)
{
    try {
        if (!platform::FileExists(path) || IsUtf16File(platform::ReadFile(path)))
            return std::nullopt;
    } catch (const Error&) {
        return std::nullopt;
    }
    return ValuesFile(path);
}

std::optional<ShortText> ValuesFile::ValueOf(std::string_view control) const
{
    // A control without an entry becomes an empty text, which passes the code page test.
    const std::string text = profile_.Read(kValuesSection, control).value_or("");
    return IsInCodePage(text) ? std::optional<ShortText>(text) : std::nullopt;
}

} // namespace mv
