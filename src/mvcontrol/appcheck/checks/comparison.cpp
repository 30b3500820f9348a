#include "mvcontrol/appcheck/checks/comparison.h"

#include "mvcontrol/lib/numbers.h"
#include "mvcontrol/lib/tolerance.h"

namespace mv {

namespace {

ResultRow Compare(const PublishedValue& received, const PublishedValue& computed)
{
    const bool isRatio = computed.kind == PublishedValue::Kind::Ratio;
    const auto text = isRatio ? GeneralNumberText : TotalText;
    const double gelen = isRatio ? RoundRatio(received.value) : received.value;
    const double hesap = isRatio ? RoundRatio(computed.value) : computed.value;
    return {{computed.caption(), text(gelen), text(hesap), DifferenceText(gelen - hesap)}, ImageOf(gelen - hesap)};
}

} // namespace

ResultRows CompareValues(const TXMLObject& received, const TXMLObject& computed)
{
    ResultRows rows;
    std::ranges::transform(received.properties, computed.properties, std::back_inserter(rows), Compare);
    return rows;
}

bool AllDifferencesZero(const ResultRows& rows)
{
    return std::ranges::none_of(
        rows, [](const ResultRow& row) { return IsAboveEpsilon(StrToFloatTr(row.cells[comparison::clFark])); });
}

} // namespace mv
