/*
 * Answers the host during a scan and passes the wanted objects on to the handler. SetLayerList has
 * to come before the first ProcessObject, since it fills the table of wanted layers, and an object
 * whose layer has no entry there is skipped. Guard turns exceptions into a Status, as these
 * methods are noexcept. Whatever cuts the scan short is remembered in `complete_`, or in the
 * database's own flag for owner rows.
 */
#include "mvcontrol/appcheck/scan/scan_callback.h"

#include "mvcontrol/frame/host_access.h"
#include "mvcontrol/frame/utility_library.h"
#include "platform/desktop.h"

namespace mv {

// The last three members depend on their order of declaration: `database_`, then the result of
// opening it, then `complete_`. A database that does not open does not throw here; ProcessObject
// then sets `goOn` to false at the first object.
TMvzScanCallBack::TMvzScanCallBack(const ShortText& projectPath, const ShortText& layerFilter, ObjectTypes typeSet,
                                   TParcelEvent onParcel)
    : layerFilter_(layerFilter), typeSet_(typeSet), onParcel_(std::move(onParcel)),
      userBreak_(Ask(*Cast<IMorvat2>(MorvatApi()), &IMorvat2::GetUserBreak)),
      scanDatabaseOpen_(database_.OpenDatabase(projectPath)), complete_(scanDatabaseOpen_)
{}

Status TMvzScanCallBack::ProcessObject(const TObjectRec& rec, PPlinetype* geometry, bool& goOn) noexcept
{
    // Counted before any filter: if only the third object is wanted, the handler gets it as number
    // 3.
    ++objectsSeen_;
    Status status = Guard([&] {
        goOn = scanDatabaseOpen_ && !Ask(*userBreak_, &IMorvatUserBreak::Requested);
        if (goOn)
            HandOver(rec, geometry);
    });
    // Once false it stays false. A handler that throws leaves `goOn` true, so the status has to be
    // tested as well.
    complete_ = complete_ && status.Ok() && goOn;
    return status;
}

void TMvzScanCallBack::HandOver(const TObjectRec& rec, PPlinetype* geometry)
{
    const std::optional<ShortText>& layerName = wantedLayers_[rec.Layer];
    // Tested before the queries, so that an unwanted object costs no database access.
    if (!typeSet_.Has(rec.ObjectType) || !layerName || !onParcel_)
        return;
    // A failure here ends up in the status of ProcessObject. SelectOwners keeps its own failure to
    // itself, and the handler is still called, with MalikData closed.
    database_.SelectParcel(rec.Name);
    database_.SelectOwners(rec.Name);
    onParcel_({database_.ParselData(), database_.MalikData(), rec, geometry, *layerName, objectsSeen_});
}

Status TMvzScanCallBack::GetObjectTypes(ObjectTypes& types) noexcept
{
    // Wider than `typeSet_`, which HandOver applies, so that objects of other types are counted
    // too.
    return Guard([&] { types = kEveryType; });
}

Status TMvzScanCallBack::GetLayers(TLayerSet& layers) noexcept
{
    return Guard([&] { layers = TLayerSet::All(); });
}

// No window: the file's own extent would let every object through but those without a geometry, which meet no
// rectangle, and the checks must tell of those rather than never see them.
Status TMvzScanCallBack::GetFilterGeometry(Ref<PPlinetype>& geometry) noexcept
{
    return Guard([&] { geometry = nullptr; });
}

Status TMvzScanCallBack::SetLayerList(const TLayerListEx& layers, bool& goOn) noexcept
{
    return Guard([&] {
        const auto filter =
            Ask(*GetUtilityObject(), &IMorvatUtils::NewListMatcher, layerFilter_.Wide(), kReserved);
        // A layer's position in the list is its number. With the filter A+C, layers A, B and C
        // leave A, nothing and C.
        std::ranges::transform(layers.Layers, wantedLayers_.begin(), [&](const Ref<IMorvatLayer>& layer) {
            const ShortText name = layer ? Ask(*layer, &IMorvatLayer::GetName) : ShortText();
            return Ask(*filter, &IMorvatListMatcher::Matches, name.Wide()) ? std::optional(name) : std::nullopt;
        });
        goOn = true;
    });
}

Status TMvzScanCallBack::SetExtent(const TDoubleRect& extent) noexcept
{
    return Guard([&] { scanFileExtent_ = extent; });
}

Status TMvzScanCallBack::NamedItem(const ShortText& name, std::int32_t count, const char* value,
                                   bool& handled) noexcept
{
    return Guard([&] {
        handled = name == kProjectMetadataItem;
        if (handled && count > 0 && value)
            KeepMetadata(value);
    });
}

void TMvzScanCallBack::KeepMetadata(const char* xml)
{
    // Caught here and not by Guard, so metadata that cannot be converted is reported without
    // failing the scan.
    try {
        projectMetadataXml_ = ToWide(AnsiToUtf8(xml));
    } catch (const std::exception& failure) {
        platform::ShowMessage(strings::kNamedItemFailed(failure.what()));
    }
}

Status TMvzScanCallBack::GetOption(bool& value) noexcept
{
    return Guard([&] { value = false; });
}

} // namespace mv
