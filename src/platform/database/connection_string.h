// Connection strings: "Key=value" pairs with ";" between them.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace mv::platform {

inline constexpr std::string_view kJetProvider = "Microsoft.Jet.OLEDB.4.0";
inline constexpr std::string_view kAceProvider = "Microsoft.ACE.OLEDB.12.0";

// The providers that a connection string may name.
std::span<const std::string_view> ProviderNames();

// `value` as it must stand in a connection string: quoted when it could be taken for more than a value.
std::string QuoteConnectionValue(std::string_view value);

// Keys are case-blind and the last of a name holds; a missing key gives an empty text.
std::string ConnectionValue(std::string_view connectionString, std::string_view key);

// The least that opens the file at `path`.
std::string ConnectionStringOf(std::string_view path);

} // namespace mv::platform
