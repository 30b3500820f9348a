// How the module makes itself known to the host.
#pragma once

#include "sdk/module.h"

namespace mv {

inline constexpr char kModuleName[] = "MVCONTROL";

void FillModuleInfo(ModuleInfoRecord& info);

// Both throw when the host lacks the manager.
void RegisterRibbon(CommandProc execute);
void SubscribeToHostEvents();

} // namespace mv
