/*
 * Cuts one grid of parcels into ten drawings and pairs each with an identical copy of a later
 * date. Sheet builds a run of consecutive parcels; WriteSheets saves it, copies the file and sets
 * both dates. With 360 parcels a sheet has 90 parcels and 90 points, so the 20 files hold 3600
 * objects.
 */
#include "samples/district.h"
#include "samples/sample.h"

#include <fmt/core.h>

#include <chrono>
#include <filesystem>

namespace mv::samples {

namespace {

constexpr int kSheets = 10;
constexpr double kWidth = 20;
constexpr double kDepth = 30;

// Parcels, each with the point on its first corner.
DrawingFile Sheet(int firstParcel, int parcelCount, int rowLength)
{
    DrawingFile sheet{.layers = LandRegistryLayers()};
    // The index runs on across the sheets, so positions and parcel names do not repeat between
    // them: 45 gives 703/6.
    for (int index = firstParcel; index < firstParcel + parcelCount; ++index) {
        const Ring ring = Plot(index % rowLength * kWidth, index / rowLength * kDepth, kWidth, kDepth);
        sheet.objects.push_back(
            {"PARSEL", Polygon{ring}, fmt::format("{}/{}", 701 + index / 20, index % 20 + 1), "PARSEL", 600});
        // A fifth of the points have no name, which is a tenth of the objects.
        sheet.objects.push_back({"PKN", ring.front(), index % 5 == 0 ? "" : std::to_string(index)});
    }
    return sheet;
}

} // namespace

// Each sheet has a copy that is a month younger.
void WriteSheets(const std::string& folder, int parcels)
{
    namespace fs = std::filesystem;
    using std::chrono::days;

    const int perSheet = std::max(1, parcels / 4);
    const int rowLength = RowLength(perSheet * kSheets, kWidth, kDepth);
    for (int sheet = 0; sheet < kSheets; ++sheet) {
        const std::string original = fmt::format("{}/Pafta_{:02}.MVZ", folder, sheet + 1);
        const std::string copy = fmt::format("{}/Pafta_{:02}_kopya.MVZ", folder, sheet + 1);
        Sheet(sheet * perSheet, perSheet, rowLength).Write(original);
        fs::copy_file(original, copy, fs::copy_options::overwrite_existing);

        // Set after copying, as writing a file changes its date. The first pair is 60 and 30 days
        // old, the last 51 and 21.
        const auto drawn = fs::file_time_type::clock::now() - days(60 - sheet);
        fs::last_write_time(original, drawn);
        fs::last_write_time(copy, drawn + days(30));
    }
}

} // namespace mv::samples
