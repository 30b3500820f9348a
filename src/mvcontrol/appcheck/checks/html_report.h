#pragma once

#include "mvcontrol/appcheck/checks/result_table.h"

#include <span>
#include <string_view>

namespace mv {

// A page with one table, in which each row is followed by its children.
std::string HtmlReport(std::string_view title, std::span<const ResultColumn> columns, const ResultRows& rows);

// Writes the page to a new temporary file and opens that.
void ShowHtmlReport(std::string_view html);

// Does nothing when there is no such file.
void OpenDocumentFile(std::string_view fileName);

} // namespace mv
