/*
 * Answers the host's callbacks during a file scan, and puts copies of the wanted objects into a
 * collection. The host learns the wanted types and layers from the getters, and hands over objects
 * through ProcessObject and the layer list through SetLayerList. The callbacks are noexcept, so an
 * exception that left one would end the program; their bodies therefore run inside Guard.
 */
#include "mvcontrol/tools/object_collector.h"

#include "mvcontrol/lib/pline.h"

namespace mv {

namespace {

// Its copy would stand at the origin, thousands of kilometres from the map.
bool IsPointWithoutPlace(const TObjectRec& rec)
{
    return rec.ObjectType == ObjectKind::Point && IsEmpty(TDoubleRect(rec.Extent));
}

// A scanned record is good only during the scan, so the host is asked for one of the same fields.
TObjectRec FreshRecord(const TObjectRec& rec, const Pline& geometry)
{
    TObjectRec fresh{};
    const std::uint32_t pointExtra = rec.PointExtra;
    // Whatever is not a polyline is built as a point, so the collector must be given no other
    // types than these two.
    Check(rec.ObjectType == ObjectKind::Polyline
              ? MorvatApi().MakePolylineRecord(rec.Name, rec.Flags, rec.DeedArea, rec.Layer, rec.ShortAttr,
                                               rec.SingleAttr, geometry.Get(), fresh)
              : MorvatApi().MakePointRecord(Plan(rec), rec.Z, rec.Name, &pointExtra, rec.Layer, fresh));
    return fresh;
}

} // namespace

std::string WholeName(const TObjectRec& rec)
{
    const Ref<IMorvat3> names = GetHostApi3();
    return names ? ToUtf8(Ask(*names, &IMorvat3::GetObjectName, rec)) : rec.Name.Utf8();
}

Status TMvzScanRemoveDuplObj::ProcessObject(const TObjectRec& rec, PPlinetype* geometry, bool& goOn) noexcept
{
    return Guard([&] {
        // Set before the early return, so that a skipped object does not stop the scan.
        goOn = true;
        if (!types_.Has(rec.ObjectType) || IsPointWithoutPlace(rec))
            return;
        const Pline copy;
        AssignGeometry(geometry, copy.Get());
        TObjectRec fresh = FreshRecord(rec, copy);
        // The fresh record was made from the short name in the scanned one. The whole name has to
        // be put on it before Add hands it over; without names_ the short one stays.
        if (names_)
            Check(names_->SetObjectName(fresh, Ask(*names_, &IMorvat3::GetObjectName, rec)));
        Check(collection_->Add(fresh, kNoHandle, copy.Get(), kReserved));
    });
}

Status TMvzScanRemoveDuplObj::GetObjectTypes(ObjectTypes& types) noexcept
{
    return Guard([&] { types = types_; });
}

Status TMvzScanRemoveDuplObj::GetLayers(TLayerSet& layers) noexcept
{
    return Guard([&] { layers = TLayerSet::All(); });
}

Status TMvzScanRemoveDuplObj::GetFilterGeometry(Ref<PPlinetype>& geometry) noexcept
{
    return Guard([&] { geometry = nullptr; });
}

Status TMvzScanRemoveDuplObj::SetLayerList(const TLayerListEx& layers, bool& goOn) noexcept
{
    return Guard([&] {
        // Writes through the reference into the caller's own list, which is how the layers get out
        // of the scan.
        layers_ = layers;
        goOn = true;
    });
}

Status TMvzScanRemoveDuplObj::SetExtent(const TDoubleRect&) noexcept
{
    return Guard([] {});
}

Status TMvzScanRemoveDuplObj::NamedItem(const ShortText&, std::int32_t, const char*, bool& handled) noexcept
{
    return Guard([&] { handled = true; });
}

Status TMvzScanRemoveDuplObj::GetOption(bool& value) noexcept
{
    return Guard([&] { value = false; });
}

} // namespace mv
