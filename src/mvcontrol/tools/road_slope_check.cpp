/*
 * Asks for the limits and layers of a road slope check, runs it, and tells the user what it could
 * not cover. RunRoadSlopeCheck hands the parameters from AskParams to Emphasise and then to a
 * ProfileAnalyzer, whose result TellWhatWasChecked turns into one message. Cancelling the dialog
 * ends the command before any layer is changed.
 */
#include "mvcontrol/tools/road_slope_check.h"

#include "mvcontrol/frame/dialogs.h"
#include "mvcontrol/frame/drawing.h"
#include "mvcontrol/frame/host_access.h"
#include "mvcontrol/frame/units.h"
#include "mvcontrol/tools/field_rules.h"
#include "mvcontrol/tools/profile_analyzer.h"

#include <optional>

namespace mv {

namespace {

constexpr std::int32_t kMarkLayerLineWidth = 3;

std::optional<ProfileAnalyzeParams> AskParams()
{
    constexpr std::int32_t kLongest = ShortText::kCapacity;
    const std::int32_t decimals = Precisions().PrecisionSlope;
    // Only the filter is set here; the other fields keep the defaults of ProfileAnalyzeParams, and
    // the dialog opens with them.
    ProfileAnalyzeParams params{.LayerFilter = "YOL_ORTA*"};

    ParameterDialog dialog(strings::kSlopeCheckCaption());
    dialog.AddFloatEdit(strings::kMaxSlope(), params.MaxSlope, 10, decimals,
                        rules::NotNegative(strings::kMaxSlope()));
    dialog.AddTextEdit(strings::kRoadLayerFilter(), params.LayerFilter, kLongest, 200);
    dialog.AddTextEdit(strings::kMarkLayer(), params.ResultLayer, kLongest, 40,
                       rules::LayerName(strings::kMarkLayer()));
    dialog.AddTextEdit(strings::kSlopeTextLayer(), params.TextLayer, kLongest, 40,
                       rules::LayerName(strings::kSlopeTextLayer()));
    dialog.AddFloatEdit(strings::kSlopeTextHeight(), params.TextSize, 10, decimals,
                        rules::TextHeight(strings::kSlopeTextHeight()));
    if (!dialog.Execute())
        return std::nullopt;
    // The height is entered as for a drawing scale of 1: 2.5 at scale 2 becomes 5. Scaling waits
    // until the dialog has closed, so the user sees and edits the unscaled value.
    params.TextSize *= Ask(MorvatApi(), &IMorvat::GetDrawingScale);
    return params;
}

// Does nothing to a layer that the drawing does not have yet.
void Emphasise(const ShortText& layerName)
{
    const auto table = GetLayerTable();
    const std::int32_t index =
        Ask(*table, &IMorvatLayerTable::FindLayer, layerName, kLayerCount - 1, kReserved, kReserved);
    if (index == kNoLayer)
        return;
    // The whole record is read and written back, so the fields that are not set here keep their
    // values.
    TMorvatLayerRec layer = Ask(*table, &IMorvatLayerTable::ReadLayer, index);
    layer.Emphasised = 1;
    layer.LineWidth = kMarkLayerLineWidth;
    Check(table->WriteLayer(index, layer));
}

// Says what could not be checked, or else only that the check is done.
void TellWhatWasChecked(const ProfileAnalyzeParams& params, const CheckedRoads& checked)
{
    std::string unchecked;
    // The separator is a backslash and an n, two characters and not a line break.
    // UtilityMessageDlgLines gets the text in that form.
    const auto add = [&](const std::string& line) { unchecked += (unchecked.empty() ? "" : "\\n") + line; };
    // The first two complaints exclude each other, while objects without geometry are told of in
    // either case.
    if (checked.roads == 0)
        add(strings::kNoRoadMatched(params.LayerFilter));
    else if (checked.beyondTerrain > 0)
        add(strings::kRoadBeyondTerrain(checked.length, checked.beyondTerrain));
    if (!checked.withoutGeometry.Empty())
        add(checked.withoutGeometry.Told());

    const std::string done = strings::kSlopeCheckDone();
    if (unchecked.empty())
        UtilityMessageDlg(MessageKind::Information, done);
    else
        UtilityMessageDlgLines(MessageKind::Warning, done, unchecked);
}

} // namespace

void RunRoadSlopeCheck()
{
    const std::optional<ProfileAnalyzeParams> params = AskParams();
    if (!params)
        return;
    Emphasise(params->ResultLayer);
    ProfileAnalyzer analyzer;
    analyzer.SetParams(*params);
    TellWhatWasChecked(*params, analyzer.Run());
}

} // namespace mv
