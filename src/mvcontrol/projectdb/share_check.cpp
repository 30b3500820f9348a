#include "mvcontrol/projectdb/share_check.h"

#include "mvcontrol/frame/utility_library.h"
#include "mvcontrol/lib/numbers.h"
#include "mvcontrol/lib/picture.h"
#include "mvcontrol/lib/text.h"
#include "mvcontrol/lib/tolerance.h"
#include "mvcontrol/resources/strings.h"
#include "platform/database/field_def.h"

namespace mv {

namespace {

constexpr int kKeyWidth = 15;
constexpr int kSumWidth = 12;
constexpr int kSumDecimals = 5;

struct ParcelShares {
    std::string key;
    double sum = 0;
};

double RowShare(double numerator, double denominator)
{
    return IsAboveEpsilon(numerator) && IsAboveEpsilon(denominator) ? numerator / denominator : 0;
}

std::vector<ParcelShares> SumShares(platform::Connection& connection, const ShortText& parcelKey)
{
    const platform::FieldDef numerator{"HISSEN"}, denominator{"HISSED"};
    std::vector<ParcelShares> parcels;
    const auto add = [&](const platform::Values& row) {
        if (std::string key = platform::TextOf(row[0]); parcels.empty() || parcels.back().key != key)
            parcels.push_back({std::move(key)});
        parcels.back().sum += RowShare(numerator.Number(row[1]), denominator.Number(row[2]));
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

} // namespace

Ref<IMorvatReportList> ReportShares(platform::Connection& connection, const ShortText& parcelKey)
{
    const auto report = Ask(*GetUtilityObject(), &IMorvatUtils::NewReportList);
    if (!report)
        return nullptr;
    const std::string complete = strings::kSharesComplete();
    for (const auto& [key, sum] : SumShares(connection, parcelKey)) {
        const std::string verdict =
            IsAboveEpsilon(sum - 1) ? strings::kShareSum(FloatToStrFit(kSumWidth, kSumDecimals, sum)) : complete;
        Check(report->Add(ToWide(FormatPicture(kKeyWidth, "L", key).Utf8() + verdict)));
    }
    return report;
}

bool SharesAreComplete(const ShortText& line)
{
    return line.Contains(strings::kSharesComplete());
}

ShortText ParcelKeyOfShareLine(const ShortText& line)
{
    return RemoveAll(" ", FirstToken(line, ":"));
}

ShortText ViewShareReport(IMorvatReportList& report, const ShortText& parcelKey)
{
    const auto viewer = Ask(*GetDialogFactory(), &IMorvatDialogFactory::NewListViewer);
    Check(viewer->SetTitle(strings::kShareReportTitle()));
    Check(viewer->SetSubtitle(parcelKey.empty() ? ShortText(strings::kShareReportAllParcels()) : parcelKey));
    for (std::int32_t i = 0, count = Ask(report, &IMorvatReportList::Count); i < count; ++i) {
        const ShortText line(Ask(report, &IMorvatReportList::Item, i));
        Ask(*viewer, &IMorvatListViewer::AddItem, SharesAreComplete(line) ? ListImage::Passed : ListImage::Failed,
            line);
    }
    const ShortText chosen = Ask(*viewer, &IMorvatListViewer::Execute);
    Check(viewer->Close());
    return ParcelKeyOfShareLine(chosen);
}

} // namespace mv
