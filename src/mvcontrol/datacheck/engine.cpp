/*
 * Runs a list of checks over a region of the drawing and collects the errors they find.
 * CheckAndReport replaces the items with the ticked checks, asks for the region and calls the
 * virtual RunChecks; both versions of that end in RunItems, which runs the catalogue procedures
 * against one shared scope and fills findings_. The form shows rows that refer to findings_ by
 * position, so the two are emptied and filled together through ClearErrors and FillErrorTree.
 */
#include "mvcontrol/datacheck/engine.h"

#include "mvcontrol/datacheck/check_area.h"
#include "mvcontrol/datacheck/highlighter.h"
#include "mvcontrol/datacheck/unjudged.h"
#include "mvcontrol/frame/host_access.h"
#include "mvcontrol/lib/text.h"
#include "mvcontrol/lib/tolerance.h"

#include <algorithm>

namespace mv {

namespace {

// The member pointer chooses which registry query to make. With no registry the result is an empty
// set, not a failure.
TLayerSet RegistryLayer(std::int32_t (IRolvexUtils::*layerOf)(LayerKind) noexcept, LayerKind kind)
{
    return RolvexUtils() ? TLayerSet{(RolvexUtils()->*layerOf)(kind)} : TLayerSet();
}

// Holds a flag up for the length of a scope, so that an early return or an exception lowers it
// too. It does not nest: the destructor writes false rather than the former value, so an inner one
// would lower the flag too soon.
class Raised {
public:
    explicit Raised(bool& flag) : flag_(flag) { flag_ = true; }
    ~Raised() { flag_ = false; }
    Raised(const Raised&) = delete;
    Raised& operator=(const Raised&) = delete;

private:
    bool& flag_;
};

} // namespace

// The form gets a reference to an engine still under construction. form_ is the last member, so
// the items and findings exist before it and outlive it.
TBaseVeriKontrol::TBaseVeriKontrol() : form_(CreateCheckForm(*this)) {}

TBaseVeriKontrol::~TBaseVeriKontrol()
{
    ReleaseHighlighter(false);
}

TLayerSet TBaseVeriKontrol::GetParcelLayers(LayerKind kind) const
{
    return RegistryLayer(&IRolvexUtils::GetParcelLayer, kind);
}

TLayerSet TBaseVeriKontrol::GetBlockLayers(LayerKind kind) const
{
    TLayerSet layers;
    // The registry is tested in the loop condition, so without one the loop ends at once and the
    // set stays empty.
    for (std::int32_t index = 0; RolvexUtils() && index < kBlockLayerCount; ++index)
        layers.Add(RolvexUtils()->GetBlockLayer(kind, index));
    return layers;
}

TLayerSet TBaseVeriKontrol::GetBuildingLayers(LayerKind kind) const
{
    return RegistryLayer(&IRolvexUtils::GetBuildingLayer, kind);
}

TLayerSet TBaseVeriKontrol::GetEasementLayers(LayerKind kind) const
{
    return RegistryLayer(&IRolvexUtils::GetEasementLayer, kind);
}

TLayerSet TBaseVeriKontrol::GetPointLayers(LayerKind kind) const
{
    return RegistryLayer(&IRolvexUtils::GetPointLayer, kind);
}

// Without the land registry nobody can say which layer holds what, so every layer may hold anything.
LayersByKind TBaseVeriKontrol::LayersOf(LayerKind kind) const
{
    if (!RolvexUtils()) {
        constexpr TLayerSet every = TLayerSet::All();
        return {every, every, every, every, every};
    }
    // Filled by position, so the order here must be that of the fields in LayersByKind.
    return {GetParcelLayers(kind), GetBlockLayers(kind), GetBuildingLayers(kind), GetEasementLayers(kind),
            GetPointLayers(kind)};
}

CheckScope TBaseVeriKontrol::ScopeOf(const TDoubleRect& area) const
{
    IRolvexUtils* const registry = RolvexUtils();
    const RoadLayers roads = registry ? RoadLayers{{registry->GetRoadAbandonmentLayer(LayerKind::Active)},
                                                   {registry->GetRoadCreationLayer(LayerKind::Active)}}
                                      : RoadLayers();
    // The scope takes the address of the area, which must therefore outlive it. Without a registry
    // the road layers are empty and the share check is off.
    return {&area,
            LayersOf(LayerKind::Active),
            LayersOf(LayerKind::Passive),
            roads,
            registry && registry->IsShareCheckEnabled(),
            GetSecondTolerance()};
}

void TBaseVeriKontrol::FillControlList()
{
    ClearControlItems();
    for (const CatalogueEntry& entry : Catalogue())
        AddControlItem({entry.category(), entry.caption(), entry.helpFile});
    form_->AddChecks(controlItems_);
}

std::size_t TBaseVeriKontrol::AddControlItem(const TVKControlItem& item)
{
    // The caption alone decides what is a duplicate. With three items, a known caption leaves the
    // list alone and returns 3; a new one returns 4.
    if (!FindControlItem(item.Caption))
        controlItems_.push_back(item);
    return controlItems_.size();
}

std::optional<std::size_t> TBaseVeriKontrol::FindControlItem(const ShortText& caption) const
{
    const auto found = std::ranges::find(controlItems_, caption, &TVKControlItem::Caption);
    if (found == controlItems_.end())
        return std::nullopt;
    return found - controlItems_.begin();
}

// The highlight goes with the line that it belongs to.
void TBaseVeriKontrol::ClearErrors()
{
    // The rows go first, since they hold positions in the list that the next line empties.
    form_->ListErrors(0);
    findings_ = {};
    ClearHighlight();
}

void TBaseVeriKontrol::FillErrorTree()
{
    // With 12,000 errors the first 10,000 are listed and the warning gives both numbers; exactly
    // 10,000 are listed without one. findings_ keeps them all.
    form_->ListErrors(std::min(Errors().size(), kMaxListedErrors));
    if (Errors().size() > kMaxListedErrors)
        UtilityMessageDlgLines(MessageKind::Warning, strings::kTooManyErrors(Errors().size(), kMaxListedErrors));
}

bool TBaseVeriKontrol::RunChecks(const TDoubleRect& area)
{
    Progress progress(static_cast<std::int32_t>(controlItems_.size()), false, strings::kCheckingData());
    const StatusText endsStatus;
    return RunItems(area, EngineKind::Base, &progress);
}

bool TZepVeriKontrol::RunChecks(const TDoubleRect& area)
{
    const StatusText status(strings::kCheckingData());
    const Hourglass hourglass;
    // No progress display is passed, so RunItems reports no steps; the status text and hourglass
    // last until it returns or throws.
    return RunItems(area, EngineKind::Zep, nullptr);
}

bool TBaseVeriKontrol::RunItems(const TDoubleRect& area, EngineKind engine, Progress* progress)
{
    const CheckScope scope = ScopeOf(area);
    const ToleranceScope tolerance(scope.tolerance);
    SetSecondTolerance(scope.tolerance); // so that the geometry library has heard of both

    ClearErrors();
    // One memory serves all the checks of a run, and is still needed after the loop to tell of
    // parcels in no block.
    RunMemory memory;
    CheckLooks looks{};
    for (std::int32_t position = 0; const TVKControlItem& item : controlItems_) {
        if (progress)
            progress->Step(position++, Concat(item.Caption, " ..."));
        // An item that the catalogue does not have for this engine is passed over without an
        // error, though it has already counted as a progress step.
        if (const CatalogueEntry* entry = FindCheck(item.Caption, engine)) {
            CheckFrame check(scope, findings_, memory, entry->caption(), entry->code);
            entry->procedure(check);
            const CheckLooks& its = LooksOf(entry->id);
            // Collects what the checks that ran look at: masks 0b001 and 0b100 give 0b101. The
            // casts are needed because | yields an int, which braces will not narrow.
            looks = {static_cast<std::uint16_t>(looks.judges | its.judges),
                     static_cast<std::uint16_t>(looks.reads | its.reads),
                     looks.setsParcelsAgainstBlocks || its.setsParcelsAgainstBlocks};
        }
    }
    TellWhatWasNotJudged(scope, memory, looks);
    return findings_.complete && findings_.errors.empty();
}

// Errors of the layers alone leave the checks of objects with nothing looked at.
void TBaseVeriKontrol::TellWhatWasNotJudged(const CheckScope& scope, const RunMemory& memory,
                                            const CheckLooks& looks)
{
    if (TellObjectsWithoutGeometry(scope, looks.reads))
        findings_.complete = false;
    // Parcels in no block are looked for only if there was something to check; otherwise the user
    // would get a second message with the same cause.
    if (TellNothingToCheck(scope, looks.judges))
        findings_.complete = false;
    else if (looks.setsParcelsAgainstBlocks && TellParcelsInNoBlock(scope, memory))
        findings_.complete = false;
}

void TBaseVeriKontrol::CheckAndReport(std::span<const TVKControlItem> ticked)
{
    const Raised busy(busy_);
    // The span must not point into controlItems_, which is emptied here before the span is read.
    ClearControlItems(); // the errors of the last run stay until the next one starts
    for (const TVKControlItem& item : ticked)
        AddControlItem(item);
    if (controlItems_.empty())
        return UtilityMessageDlg(MessageKind::Information, strings::kNoCheckTicked());

    const std::optional<TDoubleRect> area = SelectCheckArea(LayersOf(LayerKind::Active).blocks);
    if (!area)
        return;
    // False can also mean an incomplete run without errors. FillErrorTree then lists nothing, and
    // the form stays on its page.
    if (RunChecks(*area))
        UtilityMessageDlg(MessageKind::Information, strings::kNoErrorFound());
    else
        FillErrorTree();
}

void TBaseVeriKontrol::ShowForm()
{
    form_->Present(Errors().empty() ? CheckForm::Page::Checks : CheckForm::Page::Errors);
}

void RunDataCheck(TBaseVeriKontrol& engine)
{
    // The user can give the command again while picking a region. Going on would replace the
    // ticked items of the run under way with the whole catalogue.
    if (engine.IsBusy())
        return;
    engine.ClearErrors();
    engine.FillControlList();
    engine.ShowForm();
}

} // namespace mv
