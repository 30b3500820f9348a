#include "mvcontrol/frame/drawing.h"

#include "mvcontrol/frame/host_access.h"
#include "mvcontrol/frame/object_scan.h"
#include "mvcontrol/lib/geolib_binding.h"
#include "mvcontrol/lib/text.h"
#include "mvcontrol/lib/tolerance.h"

namespace mv {

namespace {

std::string AskHostText(HostText code)
{
    return Ask(MorvatApi(), &IMorvat::GetHostText, code, kReserved, ShortText()).Utf8();
}

} // namespace

std::int32_t GetObjectCount()
{
    static constexpr ShortText kNoArgument;
    return Ask(MorvatApi(), &IMorvat::GetHostInteger, HostInteger::ObjectCount, kReserved, kNoArgument);
}

void AddTwoPointObject(const TGeoPoint& from, const TGeoPoint& to, std::int32_t layer)
{
    constexpr double kHairline = 0;
    Check(
        MorvatApi().AddObject(Ask(MorvatApi(), &IMorvat::MakeLineRecord, from, to, layer, kPlainLine, kHairline)));
}

std::uint8_t RequireLayer(const ShortText& name, std::int32_t color, std::int32_t style)
{
    return static_cast<std::uint8_t>(Ask(MorvatApi(), &IMorvat::GetLayerNumber, name, color, style));
}

Ref<IMorvatLayerTable> GetLayerTable()
{
    return Ask(*Cast<IMorvat2>(MorvatApi()), &IMorvat2::GetLayerTable, kReserved);
}

Ref<IPolylineCollection> NewObjectCollection()
{
    return Ask(*Cast<IMorvat2>(MorvatApi()), &IMorvat2::NewObjectCollection, kReserved);
}

std::string GetProjectFile()
{
    return AskHostText(HostText::ProjectFile);
}

WideString SplitAtSlash(WideView text)
{
    const std::size_t slash = text.find(u'/');
    return WideString(slash == WideView::npos ? WideView() : text.substr(0, slash));
}

bool IsTemporaryParcelNo(const ShortText& number)
{
    return number.Bytes().find_first_not_of("0123456789/") != std::string_view::npos;
}

std::string Morvat3::GetHostFolder(std::string_view sub)
{
    return AskHostText(HostText::HostFolder).append(sub).append(sub.empty() ? "" : "\\");
}

std::vector<std::string> Morvat3::GetLayerNames(bool allAtOnce)
{
    const auto table = GetLayerTable();
    std::vector<std::string> names;
    if (allAtOnce) {
        for (WideString all = Ask(*table, &IMorvatLayerTable::GetAllNames, kReserved, kReserved); !all.empty();)
            names.push_back(ToUtf8(WideNextToken(all, u";")));
        return names;
    }
    const std::int32_t count = std::min(Ask(*table, &IMorvatLayerTable::GetCount), kLayerCount);
    for (std::int32_t index = 0; index < count; ++index)
        names.push_back(Ask(*Ask(*table, &IMorvatLayerTable::GetLayer, index), &IMorvatLayer::GetName).Utf8());
    return names;
}

std::optional<Morvat3::TerrainHit> Morvat3::FindObjectAtPoint(const TGeoPoint& point)
{
    const TDoubleRect window =
        Ask(GeolibRects(), &IGeolibRects::RectAroundPoint, point, GetEpsilon(), GetEpsilon());
    const TLayerSet layers = Ask(*GetLayerTable(), &IMorvatLayerTable::GetSearchLayers);
    for (const TObjectRec& triangle : ObjectScan(&window, layers, {ObjectKind::Triangle}))
        if (float z = 0; Ask(GeolibPolygons(), &IGeolibPolygons::TriangleZAtPoint, point, triangle, z))
            return TerrainHit{z, triangle};
    return std::nullopt;
}

} // namespace mv
