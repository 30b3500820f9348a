// The data check's one window, as the engine sees it.
#pragma once

#include "mvcontrol/datacheck/check_error.h"

#include <memory>
#include <span>

namespace mv {

class TBaseVeriKontrol;

// A check with its ticks.
struct TVKControlItem {
    ShortText Category;
    ShortText Caption; // by which a run finds its procedure
    ShortText HelpFile;
    bool GroupChecked = true;
    bool ItemChecked = true;
};

class CheckForm {
public:
    enum class Page { Checks, Errors };

    virtual ~CheckForm() = default;

    // Modeless; a form that is visible comes to the front.
    virtual void Present(Page page) = 0;
    // Those that it has already keep the ticks that the user gave them.
    virtual void AddChecks(std::span<const TVKControlItem> items) = 0;
    // The first `count` of the engine's errors, in place of those listed before.
    virtual void ListErrors(std::size_t count) = 0;
};

// It is hidden at first.
std::unique_ptr<CheckForm> CreateCheckForm(TBaseVeriKontrol& engine);

} // namespace mv
