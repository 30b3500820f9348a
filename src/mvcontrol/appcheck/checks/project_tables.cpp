/*
 * Adds a parcel row to the project database, or finds a row by its parcel key and has the host
 * show the linked drawing object. Both methods do nothing when the constructor could not open the
 * database.
 */
#include "mvcontrol/appcheck/checks/project_tables.h"

#include "mvcontrol/frame/host_access.h"
#include "mvcontrol/lib/pline.h"
#include "platform/database/connection.h"

namespace mv {

namespace {

constexpr char kKeyField[] = "OBJECTID";

} // namespace

bool ProjectTables::AddParcel(const std::vector<std::string>& lines)
{
    return dbOpen_ && !platform::WhyOnlyRead(mdb_.Utf8()) &&
           !TdmMap::NewTableObject(dmMap_.dstParcel, kKeyField, lines).empty();
}

void ProjectTables::ShowParcel(std::string_view key, bool zoom)
{
    if (!dbOpen_ || key.empty() || !dmMap_.dstParcel.Locate("ADAPARSEL", key))
        return;
    const std::string id = dmMap_.dstParcel.FieldByName(kKeyField).AsString();
    TObjectRec rec{};
    const Pline geometry;
    // The row's OBJECTID leads to the host's handle, and the handle to the object. The call needs
    // rec and geometry, but they are not read afterwards.
    const Handle handle = Ask(MorvatApi(), &IMorvat::FindLinkedObject, "PARSEL", id, rec, geometry.Get());
    if (handle == kNoHandle || !RolvexUtils())
        return;
    if (const Ref<IRolvexObject> object = RolvexUtils()->FindObject({}, handle))
        object->Show(zoom);
}

} // namespace mv
