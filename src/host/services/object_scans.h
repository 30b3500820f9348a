#pragma once

#include "host/drawing/drawing.h"

#include <cstddef>
#include <vector>

namespace mv::host {

// The scans that are open, one inside the other. All but Begin concern the innermost, and throw without one.
class ObjectScans {
public:
    void Begin(const Drawing& drawing, const Query& query);
    void End();
    // kNoHandle at the end.
    Handle Next();
    Handle Current();

    // They stay open, but find nothing more.
    void Exhaust();

private:
    struct Scan {
        std::vector<Handle> found;
        std::size_t next = 0;
    };

    Scan& Innermost();

    std::vector<Scan> scans_; // those from open_ on are kept for their memory
    std::size_t open_ = 0;
};

} // namespace mv::host
