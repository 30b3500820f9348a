/*
 * Reads one drawing file through a host scan into a collection, hands its objects out by index,
 * and maps its layers to those of the current drawing.
 */
#include "mvcontrol/tools/source_file.h"

#include "mvcontrol/frame/drawing.h"
#include "mvcontrol/frame/host_access.h"
#include "mvcontrol/tools/object_collector.h"

namespace mv {

namespace {

std::uint8_t RequireNamesake(IMorvatLayer* layer)
{
    constexpr std::int32_t kPlainColor = 7;
    // A slot that holds no layer maps to layer "0".
    if (!layer)
        return RequireLayer("0", kPlainColor);
    return RequireLayer(Ask(*layer, &IMorvatLayer::GetName), Ask(*layer, &IMorvatLayer::GetColor),
                        Ask(*layer, &IMorvatLayer::GetStyle));
}

} // namespace

SourceFile::SourceFile(const std::string& path, ObjectTypes types) : objects_(NewObjectCollection())
{
    const auto collector = MakeRef<TMvzScanRemoveDuplObj>(types, layers_, objects_);
    Ask(MorvatApi(), &IMorvat::ScanDrawingFile, WideString(kScanPrefix) + ToWide(path), *collector);
}

SourceFile::~SourceFile()
{
    // A destructor must not throw, so a failed Clear is passed over.
    Ignore(objects_->Clear());
}

TObjectRec SourceFile::Read(std::int32_t index, Pline& geometry) const
{
    TObjectRec rec{};
    Handle handle = kNoHandle;
    Ref<PPlinetype> filled(geometry.Get());
    Check(objects_->GetItem(index, rec, handle, filled, kReserved));
    return rec;
}

std::uint8_t SourceFile::TargetLayer(std::uint8_t layer)
{
    // A reference into the cache, so each layer number is resolved only once per file.
    std::optional<std::uint8_t>& target = targetLayers_[layer];
    if (!target)
        target = RequireNamesake(layers_.Layers[layer].Get());
    return *target;
}

} // namespace mv
