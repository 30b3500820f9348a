// The two services that hold on to pieces of a module.
#pragma once

#include "host/services/workspace.h"
#include "sdk/module.h"

#include <vector>

namespace mv::host {

class EventManager final : public Implements<IMorvatEventManager> {
public:
    // Calls every subscriber, and then throws the first failure.
    void Raise(const ShortText& event);
    // Releases the callbacks, which has to happen while the module's code is still loaded.
    void DropModule() noexcept { subscriptions_.clear(); }

    Status Subscribe(const ShortText& name, IMorvatEventCallback& callback, SubscriptionMode) noexcept override;

private:
    struct Subscription {
        // As the module gave it, with any suffix behind a slash. Subscribe compares it whole,
        // Raise only up to the slash.
        ShortText name;
        Ref<IMorvatEventCallback> callback;
    };

    std::vector<Subscription> subscriptions_;
};

class RibbonManager final : public Implements<IMorvatRibbonManager> {
public:
    explicit RibbonManager(Workspace& workspace) : host_(workspace) {}

    void DropModule() noexcept;

    Status NewCommandHandler(CommandProc execute, Ref<IUnknown>& handler) noexcept override;
    Status LoadRibbon(WideView ribbonFile, WideView name, WideView mask, ModuleInstance, std::int32_t,
                      Ref<IUnknown>& ribbon, IUnknown& handler) noexcept override;
    Status AddRibbon(IUnknown& ribbon) noexcept override;

private:
    // Shared by the module, handlers_ and the commands of loaded ribbons, so it can outlive the
    // module's stay. A null `execute` makes those commands do nothing.
    struct Handler final : Implements<IUnknown> {
        CommandProc execute = nullptr;
    };

    Workspace& host_;
    // Kept so that DropModule can reach each handler given out since the last drop.
    std::vector<Ref<Handler>> handlers_;
};

} // namespace mv::host
