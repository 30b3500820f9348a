/*
 * Finds a named section in an ELF file and splits its text into a map. The ELF header leads to the
 * section table and the table of names, and these to the section itself. All reads share one
 * stream, which stays failed after a failed read, so an unreadable file ends as an empty map.
 */
#include "platform/version_info.h"

#include "platform/paths.h"

#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>

#include <elf.h>

namespace mv::platform {

namespace {

constexpr std::size_t kLargestSection = 1 << 20;

template <class Record> std::optional<Record> ReadAt(std::istream& file, std::uint64_t offset)
{
    Record record;
    file.seekg(static_cast<std::streamoff>(offset)).read(reinterpret_cast<char*>(&record), sizeof record);
    return file ? std::optional(record) : std::nullopt;
}

std::string Contents(std::istream& file, const std::optional<Elf64_Shdr>& section)
{
    // The size comes from the file, so it is checked before that much memory is allocated.
    if (!section || section->sh_size > kLargestSection)
        return {};
    std::string bytes(section->sh_size, '\0');
    file.seekg(static_cast<std::streamoff>(section->sh_offset)).read(bytes.data(), std::ssize(bytes));
    return file ? bytes : std::string();
}

std::string ReadSection(std::istream& file, std::string_view name)
{
    const auto header = ReadAt<Elf64_Ehdr>(file, 0);
    if (!header || std::memcmp(header->e_ident, ELFMAG, SELFMAG) != 0)
        return {};
    const auto sectionAt = [&](std::size_t index) {
        return ReadAt<Elf64_Shdr>(file, header->e_shoff + index * sizeof(Elf64_Shdr));
    };

    const std::string names = Contents(file, sectionAt(header->e_shstrndx));
    for (std::size_t index = 0; index < header->e_shnum; ++index) {
        const auto section = sectionAt(index);
        // The string's own final zero bounds the comparison even if the table lacks one. With an
        // empty table nothing matches.
        if (section && section->sh_name < names.size() && name == &names[section->sh_name])
            return Contents(file, section);
    }
    return {};
}

} // namespace

std::map<std::string, std::string, std::less<>> ReadVersionResource(std::string_view path)
{
    std::ifstream file(NativePath(path), std::ios::binary);
    std::istringstream lines(ReadSection(file, ".mv.version"));

    std::map<std::string, std::string, std::less<>> values;
    // Only the first "=" splits a line: "a=b=c" gives "a" and "b=c". Of equal keys, emplace keeps
    // the first.
    for (std::string key, value; std::getline(lines, key, '=') && std::getline(lines, value);)
        values.emplace(key, value);
    return values;
}

} // namespace mv::platform
