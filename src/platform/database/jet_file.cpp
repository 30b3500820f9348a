/*
 * Reads a Jet file by running the mdbtools programs and parsing what they print. ReadTables turns
 * the printed schema into tables and Jet types; ReadRows needs such a table, since its columns say
 * how many cells a row has and which are binary. The parsing helpers each take their piece off the
 * front of a shared string_view. Failures of the programs and of the parsing leave through Fail,
 * which names the file.
 */
#include "platform/database/jet_file.h"

#include "platform/database/child_process.h"
#include "platform/database/sql_text.h"
#include "sdk/status.h"

#include <fmt/core.h>

#include <charconv>
#include <fstream>

namespace mv::platform {

namespace {

constexpr std::int64_t kSmallestPage = 2048;
constexpr std::int64_t kMegabyte = 1 << 20;

// The schema is asked for in MySQL's words, the only ones that keep letter case, text lengths and counters.
constexpr std::pair<std::string_view, std::string_view> kJetTypes[] = {{"auto_increment", "COUNTER"},
                                                                       {"binary", "LONGBINARY"},
                                                                       {"blob", "LONGBINARY"},
                                                                       {"int", "LONG"},
                                                                       {"bool", "LONG"},
                                                                       {"float", "DOUBLE"},
                                                                       {"double", "DOUBLE"},
                                                                       {"numeric", "DOUBLE"},
                                                                       {"date", "DATE"}};

// The first listed word found anywhere decides, so an "int" with "auto_increment" is a COUNTER.
// "varchar (50)" matches none, and its third token gives VARCHAR(50); the rest become LONGTEXT.
std::string JetType(std::string_view words)
{
    for (const auto& [word, type] : kJetTypes)
        if (words.find(word) != std::string_view::npos)
            return std::string(type);
    const Tokens tokens = Tokenize(words);
    return tokens.size() >= 4 && tokens[0] == "varchar" ? fmt::format("VARCHAR({})", tokens[2]) : "LONGTEXT";
}

// The separator itself stays in `text`, for Skip to check. Without one, all of the text is taken.
std::string_view TakeUntil(std::string_view& text, std::string_view separators)
{
    const std::string_view taken = text.substr(0, text.find_first_of(separators));
    text.remove_prefix(taken.size());
    return taken;
}

bool Skip(std::string_view& text, std::string_view start)
{
    const bool there = text.starts_with(start);
    text.remove_prefix(there ? start.size() : 0);
    return there;
}

Blob FromHex(std::string_view digits)
{
    Blob bytes;
    // Two digits make a byte: "0aff" gives 0x0A and 0xFF. An odd last digit is left out.
    for (unsigned char byte = 0; digits.size() >= 2; digits.remove_prefix(2)) {
        std::from_chars(digits.data(), digits.data() + 2, byte, 16);
        bytes.push_back(std::byte(byte));
    }
    return bytes;
}

// Numbers stay texts: their columns convert them.
Value TakeCell(std::string_view& csv, const JetFile::Column& column)
{
    // Quotes tell an empty text from Null: "" between commas is an empty text, nothing at all is
    // Null. Quoted cells may also hold commas and line ends.
    const bool quoted = csv.starts_with('"');
    std::string text = quoted ? Unquoted(TakeQuoted(csv)) : std::string(TakeUntil(csv, ",\n"));
    if (!quoted && text.empty())
        return Null();
    return column.type == "LONGBINARY" ? Value(FromHex(text)) : Value(std::move(text));
}

} // namespace

bool JetFile::HasSignature(const std::filesystem::path& path)
{
    // The name is 15 letters long and starts after 4 bytes. A shorter or unreadable file leaves
    // zeros at the end and does not match.
    std::string header(19, '\0');
    std::ifstream(path, std::ios::binary).read(header.data(), std::ssize(header));
    return header.ends_with("Standard Jet DB") || header.ends_with("Standard ACE DB");
}

JetFile::JetFile(std::filesystem::path path) : path_(std::move(path))
{
    const auto size = static_cast<std::int64_t>(std::filesystem::file_size(path_));
    if (size % kSmallestPage != 0)
        Fail("Dosya yarım kalmış.");
    // Both allowances grow with the file: 50 MiB gives 10 + 50 = 60 seconds and 16 * 51 = 816 MiB.
    // The size is captured by value, and not `this`, so the function stays valid when the JetFile
    // is moved.
    run_ = [size](const std::string& program, const std::vector<std::string>& arguments) {
        return RunProgram(program, arguments,
                          {std::chrono::seconds(10 + size / kMegabyte), 16 * (size + kMegabyte)});
    };
}

std::vector<JetFile::Table> JetFile::ReadTables() const
{
    const std::string schema = Run("mdb-schema", {"--no-indexes", "--no-relations", "--no-comments",
                                                  "--no-not-null", "--no-default-values", path_, "mysql"});
    std::vector<Table> tables;
    for (std::string_view rest = schema; !rest.empty(); Skip(rest, "\n")) {
        std::string_view line = TakeUntil(rest, "\n");
        if (Skip(line, "CREATE TABLE ")) {
            tables.push_back({Unquoted(line)});
        } else if (Skip(line, "\t") && line.starts_with('`') && !tables.empty()) {
            // The name is taken off the line first, or a column called "date" would be typed by
            // its name.
            std::string name = Unquoted(TakeQuoted(line));
            tables.back().columns.push_back({std::move(name), JetType(line)});
        }
    }
    return tables;
}

void JetFile::ReadRows(const Table& table, const std::function<void(const Values&)>& take) const
{
    const std::string date = "%4Y-%m-%d %H:%M:%S";
    // The "--" keeps a path or table name that starts with a dash from being read as an option.
    const std::string csv =
        Run("mdb-export", {"-H", "-b", "hex", "-D", date, "-T", date, "--", path_, table.name});
    // The count can be compared only at the end, when `take` has had every row. An Error may thus
    // follow rows already handed over.
    std::int64_t count = 0;
    Values row(table.columns.size());
    for (std::string_view rest = csv; !rest.empty(); ++count) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            row[i] = TakeCell(rest, table.columns[i]);
            // A row with too few or too many cells fails here: with three columns, "1,2" and a
            // line end lacks the second comma.
            if (!Skip(rest, i + 1 < row.size() ? "," : "\n"))
                Fail(fmt::format("{} tablosunun bir satırı bozuk.", table.name));
        }
        take(row);
    }
    // The export passes over a damaged page without a word.
    if (count < std::atoll(Run("mdb-count", {path_, table.name}).c_str()))
        Fail(fmt::format("{} tablosunun satırları eksik.", table.name));
}

std::string JetFile::Run(const std::string& program, const std::vector<std::string>& arguments) const
{
    try {
        // Fail does not return, so every path either gives the output or throws an Error.
        return run_(program, arguments);
    } catch (const ProgramComplaint& complaint) {
        // The programs complain only of what they cannot make out of a file.
        Fail(fmt::format("Dosya bozuk.\n{}", complaint.what()));
    } catch (const Error& failure) {
        Fail(failure.what());
    }
}

void JetFile::Fail(std::string_view cause) const
{
    throw Error(fmt::format("{} okunamadı: {}", path_.string(), cause));
}

} // namespace mv::platform
