// The module's hold on the utility and projection libraries.
#pragma once

#include "mvcontrol/lib/companion_library.h"
#include "sdk/utility.h"

namespace mv {

class TMoru6DLL : public TDLL {
public:
    TMoru6DLL();
    ~TMoru6DLL();

private:
    friend Ref<IMorvatUtils> GetUtilityObject();

    platform::Library colorSystem_; // optional
    Ref<IMorvatUtils> utils_;
};

// The module does not start without it, but calls nothing of it.
class TMvProj6DLL : public TDLL {
public:
    TMvProj6DLL();

private:
    platform::Library support_; // optional
};

// These need the one TMoru6DLL to be alive.
Ref<IMorvatUtils> GetUtilityObject();
Ref<IMorvatDialogFactory> GetDialogFactory();

} // namespace mv
