/*
 * Asks the user where to check and turns the answer into one rectangle. SelectCheckArea offers the
 * current application's block only when there is an application, then hands over to the matching
 * helper, each of which may still come back with nothing. ClipRect is the separate tool by which
 * such a rectangle is combined with another.
 */
#include "mvcontrol/datacheck/check_area.h"

#include "mvcontrol/datacheck/object_sets.h"
#include "mvcontrol/frame/dialogs.h"
#include "mvcontrol/frame/drawing.h"
#include "mvcontrol/frame/host_access.h"
#include "mvcontrol/frame/host_status.h"
#include "mvcontrol/lib/geolib_binding.h"
#include "mvcontrol/lib/names.h"
#include "mvcontrol/lib/text.h"

namespace mv {

namespace {

// In the order of the dialog's items.
enum AreaChoice : std::int32_t { PickedRegion, WholeDrawing, ApplicationBlock };

std::optional<std::int32_t> AskForChoice(bool hasApplication)
{
    // Serves as the preselected item and then receives the user's answer. The enum's values must
    // stay equal to the positions of the dialog's items; the block comes last, so leaving it out
    // does not shift the others.
    std::int32_t choice = hasApplication ? ApplicationBlock : PickedRegion;
    ParameterDialog dialog(strings::kDataCheck());
    dialog.AddRadioGroup(strings::kCheckArea(), choice,
                         hasApplication ? strings::kCheckAreaChoicesWithBlock() : strings::kCheckAreaChoices());
    return dialog.Execute() ? std::optional(choice) : std::nullopt;
}

std::optional<TDoubleRect> PickRegion()
{
    Pline outline;
    TGeoPoint lastPoint{};
    if (!Ask(MorvatApi(), &IMorvat::PickRegion, strings::kPickCheckRegion(), lastPoint, kDefaultRegionOptions,
             *outline))
        return std::nullopt;
    // The first vertex is offered again as the last, to close the outline before its box is taken.
    PlineAddPointIfNew(outline, Plan(outline.Vertex(0)));
    return outline.Extent();
}

// An application's text is such as "101/5;…".
std::string BlockOf(const WideString& application)
{
    // "101/5;…" is first cut to "101/5" and then split at the slash. Without a semicolon, find
    // gives npos and substr keeps the whole text.
    return ToUtf8(SplitAtSlash(WideView(application).substr(0, application.find(u';'))));
}

// No run starts without the block, and the user is told why.
std::optional<TDoubleRect> ApplicationBlockArea(const WideString& application, const TLayerSet& blockLayers)
{
    const std::string block = BlockOf(application);
    if (block.empty()) {
        UtilityMessageDlg(MessageKind::Warning, strings::kApplicationWithoutBlock(ToUtf8(application)));
        return std::nullopt;
    }
    std::optional<TDoubleRect> area = FindApplicationBlock(block, blockLayers);
    if (!area)
        UtilityMessageDlg(MessageKind::Warning, strings::kApplicationBlockMissing(block));
    return area;
}

} // namespace

std::optional<TDoubleRect> SelectCheckArea(const TLayerSet& blockLayers)
{
    const StatusText endsPrompt;
    // Without the host's registry the application counts as empty, and the dialog then has no
    // block to offer.
    const WideString application = RolvexUtils() ? RolvexUtils()->GetCurrentApplication() : WideString();
    const std::optional<std::int32_t> choice = AskForChoice(!application.empty());
    if (choice == PickedRegion)
        return PickRegion();
    if (choice == WholeDrawing)
        return Ask(MorvatApi(), &IMorvat::GetDrawingExtent);
    if (choice == ApplicationBlock)
        return ApplicationBlockArea(application, blockLayers);
    // Reached when the dialog was cancelled, as an empty choice equals none of the values above.
    return std::nullopt;
}

std::optional<TDoubleRect> FindApplicationBlock(std::string_view blockName, const TLayerSet& blockLayers)
{
    // Both names go through NameKey, so they are compared in the same form. The null bounds make
    // the search cover the whole drawing.
    const std::string key = NameKey(blockName);
    for (const DrawingObject& block : PolygonSet(blockLayers, nullptr))
        if (NameKey(block.Name()) == key) {
            Check(MorvatApi().MarkObject(block.rec, block.shape.Get(), kMarkColor));
            return block.shape.Extent();
        }
    return std::nullopt;
}

std::optional<TDoubleRect> ClipRect(PDoubleRect a, PDoubleRect b)
{
    if (!a && !b)
        return std::nullopt;
    // With one rectangle missing, the other is returned unchanged.
    if (!a || !b)
        return a ? *a : *b;
    TDoubleRect common{};
    // Sides from 0 to 10 and from 5 to 20 leave 5 to 10.
    return Ask(GeolibRects(), &IGeolibRects::Intersection, *a, *b, common) ? std::optional(common) : std::nullopt;
}

} // namespace mv
