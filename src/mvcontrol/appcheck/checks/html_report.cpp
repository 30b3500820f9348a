/*
 * Turns a result table into an HTML page and opens a finished page through a temporary file. Cell
 * escapes the captions and cell texts and HtmlReport the title, so what Heading and Body return is
 * ready markup that must not be escaped again. Building and showing are separate steps:
 * ShowHtmlReport writes the string it is given unchanged.
 */
#include "mvcontrol/appcheck/checks/html_report.h"

#include "mvcontrol/lib/files.h"
#include "platform/desktop.h"
#include "platform/paths.h"

#include <fmt/core.h>

#include <filesystem>

namespace mv {

namespace {

// A fmt format string: {0} is the title, used twice, {1} the heading row and {2} the body rows.
// Literal braces in the styles have to stay doubled.
constexpr char kPage[] = R"(<!DOCTYPE html>
<html lang="tr">
<head>
<meta charset="utf-8">
<title>{0}</title>
<style>
body {{ font-family: sans-serif; }}
table {{ border-collapse: collapse; }}
th, td {{ border: 1px solid #999; padding: 2px 8px; text-align: left; }}
th {{ background: #eee; }}
.right {{ text-align: right; }}
</style>
</head>
<body>
<h2>{0}</h2>
<table>
<thead>
{1}</thead>
<tbody>
{2}</tbody>
</table>
</body>
</html>
)";

std::string Escaped(std::string_view text)
{
    // The two lists run in parallel: the double quote, at index 3, picks the fourth entity.
    constexpr std::string_view kSpecial = "&<>\"'";
    constexpr const char* kEntities[] = {"&amp;", "&lt;", "&gt;", "&quot;", "&#39;"};
    std::string escaped;
    for (const char c : text)
        if (const std::size_t special = kSpecial.find(c); special != std::string_view::npos)
            escaped += kEntities[special];
        else
            escaped += c;
    return escaped;
}

std::string Cell(std::string_view tag, const ResultColumn& column, std::string_view text)
{
    return fmt::format("<{0}{1}>{2}</{0}>", tag, column.rightAligned ? " class=\"right\"" : "", Escaped(text));
}

std::string Heading(std::span<const ResultColumn> columns)
{
    std::string html = "<tr>";
    for (const ResultColumn& column : columns)
        html += Cell("th", column, column.caption);
    return html + "</tr>\n";
}

std::string Body(std::span<const ResultColumn> columns, const ResultRows& rows)
{
    std::string html;
    for (const ResultRow& row : rows) {
        html += "<tr>";
        // The columns set the width: at() throws for a row with fewer cells, and surplus cells are
        // left out.
        for (std::size_t column = 0; column < columns.size(); ++column)
            html += Cell("td", columns[column], row.cells.at(column));
        html += "</tr>\n" + Body(columns, row.children);
    }
    return html;
}

} // namespace

std::string HtmlReport(std::string_view title, std::span<const ResultColumn> columns, const ResultRows& rows)
{
    return fmt::format(kPage, Escaped(title), Heading(columns), Body(columns, rows));
}

void ShowHtmlReport(std::string_view html)
{
    const std::string fileName = platform::ChangeFileExt(FileUtils::CreateTempFile(), ".html");
    try {
        platform::WriteFile(fileName, html);
    } catch (...) {
        // Reports outlive the module, and a part of one would pass for the whole.
        std::error_code ignored;
        std::filesystem::remove(platform::NativePath(fileName), ignored);
        throw;
    }
    OpenDocumentFile(fileName);
}

void OpenDocumentFile(std::string_view fileName)
{
    if (platform::FileExists(fileName))
        platform::ShellOpen(fileName);
}

} // namespace mv
