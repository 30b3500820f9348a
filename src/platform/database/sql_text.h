// The words of an SQL text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace mv::platform {

// A table or column name that stays one name whatever it holds.
std::string QuoteIdentifier(std::string_view name);

// Takes the quoted text off the front of `text`, with its quotes. Inside it a doubled quote is a letter.
std::string_view TakeQuoted(std::string_view& text);
// A text that is not quoted comes back as it is.
std::string Unquoted(std::string_view token);

// Words, quoted texts, parameters (with their ":") and single signs, as views into `sql`. Comments are left out.
using Tokens = std::vector<std::string_view>;
Tokens Tokenize(std::string_view sql);

// Without their ":", each once, in the order in which they first appear.
std::vector<std::string> ParameterNames(std::string_view sql);

} // namespace mv::platform
