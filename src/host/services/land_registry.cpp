/*
 * Answers a module's questions about the parcel, block and building layers of the current drawing
 * and about its objects. One fixed table of definitions feeds both the lookups by kind and the
 * list of definition texts, and GetDefinitionLayer and ParseLayerDefinition take such texts apart
 * again. Layer numbers are looked up in the drawing at each call, so nothing is cached that a
 * change of layers could make stale. Steps that may throw run inside OrElse with a fallback,
 * because the interface's methods are noexcept. LinkedObject goes the other way, from a row of a
 * table to the object that carries its number.
 */
#include "host/services/services.h"

#include "platform/paths.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

namespace mv::host {

namespace {

struct LayerDefinition {
    const char* name;
    const char* caption;
    std::int32_t color;
    // Whether the layer has a passive twin. Without one, LayerOf answers kNoLayer for every kind
    // but Active.
    bool hasPassive;
};

constexpr LayerDefinition kParcel{"PARSEL", "Parsel", 2, true};
// The position is the index that modules pass to GetBlockLayer: 1 means IMAR_ADA. Another order
// would change the answers.
constexpr std::array<LayerDefinition, kBlockLayerCount> kBlocks{{{"ADA", "Ada", 1, true},
                                                                 {"IMAR_ADA", "İmar Adası", 9, true},
                                                                 {"TOPLU_ADA", "Toplulaştırma Adası", 11, true}}};
constexpr LayerDefinition kBuilding{"YAPI", "Yapı", 6, true};
constexpr LayerDefinition kEasement{"IRTIFAK", "İrtifak", 5, true};
constexpr LayerDefinition kPoint{"PKN", "Parsel Köşe Noktası", 7, true};
constexpr LayerDefinition kRoadAbandonment{"YOLA_TERK", "Yola Terk", 14, false};
constexpr LayerDefinition kRoadCreation{"YOLDAN_IHDAS", "Yoldan İhdas", 3, false};
constexpr LayerDefinition kBoundary{"UYG_SINIR", "Uygulama Sınırı", 4, false};
constexpr LayerDefinition kControlPoint{"YERKONTROLNOKTASI", "Yer Kontrol Noktası", 12, false};

// Sets the order of the items in DefinitionList, where a passive twin comes right after its layer:
// PARSEL is item 0, PASIF_PARSEL item 1, ADA item 2. Eleven layers, seven of them with a twin,
// give 18 items.
constexpr LayerDefinition kDefinitions[] = {kParcel,       kBlocks[0], kBlocks[1],   kBlocks[2],
                                            kBuilding,     kEasement,  kPoint,       kRoadAbandonment,
                                            kRoadCreation, kBoundary,  kControlPoint};

// Passive twins are listed in this one colour, whatever the colour of their active layer.
constexpr std::int32_t kPassiveColor = 8;

// PARSEL becomes PASIF_PARSEL. The list, LayerOf and LinkedObject all build the name here, so that
// they agree on it.
std::string Passive(std::string_view layer)
{
    return "PASIF_" + std::string(layer);
}

// The value is "<layer>;<caption>;<colour>;<style>".
WideString DefinitionText(std::string_view layer, std::string_view caption, std::int32_t color)
{
    // The layer stands twice, as the key and as the first field: "PARSEL=PARSEL;Parsel;2;0".
    return ToWide(fmt::format("{0}={0};{1};{2};0", layer, caption, color));
}

// Cuts the first field off `value`: "Parsel;2;0" gives "Parsel" and leaves "2;0". The result
// points into the same characters, so it lives no longer than they do.
std::string_view TakeField(std::string_view& value)
{
    const std::string_view field = value.substr(0, value.find(';'));
    // One more than the field, for its semicolon. The last field has none, and std::min then keeps
    // the cut within the text.
    value.remove_prefix(std::min(field.size() + 1, value.size()));
    return field;
}

// The number must fill the whole text: "12" passes, while "12a", an empty text and a number too
// large for the type fail. With "12a" the number is already set to 12 when false comes back, so
// the result has to be looked at first.
template <class Integer> bool ParseWhole(std::string_view text, Integer& number)
{
    const char* const end = text.data() + text.size();
    const auto [stop, failure] = std::from_chars(text.data(), end, number);
    return failure == std::errc() && stop == end;
}

class DefinitionList final : public Implements<IRolvexStringList> {
public:
    DefinitionList()
    {
        for (const auto& [name, caption, color, hasPassive] : kDefinitions) {
            texts_.push_back(DefinitionText(name, caption, color));
            if (hasPassive)
                texts_.push_back(DefinitionText(Passive(name), fmt::format("Pasif {}", caption), kPassiveColor));
        }
    }

private:
    Status Count(std::int32_t& count) noexcept override
    {
        return Guard([&] { count = static_cast<std::int32_t>(texts_.size()); });
    }
    Status Item(std::int32_t index, WideString& text) noexcept override
    {
        return Guard([&] { text = At(texts_, index); });
    }

    std::vector<WideString> texts_;
};

// Holds the record read at construction, not the object, so later changes to the attributes do not
// show. The vertices are fetched through the record when they are asked for, and once it is no
// longer valid GetGeometry answers null.
class RegistryObject final : public Implements<IRolvexObject> {
public:
    RegistryObject(Workspace& workspace, Handle handle) : host_(workspace) { host_.records.Read(handle, rec_); }

private:
    void Show(bool zoom) noexcept override
    {
        OrElse(false, [&] {
            host_.user.Show(host_.ToShow(rec_), zoom);
            return true;
        });
    }
    Ref<PPlinetype> GetGeometry(TObjectRec& rec) noexcept override
    {
        return OrElse(Ref<PPlinetype>(), [&] {
            Ref<PPlinetype> geometry = host_.geolib.NewPolyline();
            Fill(geometry.Get(), host_.records.ShapeOf(rec_));
            // Comes last, so that a failure above leaves the caller's record untouched.
            rec = rec_;
            return geometry;
        });
    }

    Workspace& host_;
    TObjectRec rec_;
};

class LandRegistry final : public Implements<IRolvexUtils> {
public:
    explicit LandRegistry(Workspace& workspace) : host_(workspace) {}

private:
    std::int32_t GetParcelLayer(LayerKind kind) noexcept override { return LayerOf(kParcel, kind); }
    std::int32_t GetBuildingLayer(LayerKind kind) noexcept override { return LayerOf(kBuilding, kind); }
    std::int32_t GetEasementLayer(LayerKind kind) noexcept override { return LayerOf(kEasement, kind); }
    std::int32_t GetPointLayer(LayerKind kind) noexcept override { return LayerOf(kPoint, kind); }
    std::int32_t GetRoadCreationLayer(LayerKind kind) noexcept override { return LayerOf(kRoadCreation, kind); }
    std::int32_t GetRoadAbandonmentLayer(LayerKind kind) noexcept override
    {
        return LayerOf(kRoadAbandonment, kind);
    }
    std::int32_t GetBlockLayer(LayerKind kind, std::int32_t index) noexcept override
    {
        return index >= 0 && index < kBlockLayerCount ? LayerOf(kBlocks[index], kind) : kNoLayer;
    }

    // Goes by the handle alone. When the record cannot be read, the constructor's exception
    // becomes a null reference.
    Ref<IRolvexObject> FindObject(WideView, Handle handle) noexcept override
    {
        return OrElse(Ref<RegistryObject>(), [&] { return MakeRef<RegistryObject>(host_, handle); });
    }
    WideString GetCurrentApplication() noexcept override
    {
        return OrElse(WideString(), [&] { return ToWide(drawing_.ItemValue("APPLICATION")); });
    }
    Ref<IMorvatMalikUtils> GetOwnerService() noexcept override { return host_.ownerService; }
    // A drawing without a path has no project, and the answer is false before the file system is
    // asked.
    bool IsShareCheckEnabled() noexcept override
    {
        const std::string& project = drawing_.Path();
        return !project.empty() &&
               OrElse(false, [&] { return platform::FileExists(platform::ChangeFileExt(project, ".MDB")); });
    }

    Ref<IRolvexStringList> GetLayerDefinitions() noexcept override
    {
        return OrElse(Ref<DefinitionList>(), [] { return MakeRef<DefinitionList>(); });
    }
    // Takes a whole definition with its key, but looks up the first field behind the equals sign,
    // not the key. Without an equals sign there is nothing to look up.
    std::int32_t GetDefinitionLayer(const ShortText& definition) noexcept override
    {
        const std::size_t equals = definition.Bytes().find('=');
        if (equals == std::string_view::npos)
            return kNoLayer;
        std::string_view value = definition.Bytes().substr(equals + 1);
        return drawing_.Layers().FindShort(ShortText::FromBytes(TakeField(value)));
    }
    // Takes the part behind the equals sign: "PARSEL;Parsel;2;0" gives PARSEL, Parsel, 2 and 0.
    // The name and the caption are written even when the answer is false.
    bool ParseLayerDefinition(const ShortText& value, ShortText& name, std::int32_t nameCapacity,
                              ShortText& caption, std::int32_t captionCapacity, std::int32_t& color,
                              std::int32_t& style) noexcept override
    {
        const ShortText copy = value; // the caller may have given one text for two parameters
        std::string_view rest = copy.Bytes();
        // A negative capacity counts as 0, since as an unsigned length it would let the whole
        // field through.
        name.AssignBytes(TakeField(rest).substr(0, std::max(nameCapacity, 0)));
        caption.AssignBytes(TakeField(rest).substr(0, std::max(captionCapacity, 0)));
        // The style is parsed from all that is left, so a fifth field makes the text invalid.
        return !name.empty() && ParseWhole(TakeField(rest), color) && ParseWhole(rest, style);
    }

    // Any kind other than Active is taken as passive. Only that branch builds a name, which may
    // throw, hence OrElse.
    std::int32_t LayerOf(const LayerDefinition& definition, LayerKind kind) const noexcept
    {
        if (kind == LayerKind::Active)
            return drawing_.Layers().Find(definition.name);
        return definition.hasPassive
                   ? OrElse(kNoLayer, [&] { return drawing_.Layers().Find(Passive(definition.name)); })
                   : kNoLayer;
    }

    Workspace& host_;
    // Initialised from host_, so it has to be declared after it.
    const Drawing& drawing_ = host_.drawing;
};

} // namespace

// Each table numbers its rows by itself, so the object must also be of the table's kind, by its code or its layer.
Handle LinkedObject(const Drawing& drawing, std::string_view table, std::string_view id)
{
    // An id that is not a whole number, such as an empty one, leads to no object.
    std::int64_t link = 0;
    if (!ParseWhole(id, link))
        return kNoHandle;
    const TLayerSet layers{drawing.Layers().Find(table), drawing.Layers().Find(Passive(table))};
    // The lowest handle wins when several objects fit.
    for (Handle handle = 0; handle < drawing.Count(); ++handle) {
        const Object& object = drawing[handle];
        // For table YAPI and id 12, an object with link 12 fits on layer YAPI or PASIF_YAPI, or on
        // any layer if its code is YAPI. Objects that belong to a block are passed over.
        if (object.link == link && object.block == kNoBlock && (layers.Has(object.layer) || object.code == table))
            return handle;
    }
    return kNoHandle;
}

// The service keeps a reference to the workspace, which has to outlive it.
Ref<IRolvexUtils> NewLandRegistry(Workspace& workspace)
{
    return MakeRef<LandRegistry>(workspace);
}

} // namespace mv::host
