/*
 * Gives modules the layers of the current drawing by number, name or pattern. CurrentLayers reads
 * the drawing's own table at each call, so its answers follow every change, while a LayerCopy
 * keeps the values of the moment it was made. The one call that writes goes through the drawing
 * and then tells the user interface. Guard turns the outcome of each call into the Status that the
 * module gets.
 */
#include "host/services/services.h"

namespace mv::host {

namespace {

// "*" stands for any text and "?" for any one letter.
bool Matches(std::string_view name, std::string_view pattern)
{
    constexpr std::size_t kNone = std::string_view::npos;
    // `at` is the place in the pattern, `afterStar` the place behind the last star, and `starEnd`
    // the end of what that star has taken from the name.
    std::size_t at = 0, afterStar = kNone, starEnd = 0;
    for (std::size_t letter = 0; letter < name.size();) {
        // Tested before the letters are compared, so that a star in the pattern stays a wildcard
        // even where the name has a star too.
        if (at < pattern.size() && pattern[at] == '*') {
            afterStar = ++at;
            starEnd = letter;
        } else if (at < pattern.size() &&
                   (pattern[at] == '?' || AsciiUpper(pattern[at]) == AsciiUpper(name[letter]))) {
            ++at;
            ++letter;
        } else if (afterStar != kNone) {
            // On a mismatch the last star takes one letter more and the comparison starts again
            // behind it. With "ADA_1" and "*_1" this happens three times, until the star holds
            // "ADA" and "_1" fits.
            at = afterStar;
            letter = ++starEnd;
        } else {
            return false;
        }
    }
    // The name is used up, so only stars may be left: "ADA" fits "ADA*" but not "ADA?". An empty
    // pattern fits only an empty name.
    return pattern.find_first_not_of('*', at) == kNone;
}

// A layer as it was when it was asked for.
class LayerCopy final : public Implements<IMorvatLayer> {
public:
    explicit LayerCopy(const Layer& layer) : layer_(layer) {}

private:
    Status GetStyle(std::int32_t& style) noexcept override
    {
        return Guard([&] { style = layer_.style; });
    }
    Status GetColor(std::int32_t& color) noexcept override
    {
        return Guard([&] { color = layer_.color; });
    }
    Status GetName(ShortText& name) noexcept override
    {
        return Guard([&] { name = layer_.shortName; });
    }

    Layer layer_;
};

class CurrentLayers final : public Implements<IMorvatLayerTable> {
public:
    explicit CurrentLayers(Workspace& workspace) : host_(workspace) {}

private:
    Status GetCount(std::int32_t& count) noexcept override
    {
        return Guard([&] { count = layers_.Count(); });
    }
    Status ReadLayer(std::int32_t index, TMorvatLayerRec& rec) noexcept override
    {
        return Guard([&] {
            const Layer& layer = layers_[index];
            // Replaces the record whole, so a field not named here gets its default and keeps
            // nothing of the caller's.
            rec = {.Name = layer.shortName,
                   .Emphasised = layer.emphasised,
                   .Color = layer.color,
                   .Style = layer.style,
                   .LineWidth = layer.lineWidth};
        });
    }
    // The layer keeps its name, of which the record may hold only the beginning.
    Status WriteLayer(std::int32_t index, const TMorvatLayerRec& rec) noexcept override
    {
        return Guard([&] {
            host_.drawing.SetLayerLook(index, {rec.Color, rec.Style, rec.Emphasised != 0, rec.LineWidth});
            // Only after the look is set, so a change that throws is not announced.
            host_.user.DrawingChanged();
        });
    }
    Status GetLayer(std::int32_t index, Ref<IMorvatLayer>& layer) noexcept override
    {
        return Guard([&] { layer = NewLayer(layers_[index]); });
    }
    Status LayerOfName(const ShortText& name, std::int32_t, std::int32_t& layer) noexcept override
    {
        return Guard([&] { layer = layers_.FindShort(name); });
    }
    // The pattern is held against the short names. "PASIF_*" collects the layers that start so.
    Status GetLayerSet(const ShortText& filter, TLayerSet& layers) noexcept override
    {
        return Guard([&] {
            // The caller's set may still hold the layers of an earlier call.
            layers = {};
            for (std::int32_t number = 0; number < layers_.Count(); ++number)
                if (Matches(layers_[number].shortName.Bytes(), filter.Bytes()))
                    layers.Add(number);
        });
    }
    // Answers with the full set, without a look at which layers the drawing has.
    Status GetSearchLayers(TLayerSet& layers) noexcept override
    {
        return Guard([&] { layers = TLayerSet::All(); });
    }
    Status GetLayerName(std::int32_t layer, ShortText& name) noexcept override
    {
        return Guard([&] { name = layers_[layer].shortName; });
    }
    Status FindLayer(const ShortText& name, std::int32_t lastIndex, std::int32_t, std::int32_t,
                     std::int32_t& index) noexcept override
    {
        return Guard([&] {
            const std::int32_t found = layers_.FindShort(name);
            // A layer beyond lastIndex counts as not found: 7 with a lastIndex of 5 gives
            // kNoLayer.
            index = found <= lastIndex ? found : kNoLayer;
        });
    }
    // Uses the full names, not the short ones, and ends each with a semicolon, the last one too:
    // "ADA;PARSEL;".
    Status GetAllNames(std::int32_t, std::int32_t, WideString& names) noexcept override
    {
        return Guard([&] {
            names.clear();
            for (const Layer& layer : layers_)
                names += ToWide(layer.name) + u';';
        });
    }

    Workspace& host_;
    // Bound through host_, so it has to be declared after it.
    const LayerTable& layers_ = host_.drawing.Layers();
};

} // namespace

Ref<IMorvatLayerTable> NewLayerTable(Workspace& workspace)
{
    return MakeRef<CurrentLayers>(workspace);
}

// The result has its own copy, so `layer` need not outlive it.
Ref<IMorvatLayer> NewLayer(const Layer& layer)
{
    return MakeRef<LayerCopy>(layer);
}

} // namespace mv::host
