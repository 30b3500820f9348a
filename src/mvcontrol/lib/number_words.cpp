#include "mvcontrol/lib/number_words.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace mv {

namespace {

constexpr std::array kOnes{"", "bir", "iki", "üç", "dört", "beş", "altı", "yedi", "sekiz", "dokuz"};
constexpr std::array kTens{"", "on", "yirmi", "otuz", "kırk", "elli", "altmış", "yetmiş", "seksen", "doksan"};
constexpr std::array kScales{"", "bin", "milyon", "milyar", "trilyon", "trilyar"};

std::string Sign(double value)
{
    return value < 0 ? "eksi " : "";
}

std::string GroupWords(std::uint64_t group)
{
    const std::uint64_t hundreds = group / 100;
    std::string words = hundreds > 1 ? kOnes[hundreds] : "";
    return words.append(hundreds > 0 ? "yüz" : "").append(kTens[group / 10 % 10]).append(kOnes[group % 10]);
}

} // namespace

ShortText HundredsToWords(double value)
{
    if (!(std::abs(value) < 1000))
        return {};
    return Sign(value) + GroupWords(static_cast<std::uint64_t>(std::abs(value)));
}

ShortText NumberToWords(double value)
{
    const double whole = std::trunc(value) + std::nearbyint(value - std::trunc(value));
    if (!(std::abs(whole) < 1e18))
        return {};

    std::string words;
    auto rest = static_cast<std::uint64_t>(std::abs(whole));
    for (std::size_t scale = 0; rest != 0; ++scale, rest /= 1000) {
        const std::uint64_t group = rest % 1000;
        // One thousand is "bin", but one million "birmilyon".
        if (group != 0)
            words.insert(0, (group == 1 && scale == 1 ? "" : GroupWords(group)) + kScales[scale]);
    }
    return Sign(whole) + words;
}

} // namespace mv
