#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mv {

// An INI file in code page 1254, or in UTF-8 when it begins with the UTF-8 mark. The file decides as a whole:
// a line of Turkish in the code page can pass for UTF-8, so a line is never judged by its bytes. Sections and keys
// are found with a to z folded, and the lines that are not touched stay as they are.
class ProfileFile {
public:
    // A file that is missing or cannot be read is empty. It is written in the code page.
    explicit ProfileFile(std::string path);

    std::optional<std::string> Read(std::string_view section, std::string_view key) const;
    void Write(std::string_view section, std::string_view key, std::string_view value);
    void EraseSection(std::string_view section);

    // Throws when the file cannot be written.
    void Save() const;

private:
    // The lines from a section's heading up to the next heading; empty when there is no such section.
    struct Span {
        std::size_t begin;
        std::size_t end;
    };

    Span FindSection(std::string_view section) const;
    std::optional<std::size_t> FindKey(Span section, std::string_view key) const;

    std::string path_;
    std::vector<std::string> lines_;
};

} // namespace mv
