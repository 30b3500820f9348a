/*
 * Implements the interface through which a module reads and changes the drawing and talks to the
 * user. The overrides are noexcept, so their work, which may throw an Error, runs inside Guard,
 * and they return its Status. New objects take two calls: a Make method builds an Object and
 * drafts a record from it, and AddObject or WriteObject later turns the record back into an Object
 * and adds it. Scans, records and the drawing live in the workspace, so separate calls work on the
 * same state.
 */
#include "host/drawing/names.h"
#include "host/services/services.h"

#include "platform/system.h"
#include "sdk/extensions.h"

#include <fmt/core.h>

#include <cstring>

namespace mv::host {

namespace {

// Both arguments share one type, so comparing codes of two different lists does not compile. The
// message shows the plain number, as an unknown code has no name.
template <class Code> void RequireCode(Code code, Code known)
{
    if (code != known)
        throw Error(fmt::format("Bilinmeyen istek kodu: {}", static_cast<std::int32_t>(code)));
}

Object NewObject(ObjectKind type, std::int32_t layer, double lineWidth = 0)
{
    // Checked before the cast below, which would turn -1 into layer 255 without a word.
    if (layer < 0 || layer >= kLayerCount)
        throw Error(fmt::format("Çizimde {} numaralı tabaka yok.", layer));
    return {.type = type, .layer = static_cast<std::uint8_t>(layer), .lineWidth = LineWidthOf(lineWidth)};
}

Object NewInscribed(ObjectKind type, std::int32_t layer, const TGeoPoint& point, Inscription inscription)
{
    Object object = NewObject(type, layer);
    // Held as constant shared data, so copies of the object can share the inscription and none can
    // change it for the others.
    object.inscription = std::make_shared<const Inscription>(std::move(inscription));
    object.SetPosition({point.X, point.Y, 0});
    return object;
}

// The points have no height, so each vertex gets z 0.
SharedShape PathThrough(std::span<const TGeoPoint> points)
{
    Shape path;
    path.vertices.reserve(points.size());
    for (const TGeoPoint& point : points)
        path.vertices.push_back({point.X, point.Y, 0});
    return std::make_shared<const Shape>(std::move(path));
}

// The block is whole as soon as it is defined, so that no failure of the caller can leave half of one.
class BlockDefinition final : public Implements<IMorvatBlockDefinition> {
    Status Finish() noexcept override
    {
        // There is nothing left to do, as DefineBlock has already put the block into the drawing.
        return Guard([] {});
    }
};

class Api final : public ImplementsWithExtension<IMorvat3, IMorvat, IMorvat2> {
public:
    Api(Workspace& workspace, NamedObjects namedObjects) : host_(workspace), namedObjects_(std::move(namedObjects))
    {}

private:
    // The host itself.

    Status GetHostText(HostText code, std::int32_t, const ShortText&, ShortText& text) noexcept override
    {
        return Guard([&] {
            if (code == HostText::ProjectFile) {
                text = ShortPath(drawing_.Path());
                return;
            }
            RequireCode(code, HostText::HostFolder);
            const std::string folder = platform::HostFolder();
            // Replaces the last character with a backslash, so the folder has to end in a
            // separator: "C:/mv/" becomes "C:/mv\".
            text = ShortPath(folder.substr(0, folder.size() - 1) + '\\');
        });
    }
    Status GetHostInteger(HostInteger code, std::int32_t, const ShortText&, std::int32_t& value) noexcept override
    {
        return Guard([&] {
            RequireCode(code, HostInteger::ObjectCount);
            value = drawing_.Count();
        });
    }
    Status GetNamedObject(HostObject code, std::int32_t, const ShortText& name,
                          Ref<IUnknown>& object) noexcept override
    {
        return Guard([&] {
            RequireCode(code, HostObject::ByName);
            object = namedObjects_(name);
        });
    }
    Status AnnounceModule(const ShortText& text) noexcept override
    {
        return Guard([&] { host_.announcements.push_back(text.Utf8()); });
    }
    Status NewObjectCollection(std::int32_t, Ref<IPolylineCollection>& collection) noexcept override
    {
        return Guard([&] { collection = NewCollection(host_); });
    }

    // The user.

    Status SetStatusText(const ShortText& text) noexcept override
    {
        return Guard([&] { user_.ShowStatus(text.Utf8()); });
    }
    Status EndStatus() noexcept override
    {
        // An empty text is what clears the status.
        return Guard([&] { user_.ShowStatus({}); });
    }
    Status ShowHelp(const ShortText& helpFile, std::int32_t context) noexcept override
    {
        return Guard([&] { user_.ShowHelp(helpFile.Utf8(), context); });
    }
    Status GetUserBreak(Ref<IMorvatUserBreak>& userBreak) noexcept override
    {
        return Guard([&] { userBreak = userBreak_; });
    }
    Status DrawObject(TObjectRec rec, std::int32_t color) noexcept override
    {
        return Guard([&] { user_.DrawTemporary(host_.ToShow(rec), color); });
    }
    Status MarkObject(TObjectRec rec, PPlinetype* geometry, std::int32_t color) noexcept override
    {
        return Guard([&] { user_.Mark(host_.ToShow(rec, geometry), color); });
    }
    Status PickPoint(const ShortText& prompt, TGeoPoint& point, std::int32_t, std::int32_t,
                     std::int16_t& picked) noexcept override
    {
        return Guard([&] {
            const auto chosen = user_.PickPoint(prompt.Utf8());
            // The flag is a 16-bit integer here and a bool in PickRegion; a chosen point gives 1,
            // none gives 0.
            picked = chosen.has_value();
            // Without a choice the caller's point keeps its value.
            point = chosen.value_or(point);
        });
    }
    Status PickRegion(const ShortText& prompt, TGeoPoint& lastPoint, const std::array<std::int32_t, 2>&,
                      PPlinetype& outline, bool& picked) noexcept override
    {
        return Guard([&] {
            const std::vector<TGeoPoint> corners = user_.PickRegion(prompt.Utf8());
            // No corners means that the user gave up. `outline` and `lastPoint` then stay as the
            // caller passed them, and corners.back() is never asked of an empty list.
            picked = !corners.empty();
            if (picked) {
                Fill(&outline, PathThrough(corners));
                lastPoint = corners.back();
            }
        });
    }
    Status PickPlacement(const ShortText& prompt, TGeoPoint& point, std::int32_t, TObjectRec& rec,
                         std::int16_t& picked) noexcept override
    {
        return Guard([&] {
            const Object object = host_.ToShow(rec);
            const auto chosen = user_.PickPlacement(prompt.Utf8(), object);
            picked = chosen.has_value();
            if (chosen) {
                // The placement leads from the object's present position to the chosen point. It
                // is applied to the whole object and a new record is drafted from the result, so
                // that the extent moves along with the position.
                rec = Draft(Placement(Plan(object.position), *chosen)(object));
                point = *chosen;
            }
        });
    }

    // Reading the drawing.

    Status BeginObjectScan(std::int32_t, std::int32_t, PDoubleRect area, const TLayerSet* layers,
                           ObjectTypes types) noexcept override
    {
        // The scan is kept in the workspace and not in a handle for the caller: NextObject and
        // CurrentObjectHandle go on with what was begun here. A null `layers` is passed on as a
        // default TLayerSet.
        return Guard([&] { host_.scans.Begin(drawing_, {area, layers ? *layers : TLayerSet(), types}); });
    }
    Status EndObjectScan() noexcept override
    {
        return Guard([&] { host_.scans.End(); });
    }
    Status NextObject(TObjectRec& rec, bool& more) noexcept override
    {
        return Guard([&] {
            const Handle handle = host_.scans.Next();
            // At the end of the scan only `more` changes; `rec` still holds the object read
            // before.
            more = handle != kNoHandle;
            if (more)
                host_.records.Read(handle, rec);
        });
    }
    Status CurrentObjectHandle(Handle& handle) noexcept override
    {
        return Guard([&] { handle = host_.scans.Current(); });
    }
    Status ReadObject(Handle handle, TObjectRec& rec, PPlinetype* geometry) noexcept override
    {
        return Guard([&] { host_.Read(handle, rec, geometry); });
    }
    Status GetObjectPolyline(TObjectRec rec, PPlinetype& geometry, double, std::int32_t& vertexCount,
                             std::int32_t& pathCount) noexcept override
    {
        return Guard([&] {
            const SharedShape shape = host_.records.ShapeOf(rec);
            Fill(&geometry, shape);
            // A record without a shape reports 0 vertices and 0 paths and is no error.
            vertexCount = shape ? static_cast<std::int32_t>(shape->vertices.size()) : 0;
            pathCount = shape ? static_cast<std::int32_t>(shape->PathCount()) : 0;
        });
    }
    Status FindLinkedObject(const ShortText& table, const ShortText& id, TObjectRec& rec, PPlinetype* geometry,
                            Handle& handle) noexcept override
    {
        return Guard([&] {
            handle = LinkedObject(drawing_, table.Utf8(), id.Bytes());
            // When nothing is linked, the call still succeeds: `handle` is kNoHandle, and `rec`
            // and `geometry` are not written, so the caller has to look at the handle first.
            if (handle != kNoHandle)
                host_.Read(handle, rec, geometry);
        });
    }
    Status GetElevationAt(const TGeoPoint& point, float& z, TObjectRec& triangle, Handle& handle) noexcept override
    {
        return Guard([&] {
            const Elevation elevation = ElevationAt(host_, point);
            // The height is written in either case, the triangle's record only when there is a
            // triangle. A caller tells the two apart by the handle.
            z = elevation.z;
            handle = elevation.triangle;
            if (handle != kNoHandle)
                host_.records.Read(handle, triangle);
        });
    }
    Status GetDrawingExtent(TDoubleRect& extent) noexcept override
    {
        return Guard([&] { extent = drawing_.Extent(); });
    }
    Status GetDrawingScale(double& scale) noexcept override
    {
        return Guard([&] { scale = drawing_.Scale(); });
    }
    Status GetLayerTable(std::int32_t, Ref<IMorvatLayerTable>& table) noexcept override
    {
        // Each call gives out the same table, made once together with this object.
        return Guard([&] { table = layerTable_; });
    }

    // Records of new objects.

    Status PrepareResultRecord(ObjectKind type, TObjectRec& rec) noexcept override
    {
        // Assigns the whole record, so whatever the caller had in it is lost; the fields not named
        // here get their defaults.
        return Guard([&] { rec = {.ObjectType = type, .Extent = EmptyDoubleRect}; });
    }
    Status MakePointRecord(const TGeoPoint& point, double z, const ShortText& name,
                           const std::uint32_t* pointExtra, std::int32_t layer, TObjectRec& rec) noexcept override
    {
        return Guard([&] {
            Object object = NewObject(ObjectKind::Point, layer);
            object.name = FromRecord(name);
            // Copied byte by byte because an unaligned address must not be read as an integer.
            // With a null pointer the object keeps its default value.
            if (pointExtra) // it may point into a packed record
                std::memcpy(&object.pointExtra, static_cast<const void*>(pointExtra), sizeof object.pointExtra);
            // The one Make method that takes a height; the others place their objects at z 0 or
            // take the geometry from the caller.
            object.SetPosition({point.X, point.Y, z});
            rec = Draft(object);
        });
    }
    Status MakeLineRecord(const TGeoPoint& from, const TGeoPoint& to, std::int32_t layer, std::int32_t lineStyle,
                          double width, TObjectRec& rec) noexcept override
    {
        return Guard([&] {
            Object object = NewObject(ObjectKind::Line, layer, width);
            object.lineStyle = static_cast<std::int16_t>(lineStyle);
            object.SetShape(PathThrough(std::array{from, to}));
            rec = Draft(object);
        });
    }
    Status MakePolylineRecord(const ShortText& name, std::uint32_t flags, double deedArea, std::int32_t layer,
                              std::int16_t shortAttr, double singleAttr, PPlinetype* geometry,
                              TObjectRec& rec) noexcept override
    {
        return Guard([&] {
            // The two attributes with general names are the line width, `singleAttr`, and the line
            // style, `shortAttr`.
            Object object = NewObject(ObjectKind::Polyline, layer, singleAttr);
            object.name = FromRecord(name);
            object.flags = flags;
            object.deedArea = deedArea;
            object.lineStyle = shortAttr;
            object.SetShape(ShapeOf(geometry));
            rec = Draft(object);
        });
    }
    Status MakeTextRecord(const TGeoPoint& point, const ShortText& text, std::int32_t, std::int32_t textStyle,
                          double height, double angle, TextAnchor anchor, std::int32_t layer,
                          TObjectRec& rec) noexcept override
    {
        return Guard([&] {
            // The values go in by position, and the angle comes before the height, the other way
            // round than in the parameters. Both are doubles, so a swap would compile unnoticed.
            rec = Draft(NewInscribed(ObjectKind::Text, layer, point,
                                     {FromRecord(text), angle, height, anchor, textStyle}));
        });
    }
    Status MakeBlockRecord(const ShortText& name, const TGeoPoint& point, std::int32_t, double angle,
                           double scaleX, double scaleY, std::int32_t layer, TObjectRec& rec) noexcept override
    {
        return Guard([&] {
            rec = Draft(NewInscribed(ObjectKind::Block, layer, point,
                                     {.text = name.Utf8(), .angle = angle, .scaleX = scaleX, .scaleY = scaleY}));
        });
    }

    Status GetObjectName(const TObjectRec& rec, WideString& name) noexcept override
    {
        return Guard([&] { name = ToWide(host_.records.NameOf(rec)); });
    }
    Status SetObjectName(TObjectRec& rec, WideView name) noexcept override
    {
        return Guard([&] {
            std::string whole = ToUtf8(name);
            // With an equal name the record is left alone. Otherwise it is replaced by a new
            // draft, for which the object has to be rebuilt from the old record first.
            if (host_.records.NameOf(rec) == whole)
                return;
            Object object = host_.records.ObjectOf(rec);
            object.name = std::move(whole);
            rec = Draft(std::move(object));
        });
    }

    Status TakeSystemOf(WideView drawingFile) noexcept override
    {
        return Guard([&] { host_.TakeSystemOf(ToUtf8(drawingFile)); });
    }

    // Gives an object its extent and then its record, so no Make method has to compute the extent
    // itself. Takes a copy because it writes to it. It may throw and is not guarded, so it must be
    // called from inside a Guard body.
    TObjectRec Draft(Object object)
    {
        object.extent = drawing_.ExtentOf(object);
        return host_.records.Draft(object);
    }

    // Changing the drawing.

    Status AddObject(TObjectRec rec) noexcept override
    {
        // Takes the geometry from what the record itself stands for and does not report the new
        // handle. WriteObject gets the geometry from the caller and does report it.
        return Guard([&] { host_.Add(host_.records.ObjectOf(rec)); });
    }
    Status WriteObject(const TObjectRec& rec, PPlinetype* geometry, Handle& handle) noexcept override
    {
        return Guard([&] { handle = host_.Add(host_.records.ObjectOf(rec, ShapeOf(geometry))); });
    }
    Status GetLayerNumber(const ShortText& name, std::int32_t color, std::int32_t style,
                          std::int32_t& layer) noexcept override
    {
        return Guard([&] {
            // Counted before RequireLayer, which may add a layer. With 5 layers numbered 0 to 4, a
            // result of 5 is a new one and the user interface is told; 0 to 4 were there already,
            // and nothing has changed.
            const std::int32_t count = drawing_.Layers().Count();
            layer = drawing_.RequireLayer(name, {.color = color, .style = style});
            if (layer == count)
                user_.DrawingChanged();
        });
    }
    Status SetGroupName(const ShortText& name) noexcept override
    {
        return Guard([&] { drawing_.SetGroup(name.Utf8()); });
    }
    Status DefineBlock(Ref<IMorvatBlockDefinition>& definition, const ShortText& name,
                       IMorvatSelectionSet& objects, const TGeoPoint& basePoint, BlockUse) noexcept override
    {
        return Guard([&] {
            // Runs first, so a failure leaves the caller without a definition and the interface
            // without a notice of change.
            drawing_.DefineBlock(name.Utf8(), basePoint, HandlesOf(objects));
            definition = MakeRef<BlockDefinition>();
            user_.DrawingChanged();
        });
    }

    // Files.

    Status NewDrawingFile(DrawingKind kind, WideView fileName) noexcept override
    {
        return Guard([&] {
            RequireCode(kind, DrawingKind::Standard);
            // Asked before the new drawing is created, so a refusal leaves the open drawing as it
            // was.
            if (!host_.MayDropDrawing())
                throw Error("Açık çizimde kaydedilmemiş değişiklikler olduğu için yeni çizim açılmadı.");
            // Create runs before Replace is entered; when it throws, the open drawing is still in
            // place.
            host_.Replace(Drawing::Create(ToUtf8(fileName)));
        });
    }
    Status RunHostCommand(WideView command, std::int32_t& result) noexcept override
    {
        return Guard([&] {
            if (command != kSaveCommand)
                throw Error("Bilinmeyen komut: " + ToUtf8(command));
            host_.SaveAs(drawing_.Path());
            // Reached only when saving did not throw. A failure shows in the Status, and `result`
            // then keeps the caller's value.
            result = 0;
        });
    }
    Status ScanDrawingFile(WideView source, IMvzScanCallBack& callback,
                           std::int32_t& objectCount) noexcept override
    {
        return Guard([&] { objectCount = ScanFile(host_, source, callback); });
    }

    // Has to stay the first member: the references and the two objects below are initialised from
    // it, and members are initialised in the order of their declaration.
    Workspace& host_;
    UserInterface& user_ = host_.user;
    // Bound once for the whole life of this object, so replacing the drawing has to change the
    // workspace's member in place and not move it elsewhere.
    Drawing& drawing_ = host_.drawing;
    NamedObjects namedObjects_;
    Ref<IMorvatLayerTable> layerTable_ = NewLayerTable(host_);
    Ref<IMorvatUserBreak> userBreak_ = NewUserBreak(host_);
};

} // namespace

// The result holds a reference to the workspace and not a share in it, so the workspace has to
// outlive each Ref to it that a module keeps.
Ref<IMorvat> NewApi(Workspace& workspace, NamedObjects namedObjects)
{
    return MakeRef<Api>(workspace, std::move(namedObjects));
}

} // namespace mv::host
