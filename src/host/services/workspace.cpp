/*
 * Keeps the current drawing in step with what depends on it. Changes made here are followed by
 * word to the user interface, and a new drawing also clears the records, scans and coordinate
 * system notes of the old one. Files that contribute to one drawing have their coordinate systems
 * compared here as well.
 */
#include "host/services/workspace.h"

#include "host/drawing/file/safe_file.h"
#include "platform/paths.h"

#include <fmt/core.h>

namespace mv::host {

namespace {

std::string BackupNameOf(std::string_view path)
{
    return platform::ExtractFileName(BackupOf(platform::ExpandFileName(path)).native());
}

} // namespace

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
    // The interface may keep the object for longer than the geometry library lives, so it gets its
    // own copy of the shape.
    if (object.shape)
        object.shape = std::make_shared<const Shape>(*object.shape);
    object.extent = drawing.ExtentOf(object);
    return object;
}

void Workspace::Replace(Drawing next)
{
    drawing = std::move(next);
    systemSource.reset();
    systemsDiffer = false;
    records.ForgetDrawing();
    scans.Exhaust();
    // Told last, when nothing here refers to the old drawing any more.
    user.DrawingReplaced();
}

void Workspace::SaveAs(std::string_view path)
{
    if (!drawing.ReplacedElsewhere(path)) {
        drawing.SaveAs(path);
    } else if (user.MayReplaceOtherWork(path, BackupNameOf(path))) {
        drawing.SaveOver(path);
    } else {
        throw Declined(fmt::format("{} kaydedilmedi: {}", path, kChangedElsewhere));
    }
    // Not reached when the save throws or is declined, so the interface is not told of a save that
    // did not happen.
    user.DrawingChanged();
}

void Workspace::TakeSystemOf(std::string_view file)
{
    std::optional<CoordinateSystem> system = Drawing::SystemOf(file);
    if (!systemSource) {
        // The first file decides, even when it has no system. SetSystem comes before the move
        // below, which empties `system`.
        drawing.SetSystem(system);
        systemSource.emplace(file, std::move(system));
        return;
    }
    // Once two files have differed, the system stays undefined and the user is not warned again.
    // Files with systems A, A, B, A are taken, agreed, cleared with a warning, and passed over.
    if (systemsDiffer || SameSystem(systemSource->second, system))
        return;
    systemsDiffer = true;
    drawing.SetSystem(std::nullopt);
    user.Warn(fmt::format("{} ({}) ile {} ({}) farklı koordinat sistemlerinde. Yeni çizimin koordinat sistemi "
                          "tanımsız (metre cinsinden) olarak kaydedilecek.",
                          systemSource->first, Described(systemSource->second), file, Described(system)));
}

} // namespace mv::host
