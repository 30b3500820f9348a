// How the host starts a module, gives it its ribbon and its events, and ends it.
#pragma once

#include "sdk/host.h"

#include <cstddef>
#include <cstdint>

namespace mv {

// Opaque: only the platform layer knows what they point to.
using WindowHandle = struct WindowTag*;
using ModuleInstance = const struct ModuleTag*;

struct [[gnu::packed]] ModuleInfoRecord {
    ShortString<30> Name;
    ShortString<15> Version;
    ShortString<10> Date;
    ShortString<70> Maker;
    ShortString<90> Caption;
};
static_assert(sizeof(ModuleInfoRecord) == 220);
static_assert(offsetof(ModuleInfoRecord, Version) == 31 && offsetof(ModuleInfoRecord, Date) == 47);
static_assert(offsetof(ModuleInfoRecord, Maker) == 58 && offsetof(ModuleInfoRecord, Caption) == 129);

using TMorvatHostProc = Status (*)(Ref<IUnknown>& object, HostObject code, std::int32_t reserved,
                                   const ShortText& name) noexcept;
// `text` is in code page 1254; `info` and `window` may be null.
using ModuleInitProc = Status (*)(std::int32_t, std::int32_t, std::int32_t, ModuleInfoRecord* info,
                                  const char* text, const WindowHandle* window) noexcept;
using ModuleDoneProc = bool (*)(std::int32_t, std::int32_t, std::int32_t) noexcept;
using CommandProc = std::int32_t (*)(std::int32_t command) noexcept;

// The host calls the entry point, the initialisation, any commands and the shutdown, in this order. It drops
// every reference to the module's objects, and unloads the module, before it destroys its own window.
// When the entry point answers false, the module has told the user why and must only be unloaded.
inline constexpr char kModuleExport[] = "EXTPROCS33";
using ModuleEntry = bool(ModuleInitProc& init, ModuleDoneProc& done, TMorvatHostProc host) noexcept;

inline constexpr char kModulesLoadedEvent[] = "AFTER_MODULS_LOADED";

struct IMorvatEventCallback : IUnknown {
    static constexpr Guid kId{"3F042107-2C86-441B-B59E-25D5A77E99DB"};

    virtual Status OnEvent(const ShortText& name, std::int32_t, std::int32_t, std::int32_t,
                           bool& handled) noexcept = 0;
};

enum class SubscriptionMode : std::int32_t { UntilUnloaded = 2 };

struct IMorvatEventManager : IUnknown {
    static constexpr Guid kId{"6B0C2F51-7E1A-4D38-9C55-0A41D7E3B230"};
    static constexpr char kName[] = "MV_EVENT_MANAGER";

    // The name is the event's, then "/" and the subscriber's; the callback is given the event's alone.
    virtual Status Subscribe(const ShortText& name, IMorvatEventCallback& callback,
                             SubscriptionMode mode) noexcept = 0;
};

// The icons of the ribbon NAME are the module's resources ":/NAME/NAME_<command>_B" (32 pixels) and, where
// there is one, "…_K" (16 pixels).
struct IMorvatRibbonManager : IUnknown {
    static constexpr Guid kId{"6B0C2F51-7E1A-4D38-9C55-0A41D7E3B231"};
    static constexpr char kName[] = "MORVAT_RIBBON_MANAGER_API";

    virtual Status NewCommandHandler(CommandProc execute, Ref<IUnknown>& handler) noexcept = 0;
    virtual Status LoadRibbon(WideView ribbonFile, WideView name, WideView mask, ModuleInstance instance,
                              std::int32_t reserved, Ref<IUnknown>& ribbon, IUnknown& handler) noexcept = 0;
    virtual Status AddRibbon(IUnknown& ribbon) noexcept = 0;
};

// Every object of a module answers to these two.
struct IMorvatClassInfo : IUnknown {
    static constexpr Guid kId{"DE5F75E4-5A6B-40DF-964F-987064AF4F39"};

    virtual Status GetClassName(ShortText& name) noexcept = 0;
};

struct IMorvatObjectInfo : IUnknown {
    static constexpr Guid kId{"7C8D67B8-8AC9-4C50-8623-C3FFBE954A63"};

    virtual Status GetRefCount(std::int32_t& count) noexcept = 0;
    virtual Status GetModuleFileName(ShortText& name) noexcept = 0;
    virtual Status GetModuleInstance(ModuleInstance& instance) noexcept = 0;
};

} // namespace mv
