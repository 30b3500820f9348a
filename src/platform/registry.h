// The user's settings: a tree of keys with typed values, kept in one file below $XDG_CONFIG_HOME.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace mv::platform {

using Binary = std::vector<std::byte>;
using RegistryValue = std::variant<std::int32_t, std::string, Binary>;

// A key is named by its path, with "\" between the names; letter case counts neither there nor in the names of
// values. Nothing is held between calls, so a change made by another program shows at once.
class RegistryKey {
public:
    explicit RegistryKey(std::string_view path) : path_(path) {}

    const std::string& Path() const { return path_; }
    RegistryKey SubKey(std::string_view name) const;

    // Never fails: a damaged file holds no values.
    std::optional<RegistryValue> Read(std::string_view name) const;

    // Nothing when the value is missing or of another type.
    template <class T> std::optional<T> ReadAs(std::string_view name) const
    {
        const auto value = Read(name);
        return value && std::holds_alternative<T>(*value) ? std::optional(std::get<T>(*value)) : std::nullopt;
    }

    // Both replace the file in one step, after setting a damaged one aside, and throw when they cannot.
    void Write(std::string_view name, const RegistryValue& value) const;
    void Delete(std::string_view name) const;

private:
    std::string path_;
};

std::filesystem::path RegistryFile();

} // namespace mv::platform
