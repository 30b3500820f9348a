#include "mvcontrol/frame/settings.h"

#include "mvcontrol/lib/module_info.h"
#include "mvcontrol/lib/text.h"
#include "platform/paths.h"
#include "platform/system.h"

namespace mv {

std::int32_t TMorvatIniFile::ReadInteger(std::string_view section, std::string_view name,
                                         std::int32_t byDefault) const
{
    return key_.SubKey(section).ReadAs<std::int32_t>(name).value_or(byDefault);
}

bool TMorvatIniFile::ReadBool(std::string_view section, std::string_view name, bool byDefault) const
{
    return ReadInteger(section, name, byDefault) != 0;
}

std::string TMorvatIniFile::ReadString(std::string_view section, std::string_view name,
                                       std::string_view byDefault) const
{
    return key_.SubKey(section).ReadAs<std::string>(name).value_or(std::string(byDefault));
}

void TMorvatIniFile::WriteString(std::string_view section, std::string_view name, std::string_view value) const
{
    key_.SubKey(section).Write(name, std::string(value));
}

void TMorvatIniFile::DeleteKey(std::string_view section, std::string_view name) const
{
    key_.SubKey(section).Delete(name);
}

TMorvatIniFile CreateSettingsIni(const ShortText& name)
{
    if (name.empty())
        return TMorvatIniFile("Morvat6");
    return TMorvatIniFile(Concat("Morvat6\\", ReplaceAll(TurkishTitleCase(name), "ı", "i")));
}

TMorvatIniFile CreateModuleIni(const ShortText& name)
{
    const bool moduleKeyItself = name.empty() || name == "INI" || name == "INF";
    return CreateSettingsIni(moduleKeyItself ? Concat(GetModuleName()) : Concat(GetModuleName(), "\\", name));
}

std::int32_t MorvatGuiStyle::GetStyle()
{
    return CreateSettingsIni().ReadInteger("LookAndFeel", "Style", 3);
}

std::int32_t MorvatGuiStyle::GetAlphaBlendValue()
{
    return CreateSettingsIni().ReadInteger("LookAndFeel", "AlphaBlendValue", 255);
}

std::string GetParam0()
{
    return CreateSettingsIni().ReadString("Morvat", "Param0", platform::ExecutablePath());
}

std::string GetLanguageFileName()
{
    // Only a name's last part is taken, so that the setting cannot point out of the module's folder.
    const std::string extension =
        platform::ExtractFileName(CreateSettingsIni().ReadString("MultiLanguage", "LocalizerExt", ""));
    if (extension.empty() || SameAsciiText(extension, "EXE"))
        return {};
    return platform::ChangeFileExt(GetModuleFileNameStr(), '.' + extension);
}

} // namespace mv
