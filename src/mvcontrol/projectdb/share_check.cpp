#include "mvcontrol/projectdb/share_check.h"

#include "mvcontrol/frame/utility_library.h"
#include "mvcontrol/lib/numbers.h"
#include "mvcontrol/lib/picture.h"
#include "mvcontrol/resources/strings.h"
#include "platform/database/dataset.h"
#include "platform/database/field_def.h"

#include <fmt/core.h>

#include <cmath>

namespace mv {

namespace {

constexpr int kKeyWidth = 15;
constexpr int kSumWidth = 12;
constexpr int kSumDecimals = 5;
// A double holds some 16 digits, and a total is one but for a part in 10^12 at most.
constexpr int kMostSumDecimals = 15;

constexpr TableText kSharesWithoutDenominator = ", paydası olmayan hisse: %s";
constexpr TableText kEmptyPart = "boş"; // a NULL

// A share is an exact fraction, so a total is judged to be one but for what adding fractions in doubles rounds
// away: a few parts in 10^16 for each owner. That is far below one part in 2^31, the least that a parcel can
// fall short by when its owners' shares are over one denominator of a 32-bit column. It is no tolerance of
// length, so that the data check judges as the owner service does outside it.
constexpr double kShareSumAllowance = 1e-12;

struct ParcelShares {
    std::string key;
    double sum = 0;
    std::vector<std::string> withoutDenominator; // such as "1/0"
};

// No share without a denominator, whatever tolerance is in force.
double RowShare(double numerator, double denominator)
{
    return denominator != 0 ? numerator / denominator : 0;
}

// As the row holds it, such as "1/0".
std::string ShareText(const platform::Value& numerator, double numeratorValue, const platform::Value& denominator)
{
    const auto part = [](const platform::Value& value, double number) {
        return platform::IsNull(value) ? kEmptyPart() : fmt::format("{}", number);
    };
    return part(numerator, numeratorValue) + "/" + part(denominator, 0);
}

struct Share {
    double numerator;
    double denominator;
};

// A part of the share that is no number breaks the parcel's record, and the check with it.
Share ShareOf(const ParcelShares& parcel, const platform::Values& row)
{
    const platform::FieldDef numerator{"HISSEN"}, denominator{"HISSED"};
    try {
        return {numerator.Number(row[1]), denominator.Number(row[2])};
    } catch (const Error& refusal) {
        throw UnreadableShare(parcel.key, refusal);
    }
}

std::vector<ParcelShares> SumShares(platform::Connection& connection, const ShortText& parcelKey)
{
    std::vector<ParcelShares> parcels;
    const auto add = [&](const platform::Values& row) {
        if (std::string key = platform::TextOf(row[0]); parcels.empty() || parcels.back().key != key)
            parcels.push_back({std::move(key)});
        ParcelShares& parcel = parcels.back();
        const Share share = ShareOf(parcel, row);
        parcel.sum += RowShare(share.numerator, share.denominator);
        if (share.denominator == 0)
            parcel.withoutDenominator.push_back(ShareText(row[1], share.numerator, row[2]));
    };
    // Keys that differ only in the case of a letter sort as one; the rows of each must still come together.
    const std::string order = " ORDER BY ADAPARSEL, ADAPARSEL COLLATE BINARY";
    const std::string shares = "SELECT ADAPARSEL, HISSEN, HISSED FROM MALIK";
    if (parcelKey.empty())
        connection.ForEachRow(shares + order, {}, add);
    else
        connection.ForEachRow(shares + " WHERE ADAPARSEL = ? COLLATE NOCASE" + order, {parcelKey.Utf8()}, add);
    return parcels;
}

bool IsOne(double sum)
{
    return std::abs(sum - 1) <= kShareSumAllowance;
}

// Five decimals, and as many more as it takes to tell a total that is not one from one.
ShortText SumText(double sum)
{
    const auto text = [&](int decimals, double value) { return FloatToStrFit(kSumWidth, decimals, value); };
    int decimals = kSumDecimals;
    while (!IsOne(sum) && decimals < kMostSumDecimals && text(decimals, sum) == text(decimals, 1))
        ++decimals;
    return text(decimals, sum);
}

std::string Joined(const std::vector<std::string>& texts)
{
    std::string joined;
    for (const std::string& text : texts)
        joined += (joined.empty() ? "" : ", ") + text;
    return joined;
}

// A share without a denominator is a broken record, whatever the others add up to.
ShareLine LineOf(const ParcelShares& parcel)
{
    const bool complete = IsOne(parcel.sum) && parcel.withoutDenominator.empty();
    std::string verdict = complete ? strings::kSharesComplete() : strings::kShareSum(SumText(parcel.sum));
    if (!parcel.withoutDenominator.empty())
        verdict += kSharesWithoutDenominator(Joined(parcel.withoutDenominator));
    return {parcel.key, FormatPicture(kKeyWidth, "L", parcel.key).Utf8() + verdict, complete};
}

// Why the share of a row is no number; nothing when it is one.
std::optional<std::string> WhyNoShare(platform::Dataset& owners, std::size_t row)
{
    try {
        for (const std::string_view part : {"HISSEN", "HISSED"}) {
            const std::size_t column = owners.ColumnOf(part);
            owners.FieldDefs()[column].Number(owners.ValueAt(row, column));
        }
        return std::nullopt;
    } catch (const Error& refusal) {
        return refusal.what();
    }
}

} // namespace

std::vector<ShareLine> CheckParcelShares(platform::Connection& connection, const ShortText& parcelKey)
{
    std::vector<ShareLine> lines;
    for (const ParcelShares& parcel : SumShares(connection, parcelKey))
        lines.push_back(LineOf(parcel));
    return lines;
}

// The owner editor opens a parcel's rows with this very query, so a row's place is the one that it shows.
std::string UnreadableShareRow(platform::Connection& connection, const UnreadableShare& failure)
{
    const std::string& parcel = failure.parcelKey;
    try {
        platform::Dataset owners(connection);
        owners.Open("SELECT * FROM MALIK WHERE ADAPARSEL = :key", {{"key", parcel}});
        const std::optional<std::size_t> id = owners.FindColumn("MALIKID");
        for (std::size_t row = 0; row < owners.RecordCount(); ++row)
            if (const std::optional<std::string> why = WhyNoShare(owners, row)) {
                const int place = static_cast<int>(row) + 1;
                return id ? strings::kShareRowUnreadableWithId(parcel, place,
                                                               platform::TextOf(owners.ValueAt(row, *id)), *why)
                          : strings::kShareRowUnreadable(parcel, place, *why);
            }
    } catch (const Error&) {
        // The row is not to be found again; the parcel and the refusal still say what to mend.
    }
    return strings::kShareRowNotFound(parcel, failure.what());
}

Ref<IMorvatReportList> ReportListOf(const std::vector<ShareLine>& lines)
{
    const auto report = Ask(*GetUtilityObject(), &IMorvatUtils::NewReportList);
    if (report)
        for (const ShareLine& line : lines)
            Check(report->Add(ToWide(line.text)));
    return report;
}

ShortText ViewShareReport(const std::vector<ShareLine>& lines, const ShortText& parcelKey)
{
    const auto viewer = Ask(*GetDialogFactory(), &IMorvatDialogFactory::NewListViewer);
    Check(viewer->SetTitle(strings::kShareReportTitle()));
    Check(viewer->SetSubtitle(parcelKey.empty() ? ShortText(strings::kShareReportAllParcels()) : parcelKey));
    for (const ShareLine& line : lines)
        Ask(*viewer, &IMorvatListViewer::AddItem, line.complete ? ListImage::Passed : ListImage::Failed,
            ShortText(line.text));
    const ShortText chosen = Ask(*viewer, &IMorvatListViewer::Execute);
    Check(viewer->Close());
    // The viewer gives back only the text; of two lines alike, it is taken for the first.
    const auto line =
        std::ranges::find_if(lines, [&](const ShareLine& shown) { return ShortText(shown.text) == chosen; });
    return line != lines.end() ? ShortText(line->parcelKey) : ShortText();
}

} // namespace mv
