#include "mvcontrol/datacheck/check_frame.h"

#include "mvcontrol/datacheck/check_area.h"
#include "mvcontrol/frame/host_access.h"

namespace mv {

PolygonSet CheckFrame::ParcelsAround(const DrawingObject& object) const
{
    const TDoubleRect box = object.Box();
    return ParcelsIn(ClipRect(Area(), &box).value_or(EmptyDoubleRect));
}

void CheckFrame::Report(Handle handle, const ShortText& name, const ShortText& text)
{
    findings_.errors.push_back({caption_, text, handle, name, code_});
}

void CheckFrame::ShowStatus(const TableText& text) const
{
    Check(MorvatApi().SetStatusText(text()));
}

} // namespace mv
