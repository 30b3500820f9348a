/*
 * Gives the host tests a running host with a recording user, and helpers to write and open a
 * sample drawing.
 */
#pragma once

#include "host/services/geometry_library.h"
#include "host/services/host.h"
#include "samples/drawing_file.h"
#include "tests/support/recording_user.h"
#include "tests/support/sandbox.h"

#include <gmock/gmock.h>

namespace mv::test {

inline constexpr double kNorth = 4'420'000.125;
inline constexpr double kEast = 487'000.375;

// Columns are as wide as a parcel, so column 1 begins at 20, just where column 0 ends, and
// neighbours share an edge.
inline samples::Feature Parcel(const char* layer, int column, const char* name,
                               std::optional<std::int64_t> link = {})
{
    return {.layer = layer,
            .geometry = samples::Rectangle(kEast + 20 * column, kNorth, 20, 30),
            .name = name,
            .link = link};
}

struct HostFixture : testing::Test {
    void Open(const samples::DrawingFile& file)
    {
        file.Write(path);
        ASSERT_TRUE(host.Open(path));
    }

    template <class Interface> Ref<Interface> Named(const ShortText& name = Interface::kName)
    {
        return Ask(api, &IMorvat::GetNamedObject, HostObject::ByName, kReserved, name).template As<Interface>();
    }

    std::string path = InSandbox("proje.mvz");
    host::GeometryLibrary geolib;
    Ref<PPlinetype> geometry = geolib.NewPolyline();
    // Members are built in this order: host takes a reference to user, and the references below it
    // come from host, so none of them may move up.
    RecordingUser user;
    host::Host host{user};
    IMorvat& api = *host.Api();
    IMorvat2& api2 = *host.Api().As<IMorvat2>();
    const host::Drawing& drawing = host.CurrentDrawing();
    TObjectRec rec{};
};

} // namespace mv::test
