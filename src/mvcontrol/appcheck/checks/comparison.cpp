#include "mvcontrol/appcheck/checks/comparison.h"

#include "mvcontrol/lib/tolerance.h"

namespace mv {

namespace {

// A difference that is not above the tolerance counts as none. Its text has fewer decimals than it, so the text
// is never read back to judge it.
RowImage Judged(double difference)
{
    return IsAboveEpsilon(difference) ? RowImage::Differs : RowImage::Matches;
}

ResultRow Compare(const PublishedValue& received, const PublishedValue& computed)
{
    const bool isRatio = computed.kind == PublishedValue::Kind::Ratio;
    const auto text = isRatio ? GeneralNumberText : TotalText;
    const double gelen = isRatio ? RoundRatio(received.value) : received.value;
    const double hesap = isRatio ? RoundRatio(computed.value) : computed.value;
    return {{computed.caption(), text(gelen), text(hesap), DifferenceText(gelen - hesap)}, Judged(gelen - hesap)};
}

} // namespace

ResultRows CompareValues(const TXMLObject& received, const TXMLObject& computed, const Shortfalls& shortfalls)
{
    ResultRows rows;
    std::ranges::transform(received.properties, computed.properties, std::back_inserter(rows), Compare);
    if (shortfalls.empty())
        return rows;
    for (ResultRow& row : rows)
        row.image = RowImage::None;
    for (const std::string& shortfall : shortfalls)
        rows.push_back({{shortfall, "", "", ""}, RowImage::Differs});
    return rows;
}

bool AllDifferencesZero(const ResultRows& rows)
{
    return std::ranges::all_of(rows, [](const ResultRow& row) { return row.image == RowImage::Matches; });
}

} // namespace mv
