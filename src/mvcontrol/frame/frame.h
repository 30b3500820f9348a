#pragma once

#include "mvcontrol/frame/debug_mode.h"
#include "mvcontrol/frame/host_access.h"
#include "mvcontrol/frame/units.h"
#include "mvcontrol/frame/utility_library.h"
#include "mvcontrol/lib/files.h"
#include "mvcontrol/lib/geolib_binding.h"
#include "platform/library.h"
#include "platform/translation.h"

#include <span>
#include <string>

namespace mv {

// What the rest of the module stands on. The members are the start-up in its order, so the destructor is the
// shutdown, and a start-up that stops half-way undoes exactly what it did. There is one at a time.
class Frame {
public:
    // Throws the message for the user when a mandatory library is missing.
    explicit Frame(std::span<const std::string> hostParameters);

private:
    platform::LanguageFile language_;
    TMVGeolibDLL geometryLibrary_;
    TempFolder tempFolder_;
    DebugMode debugMode_;
    TMoru6DLL utilityLibrary_;
    HostBinding hostBinding_;
    TMvProj6DLL projectionLibrary_;
    UnitConverterDll unitConverter_;
    platform::Library debugMonitor_; // optional
};

} // namespace mv
