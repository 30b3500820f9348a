/*
 * Passes events and ribbon commands on to a module and can cut both ties again. A module first
 * gets a command handler, then loads a ribbon with it, and then adds that ribbon, which is when
 * the user interface first sees it. The ribbon's commands reach the module through the shared
 * handler, so clearing the handler silences ribbons that still exist.
 */
#include "host/services/module_services.h"

namespace mv::host {

namespace {

struct LoadedRibbon final : Implements<IUnknown> {
    Ribbon ribbon;
};

// Modules hand back a bare IUnknown. The cast finds out whether it is of the expected class, and
// any other object is refused with an error.
template <class Own> Own& OwnObject(IUnknown& object)
{
    if (auto* const own = dynamic_cast<Own*>(&object))
        return *own;
    throw Error("Bu nesneyi şerit yöneticisi oluşturmadı.");
}

} // namespace

Status EventManager::Subscribe(const ShortText& name, IMorvatEventCallback& callback, SubscriptionMode) noexcept
{
    return Guard([&] {
        // Made before the earlier one is erased, so that the callback stays referenced if both are
        // the same. A name has one subscription at most, and the latest wins.
        Subscription subscription{name, Ref(&callback)};
        std::erase_if(subscriptions_, [&](const Subscription& earlier) { return earlier.name == name; });
        subscriptions_.push_back(std::move(subscription));
    });
}

void EventManager::Raise(const ShortText& event)
{
    Status firstFailure;
    // A copy, because a subscriber may subscribe again.
    for (const auto& [name, callback] : std::vector(subscriptions_)) {
        // A name may carry a suffix behind a slash, which is left out here: "Saved/a" and "Saved"
        // both get the event "Saved".
        if (name.Bytes().substr(0, name.Bytes().find('/')) != event.Bytes())
            continue;
        bool handled = false;
        Status status = callback->OnEvent(event, kReserved, kReserved, kReserved, handled);
        // A failure does not keep later subscribers from their call, and neither does `handled`,
        // which is not read.
        if (firstFailure.Ok())
            firstFailure = std::move(status);
    }
    Check(firstFailure);
}

void RibbonManager::DropModule() noexcept
{
    // Ribbons share these handlers, so emptying the list alone would leave them calling into the
    // module.
    for (const Ref<Handler>& handler : handlers_)
        handler->execute = nullptr;
    handlers_.clear();
}

Status RibbonManager::NewCommandHandler(CommandProc execute, Ref<IUnknown>& handler) noexcept
{
    return Guard([&] {
        handlers_.push_back(MakeRef<Handler>());
        handlers_.back()->execute = execute;
        handler = handlers_.back();
    });
}

Status RibbonManager::LoadRibbon(WideView ribbonFile, WideView name, WideView, ModuleInstance, std::int32_t,
                                 Ref<IUnknown>& ribbon, IUnknown& handler) noexcept
{
    return Guard([&] {
        const auto execute = [own = Ref(&OwnObject<Handler>(handler)),
                              &records = host_.records](std::int32_t command) {
            // The module has been dropped, but its ribbon still sends commands.
            if (!own->execute)
                return;
            own->execute(command);
            // Drafts are good for one command, which ends here.
            records.ForgetDrafts();
        };
        const auto loaded = MakeRef<LoadedRibbon>();
        loaded->ribbon = {ToUtf8(ribbonFile), ToUtf8(name), execute};
        ribbon = loaded;
    });
}

Status RibbonManager::AddRibbon(IUnknown& ribbon) noexcept
{
    return Guard([&] { host_.user.AddRibbon(OwnObject<LoadedRibbon>(ribbon).ribbon); });
}

} // namespace mv::host
