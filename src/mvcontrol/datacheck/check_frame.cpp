/*
 * Gives the checks their view of the drawing: the objects near or within the area, the layers, the
 * host's layer definitions and the owner shares. Findings go back through Report. Layer
 * definitions and the layer table are fetched on first use and kept, so the checks that share a
 * frame do not ask the host again.
 */
#include "mvcontrol/datacheck/check_frame.h"

#include "mvcontrol/datacheck/check_area.h"
#include "mvcontrol/frame/dialogs.h"
#include "mvcontrol/frame/drawing.h"
#include "mvcontrol/frame/host_access.h"
#include "mvcontrol/lib/text.h"
#include "mvcontrol/projectdb/owner_service.h"
#include "platform/paths.h"

#include <ranges>

namespace mv {

namespace {

constexpr TableText kNoProjectFile =
    "Çizim bir dosyaya kaydedilmemiş; malik kayıtları onun yanındaki veritabanındadır.";
constexpr TableText kShareCheckOff = "Pay kontrolü bu projede kapalı.";

// Only the part to the right of "=" is parsed. The caption, colour and style are read because the
// call demands them, and then dropped.
std::optional<ShortText> NameDefinedBy(IRolvexUtils& registry, const ShortText& definition)
{
    ShortText name;
    ShortText caption;
    std::int32_t color = 0;
    std::int32_t style = 0;
    if (!registry.ParseLayerDefinition(SplitAtDelimiter(definition, "=").right, name, ShortText::kCapacity,
                                       caption, ShortText::kCapacity, color, style))
        return std::nullopt;
    return name;
}

std::optional<std::vector<DefinedLayer>> LayerDefinitions()
{
    IRolvexUtils* const registry = RolvexUtils();
    const Ref<IRolvexStringList> list = registry ? registry->GetLayerDefinitions() : nullptr;
    // No list at all differs from an empty one, which gives an empty vector.
    if (!list)
        return std::nullopt;
    std::vector<DefinedLayer> definitions;
    for (const std::int32_t index : std::views::iota(0, Ask(*list, &IRolvexStringList::Count))) {
        const ShortText definition(Ask(*list, &IRolvexStringList::Item, index));
        // A definition that cannot be parsed still gets its place in the list, with no name.
        definitions.push_back({NameDefinedBy(*registry, definition), registry->GetDefinitionLayer(definition)});
    }
    return definitions;
}

} // namespace

PolygonSet CheckFrame::ParcelsAround(const DrawingObject& object) const
{
    const TDoubleRect box = object.Box();
    // When the object lies outside the area the clip yields nothing. The empty rectangle stands in
    // for it, because a missing one would mean no bounds.
    return ParcelsIn(ClipRect(Area(), &box).value_or(EmptyDoubleRect));
}

// Within the tolerance of an object judged is within the tolerance of the box of them all. Over the whole drawing,
// what is judged is all there is.
PolygonSet CheckFrame::Evidence(const TLayerSet& layers, Within within) const
{
    if (within == Within::Drawing)
        return {layers, nullptr};
    if (JudgesEverything())
        return Polygons(layers);
    // Judged objects spanning 100 to 200 with a tolerance of 5 give a reach of 95 to 205, so a
    // neighbour just outside the area still counts as evidence.
    const TDoubleRect reach = Grown(Polygons(layers).Extent(), scope_.tolerance);
    return {layers, &reach};
}

bool CheckFrame::JudgesEverything() const
{
    // An area that contains the drawing's whole extent counts the same as having none.
    return !Area() || Holds(*Area(), Ask(MorvatApi(), &IMorvat::GetDrawingExtent));
}

const std::optional<std::vector<DefinedLayer>>& CheckFrame::DefinedLayers() const
{
    // A flag of its own is needed since an empty optional is a valid answer. It is set only after
    // the reading, so a call that throws leaves the next one to try again.
    if (!definitionsRead_)
        definedLayers_ = LayerDefinitions();
    definitionsRead_ = true;
    return definedLayers_;
}

// Tests what the check needs in turn: a saved project, a database that opens, and the project's
// switch. The first that fails is shown to the user, marks the run incomplete and gives nothing,
// which is distinct from an empty list of shares.
std::optional<std::vector<ShareLine>> CheckFrame::OwnerShares()
{
    const auto cannot = [this](MessageKind kind, std::string_view why) {
        UtilityMessageDlgLines(kind, strings::kSharesNotChecked(), why);
        MarkIncomplete();
        return std::nullopt;
    };
    const std::string project = GetProjectFile();
    if (project.empty())
        return cannot(MessageKind::Warning, kNoProjectFile());
    // Declared outside the try block because the handler needs it: still null there, it means that
    // no database file can be named, and the failure is a warning.
    Ref<TMorvatMalikUtils> owners;
    try {
        owners = MakeRef<TMorvatMalikUtils>(ShortPath(platform::ExpandFileName(project)));
        owners->ConnectOrThrow(); // says why when there is no database, which is why the host has the check off
    } catch (const Error& failure) {
        // The database is optional, so that it is missing is worth a warning; that it, or anything that is no
        // database, is there and cannot be opened, an error.
        const bool present = owners && platform::SomethingAt(owners->GetOwnerDBFileName().Utf8());
        return cannot(present ? MessageKind::Error : MessageKind::Warning, failure.what());
    }
    if (!scope_.shareCheckEnabled)
        return cannot(MessageKind::Warning, kShareCheckOff());
    // Stands outside the try block, so an error in the share check itself goes to the caller.
    return owners->CheckSharesOrThrow({});
}

std::vector<std::string> CheckFrame::LayerNames() const
{
    return Morvat3::GetLayerNames(false);
}

ShortText CheckFrame::LayerName(std::uint8_t layer) const
{
    return Ask(LayerTable(), &IMorvatLayerTable::GetLayerName, layer);
}

std::int32_t CheckFrame::LayerOfName(const ShortText& name) const
{
    return Ask(LayerTable(), &IMorvatLayerTable::LayerOfName, name, kReserved);
}

IMorvatLayerTable& CheckFrame::LayerTable() const
{
    if (!layerTable_)
        layerTable_ = GetLayerTable();
    return *layerTable_;
}

void CheckFrame::Report(Handle handle, const ShortText& name, const ShortText& text)
{
    // The category and code are the frame's own, so a check passes only the object and the text.
    findings_.errors.push_back({caption_, text, handle, name, code_});
}

void CheckFrame::ShowStatus(const TableText& text) const
{
    Check(MorvatApi().SetStatusText(text()));
}

} // namespace mv
