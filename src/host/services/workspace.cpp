#include "host/services/workspace.h"

namespace mv::host {

void Workspace::Read(Handle handle, TObjectRec& rec, PPlinetype* geometry) const
{
    records.Read(handle, rec);
    Fill(geometry, drawing[handle].shape);
}

Handle Workspace::Add(Object object)
{
    const Handle handle = drawing.Add(std::move(object));
    user.DrawingChanged();
    return handle;
}

Object Workspace::ToShow(const TObjectRec& rec, PPlinetype* geometry) const
{
    Object object = records.ObjectOf(rec, ShapeOf(geometry));
    if (object.shape)
        object.shape = std::make_shared<const Shape>(*object.shape);
    object.extent = drawing.ExtentOf(object);
    return object;
}

void Workspace::Replace(Drawing next)
{
    drawing = std::move(next);
    records.ForgetDrawing();
    scans.Exhaust();
    user.DrawingReplaced();
}

void Workspace::SaveAs(std::string_view path)
{
    drawing.SaveAs(path);
    user.DrawingChanged();
}

} // namespace mv::host
