// Command 0: the cadastral data check.
#pragma once

#include "mvcontrol/datacheck/catalogue.h"
#include "mvcontrol/datacheck/check_form.h"
#include "mvcontrol/datacheck/check_frame.h"
#include "mvcontrol/frame/dialogs.h"
#include "sdk/land_registry.h"

#include <memory>
#include <optional>
#include <vector>

namespace mv {

// Holds the checks to run, the errors of the last run, and the form.
class TBaseVeriKontrol {
public:
    static constexpr std::size_t kMaxListedErrors = 10'000;

    TBaseVeriKontrol();
    virtual ~TBaseVeriKontrol();

    // All empty when the host has no land-registry utilities.
    virtual TLayerSet GetParcelLayers(LayerKind kind) const;
    virtual TLayerSet GetBlockLayers(LayerKind kind) const;
    virtual TLayerSet GetBuildingLayers(LayerKind kind) const;
    virtual TLayerSet GetEasementLayers(LayerKind kind) const;
    virtual TLayerSet GetPointLayers(LayerKind kind) const;

    // The whole catalogue after FillControlList; the ticked checks during a run.
    const std::vector<TVKControlItem>& ControlItems() const { return controlItems_; }
    void FillControlList();
    // Unless there is one with that caption. Returns the number of items.
    std::size_t AddControlItem(const TVKControlItem& item);
    std::optional<std::size_t> FindControlItem(const ShortText& caption) const;
    void ClearControlItems() { controlItems_.clear(); }

    // In the order found.
    const ErrorList& Errors() const { return findings_.errors; }
    void ClearErrors();
    void FillErrorTree();

    // Runs the items with the second tolerance in force. True when all could be checked and nothing was wrong.
    // A failure that ends the run is thrown.
    virtual bool RunChecks(const TDoubleRect& area);

    // What the form's button does: asks where, runs these checks, and shows the outcome.
    void CheckAndReport(std::span<const TVKControlItem> ticked);
    // For as long as that takes. The host stays usable while the user picks the region.
    bool IsBusy() const { return busy_; }

    void ShowForm();

protected:
    // Tells `progress`, if there is one, of each item.
    bool RunItems(const TDoubleRect& area, EngineKind engine, Progress* progress);

private:
    LayersByKind LayersOf(LayerKind kind) const;
    void TellWhatWasNotJudged(const CheckScope& scope, const RunMemory& memory, const CheckLooks& looks);
    // All that the checks of a run know of the land registry, asked once.
    CheckScope ScopeOf(const TDoubleRect& area) const;

    std::vector<TVKControlItem> controlItems_;
    Findings findings_;
    bool busy_ = false;
    std::unique_ptr<CheckForm> form_;
};

// The engine of command 0. It has four more checks, and a status text in place of the progress display.
class TZepVeriKontrol final : public TBaseVeriKontrol {
public:
    bool RunChecks(const TDoubleRect& area) override;
};

// Starts afresh, but for the user's ticks, and shows the form.
void RunDataCheck(TBaseVeriKontrol& engine);

} // namespace mv
