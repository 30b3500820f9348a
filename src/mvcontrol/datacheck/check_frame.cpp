#include "mvcontrol/datacheck/check_frame.h"

#include "mvcontrol/datacheck/check_area.h"
#include "mvcontrol/frame/host_access.h"

namespace mv {

PolygonSet CheckFrame::ParcelsAround(const DrawingObject& object) const
{
    const TDoubleRect box = object.Box();
    return ParcelsIn(ClipRect(Area(), &box).value_or(EmptyDoubleRect));
}

// Within the tolerance of an object judged is within the tolerance of the box of them all. Over the whole drawing,
// what is judged is all there is.
PolygonSet CheckFrame::Evidence(const TLayerSet& layers, Within within) const
{
    if (within == Within::Drawing)
        return {layers, nullptr};
    if (JudgesEverything())
        return Polygons(layers);
    const TDoubleRect reach = Grown(Polygons(layers).Extent(), scope_.tolerance);
    return {layers, &reach};
}

bool CheckFrame::JudgesEverything() const
{
    return !Area() || Holds(*Area(), Ask(MorvatApi(), &IMorvat::GetDrawingExtent));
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
