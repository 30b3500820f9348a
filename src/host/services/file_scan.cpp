#include "host/drawing/warnings.h"
#include "host/services/services.h"

#include <algorithm>

namespace mv::host {

namespace {

class Stoppable {
public:
    explicit Stoppable(UserInterface& user) : user_(user) { user_.BeginFileScan(); }
    ~Stoppable() { user_.EndFileScan(); }
    Stoppable(const Stoppable&) = delete;
    Stoppable& operator=(const Stoppable&) = delete;

private:
    UserInterface& user_;
};

// False when the callback wants no more.
bool Introduce(const Drawing& drawing, IMvzScanCallBack& callback)
{
    TLayerListEx list;
    std::ranges::transform(drawing.Layers(), list.Layers.begin(), NewLayer);
    if (!Ask(callback, &IMvzScanCallBack::SetLayerList, list))
        return false;
    Check(callback.SetExtent(drawing.Extent()));
    for (const Item& item : drawing.Items()) {
        const std::string value = Utf8ToAnsi(item.value);
        Ask(callback, &IMvzScanCallBack::NamedItem, item.name, static_cast<std::int32_t>(value.size()),
            value.c_str());
    }
    return true;
}

std::vector<Handle> WantedObjects(const Drawing& drawing, IMvzScanCallBack& callback)
{
    Query query{.layers = Ask(callback, &IMvzScanCallBack::GetLayers),
                .types = Ask(callback, &IMvzScanCallBack::GetObjectTypes)};
    TDoubleRect area{};
    if (const Ref<PPlinetype> filter = Ask(callback, &IMvzScanCallBack::GetFilterGeometry)) {
        area = Ask(*filter, &PPlinetype::GetExtent);
        query.area = &area;
    }
    std::vector<Handle> wanted;
    drawing.Find(query, wanted);
    return wanted;
}

} // namespace

// The file is read whole first, so that a damaged one fails before the callback has seen any of it.
std::int32_t ScanFile(Workspace& workspace, WideView source, IMvzScanCallBack& callback)
{
    if (!source.starts_with(kScanPrefix))
        throw Error("Bilinmeyen tarama kaynağı: " + ToUtf8(source));
    const Drawing drawing = Drawing::Open(ToUtf8(source.substr(kScanPrefix.size())));
    // Before the scan, so that the key that closes a warning does not stop it.
    for (const std::string& warning : WarningsAbout(drawing))
        workspace.user.Warn(warning);
    const Stoppable stoppable(workspace.user);
    if (!Introduce(drawing, callback))
        return 0;

    const Ref<PPlinetype> geometry = workspace.geolib.NewPolyline();
    std::int32_t shown = 0;
    for (const Handle handle : WantedObjects(drawing, callback)) {
        const Records::Loan loan(workspace.records, drawing[handle]);
        Fill(geometry.Get(), drawing[handle].shape);
        ++shown;
        if (!Ask(callback, &IMvzScanCallBack::ProcessObject, loan.Record(), geometry.Get()))
            break;
    }
    return shown;
}

} // namespace mv::host
