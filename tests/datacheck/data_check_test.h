// Small drawings, in metres from a corner near Ankara, and an engine to check them with.
#pragma once

#include "mvcontrol/datacheck/engine.h"
#include "samples/walkthrough.h"
#include "tests/support/host_run.h"
#include "tests/support/module_test.h"

namespace mv::test {

using samples::Feature;
using Features = std::vector<Feature>;

// The ring is taken by value, so the caller keeps its plain offsets and only the returned copy is
// moved to kEast and kNorth.
inline samples::Ring RingAt(samples::Ring corners)
{
    for (samples::Position& corner : corners)
        corner = {kEast + corner.east, kNorth + corner.north};
    return corners;
}

inline Feature Outline(std::string layer, std::string name, const samples::Ring& corners)
{
    // Six characters are the length of "PASIF_": a passive layer gets the code of its active twin,
    // so "PASIF_ADA" gives "ADA" while "IMAR_ADA" stays whole.
    std::string code = layer.substr(layer.starts_with("PASIF_") ? 6 : 0);
    // The area comes from the offsets, not the moved ring; shifting a ring does not change it, and
    // the small numbers lose less precision.
    return {layer, samples::Polygon{RingAt(corners)}, name, code, samples::Area(corners)};
}

inline Feature Plot(std::string layer, std::string name, double east = 0, double north = 0, double width = 10,
                    double height = 10)
{
    return Outline(layer, name,
                   {{east, north}, {east + width, north}, {east + width, north + height}, {east, north + height}});
}

inline Feature Point(std::string name, double east, double north, std::string layer = "PKN")
{
    return {layer, samples::Position{kEast + east, kNorth + north}, name};
}

// The arguments go east first, but the rectangle is filled north first, low corner before high:
// Window(20, 0, 10, 10) spans kNorth to kNorth + 10 and kEast + 20 to kEast + 30.
inline TDoubleRect Window(double east, double north, double width, double height)
{
    return {kNorth + north, kEast + east, kNorth + north + height, kEast + east + width};
}

inline std::string CaptionOf(CheckId check)
{
    return CatalogueEntryOf(check).caption();
}

inline samples::DrawingFile DrawingOf(Features objects)
{
    return {std::move(objects), samples::LandRegistryLayers()};
}

class DataCheckTest : public ModuleTest {
protected:
    static void Tick(TBaseVeriKontrol& engine, const std::vector<CheckId>& checks)
    {
        engine.ClearControlItems();
        for (const CheckId check : checks)
            engine.AddControlItem({.Caption = CaptionOf(check)});
    }

    // Each error as "<text> #<handle>".
    Lines Found() const
    {
        Lines lines;
        for (const TVKBaseError& error : engine.Errors())
            lines.push_back(error.Text.Utf8() + " #" + std::to_string(error.Handle));
        return lines;
    }

    // A clean run must leave no error, but the reverse does not hold: an incomplete run returns
    // false with an empty list, so look at `clean` or the messages too.
    Lines Findings(CheckId check, const TDoubleRect& area = kEverywhere)
    {
        Tick(engine, {check});
        clean = engine.RunChecks(area);
        if (clean) {
            EXPECT_THAT(engine.Errors(), testing::IsEmpty());
        }
        return Found();
    }

    static inline const TDoubleRect kEverywhere = Window(-1e5, -1e5, 2e5, 2e5);

    TZepVeriKontrol engine;
    bool clean = false; // what the last run of `Findings` gave
};

} // namespace mv::test
