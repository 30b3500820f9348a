/*
 * Keeps nested scans as a stack, whose used part ends at open_. Begin collects all the results at
 * once, and Next then walks through them.
 */
#include "host/services/object_scans.h"

namespace mv::host {

void ObjectScans::Begin(const Drawing& drawing, const Query& query)
{
    // Takes up a closed scan's memory again if there is one.
    Scan& scan = open_ < scans_.size() ? scans_[open_] : scans_.emplace_back();
    drawing.Find(query, scan.found);
    scan.next = 0;
    ++open_;
}

ObjectScans::Scan& ObjectScans::Innermost()
{
    if (open_ == 0)
        throw Error("Başlatılmış bir obje taraması yok.");
    return scans_[open_ - 1];
}

void ObjectScans::End()
{
    Innermost().found.clear();
    --open_;
}

Handle ObjectScans::Next()
{
    Scan& scan = Innermost();
    return scan.next < scan.found.size() ? scan.found[scan.next++] : kNoHandle;
}

Handle ObjectScans::Current()
{
    const Scan& scan = Innermost();
    // `next` is already one past the handle given last.
    return scan.next == 0 ? kNoHandle : scan.found[scan.next - 1];
}

void ObjectScans::Exhaust()
{
    // open_ stays as it is, so each scan still needs its End.
    for (Scan& scan : scans_)
        scan = {};
}

} // namespace mv::host
