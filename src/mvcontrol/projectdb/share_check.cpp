#include "mvcontrol/projectdb/share_check.h"

#include "mvcontrol/frame/utility_library.h"
#include "mvcontrol/lib/numbers.h"
#include "mvcontrol/lib/picture.h"
#include "mvcontrol/lib/text.h"
#include "mvcontrol/lib/tolerance.h"
#include "mvcontrol/resources/strings.h"

namespace mv {

namespace {

constexpr int kKeyWidth = 15;
constexpr int kSumWidth = 12;
constexpr int kSumDecimals = 5;

double RowShare(double numerator, double denominator)
{
    return IsAboveEpsilon(numerator) && IsAboveEpsilon(denominator) ? numerator / denominator : 0;
}

} // namespace

Ref<IMorvatReportList> ReportShares(platform::Dataset& owners)
{
    const auto report = Ask(*GetUtilityObject(), &IMorvatUtils::NewReportList);
    const platform::Field parcel = owners.FieldByName("ADAPARSEL");
    const platform::Field numerator = owners.FieldByName("HISSEN");
    const platform::Field denominator = owners.FieldByName("HISSED");
    const std::string complete = strings::kSharesComplete();

    while (report && !owners.Eof()) {
        const std::string key = parcel.AsString();
        double sum = 0;
        for (; !owners.Eof() && parcel.AsString() == key; owners.Next())
            sum += RowShare(numerator.AsFloat(), denominator.AsFloat());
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
