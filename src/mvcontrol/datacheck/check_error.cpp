/*
 * Leads from a line of the error list back to its object in the drawing. The stored handle finds
 * the object, and the stored name then confirms that it is still the same one before it is
 * highlighted.
 */
#include "mvcontrol/datacheck/check_error.h"

#include "mvcontrol/datacheck/highlighter.h"
#include "mvcontrol/frame/host_access.h"
#include "mvcontrol/lib/geolib_binding.h"
#include "mvcontrol/lib/pline.h"
#include "mvcontrol/lib/text.h"

namespace mv {

namespace {

// An error may carry either the object's own name or its description, so either one counts as a
// match.
bool GoesByName(const TObjectRec& rec, const ShortText& name)
{
    return SameAsciiText(rec.Name.Bytes(), name.Bytes()) || ObjectDescription(rec) == name;
}

} // namespace

void TVKBaseError::ShowObject() const
{
    const Ref<IRolvexObject> object =
        Handle != kNoHandle && RolvexUtils() ? RolvexUtils()->FindObject(Name.Wide(), Handle) : nullptr;
    TObjectRec rec{};
    const Ref<PPlinetype> geometry = object ? object->GetGeometry(rec) : nullptr;
    // Another drawing may have been opened since the run, and there the handle is somebody else's.
    if (object && GoesByName(rec, Name))
        HighlightObject(rec, geometry.Get());
    else
        ClearHighlight();
}

ShortText ObjectDescription(const TObjectRec& rec)
{
    return Concat(ObjectTypeNames(rec.ObjectType), " ",
                  Ask(GeolibPolygons(), &IGeolibPolygons::DescribeObject, rec));
}

} // namespace mv
