// The makers of the host's objects. Each object must not be called after the workspace has gone.
#pragma once

#include "host/services/workspace.h"
#include "sdk/data_dictionary.h"
#include "sdk/host.h"
#include "sdk/land_registry.h"
#include "sdk/services.h"

#include <functional>
#include <string_view>
#include <vector>

namespace mv::host {

// An item of a list, by an index that came from a module.
const auto& At(const auto& items, std::int32_t index)
{
    if (index < 0 || index >= std::ssize(items))
        throw Error("Listede " + std::to_string(index) + " numaralı öğe yok.");
    return items[index];
}

// Null when there is none of that name.
using NamedObjects = std::function<Ref<IUnknown>(const ShortText& name)>;

Ref<IMorvat> NewApi(Workspace& workspace, NamedObjects namedObjects);

Ref<IMorvatSelectionSet> NewSelectionSet(Workspace& workspace);
std::vector<Handle> HandlesOf(IMorvatSelectionSet& set);
Ref<IPolylineCollection> NewCollection(Workspace& workspace);
Ref<IMorvatLayerTable> NewLayerTable(Workspace& workspace);
Ref<IMorvatLayer> NewLayer(const Layer& layer);

Ref<IMorvatStatusReport> NewStatusReport(Workspace& workspace);
Ref<IHighlighterSource> NewHighlighterSource(Workspace& workspace);
Ref<IMorvatUserBreak> NewUserBreak(Workspace& workspace);
Ref<IMvStat> NewStatistics();

Ref<IMorvatSortService> NewSortService();
Ref<IRolvexUtils> NewLandRegistry(Workspace& workspace);
Ref<ITescil> NewRegistration();
Ref<IDataProjectManager> NewDataProjectManager();

Ref<IMorvatReferenceZReader> NewElevationReader(Workspace& workspace);

struct Elevation {
    float z = 0;
    Handle triangle = kNoHandle;
};

// Of the first triangle that holds the point.
Elevation ElevationAt(Workspace& workspace, const TGeoPoint& point);

// kNoHandle when no object belongs to that row.
Handle LinkedObject(const Drawing& drawing, std::string_view table, std::string_view id);

// Gives the number of objects that the callback was shown.
std::int32_t ScanFile(Workspace& workspace, WideView source, IMvzScanCallBack& callback);

} // namespace mv::host
