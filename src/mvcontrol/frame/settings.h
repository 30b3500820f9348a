// The settings below the registry key "Morvat6".
#pragma once

#include "platform/registry.h"
#include "sdk/short_string.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace mv {

// A section is a sub-key. A value that is missing or of another type reads as its default.
class TMorvatIniFile {
public:
    explicit TMorvatIniFile(const ShortText& path) : key_(path.Utf8()) {}

    const std::string& Path() const { return key_.Path(); }

    std::int32_t ReadInteger(std::string_view section, std::string_view name, std::int32_t byDefault) const;
    bool ReadBool(std::string_view section, std::string_view name, bool byDefault) const;
    std::string ReadString(std::string_view section, std::string_view name, std::string_view byDefault) const;

    void WriteString(std::string_view section, std::string_view name, std::string_view value) const;
    void DeleteKey(std::string_view section, std::string_view name) const;

private:
    platform::RegistryKey key_;
};

// The main key, or its sub-key `name`.
TMorvatIniFile CreateSettingsIni(const ShortText& name = {});
// The module's own key, or its sub-key `name`.
TMorvatIniFile CreateModuleIni(const ShortText& name = {});

namespace MorvatGuiStyle {

std::int32_t GetStyle();
std::int32_t GetAlphaBlendValue();

} // namespace MorvatGuiStyle

// The host's executable, as the host recorded it.
std::string GetParam0();

// The language file beside the module; empty when the module's own texts are wanted.
std::string GetLanguageFileName();

} // namespace mv
