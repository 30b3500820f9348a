/*
 * Makes up three land applications, for zoning, consolidation and expropriation, each with one
 * planted fault for the checks to find. Each writer goes through its fields by index and hands
 * Application the old parcel with the new ones cut from it, so that the drawing and the project
 * database grow in step. Writing the Application then puts both side by side, under the same name
 * with different extensions. Zoning and consolidation end with a metadata file of received totals,
 * worked out from the same constants as the parcels.
 */
#include "platform/locale.h"
#include "platform/paths.h"
#include "samples/district.h"
#include "samples/project_database.h"
#include "samples/sample.h"

#include <fmt/core.h>

namespace mv::samples {

namespace {

constexpr std::int64_t kNewParcel = 1;
constexpr std::int64_t kOldParcel = 2;

// Old parcels are fields of 1000 m², and a new parcel of the same depth is laid out in each.
constexpr double kFieldWidth = 40;
constexpr double kFieldDepth = 25;
constexpr double kFieldArea = kFieldWidth * kFieldDepth;

using Totals = std::initializer_list<std::pair<const char*, double>>;

// Twenty parcels to a block, numbered from 1: with a first block of 201, index 0 is "201/1", index
// 19 is "201/20" and index 20 is "202/1".
std::string ParcelName(int firstBlock, int index)
{
    return fmt::format("{}/{}", firstBlock + index / 20, index % 20 + 1);
}

class Application {
public:
    // The row goes into the database first, because the drawn object's link is the number of rows
    // so far: the first parcel gets 1, not 0. Old parcels also join the "+" list that Write puts
    // in the drawing, as in "201/1+201/2".
    void AddParcel(const ParcelRow& row, const Ring& ring)
    {
        database_.parcels.push_back(row);
        drawing_.objects.push_back({row.PARSELTIP == kNewParcel ? "PARSEL" : "PASIF_PARSEL", Polygon{ring},
                                    row.ADAPARSEL, "PARSEL", row.TAPUYUZOLCUMU, std::ssize(database_.parcels)});
        if (row.PARSELTIP == kOldParcel)
            oldParcels_.append(oldParcels_.empty() ? "" : "+").append(row.ADAPARSEL);
    }

    void AddOwner(const OwnerRow& row) { database_.owners.push_back(row); }

    // To be called once, after the last parcel: it adds the boundary to the drawing, and the list
    // of old parcels is complete only then. The drawing is written first, which also creates the
    // folder that the database goes into.
    void Write(const std::string& path, int operation, const Ring& boundary)
    {
        drawing_.objects.push_back({"UYG_SINIR", Polygon{boundary}});
        drawing_.items = {{"P_MAP_PROJ", fmt::format("<RolvexManager><_Metadata><_ISLEM_ID>{}</_ISLEM_ID>"
                                                     "<_PARSEL>{}</_PARSEL></_Metadata></RolvexManager>",
                                                     operation, oldParcels_)}};
        drawing_.Write(path);
        database_.Write(platform::ChangeFileExt(path, ".MDB"));
    }

private:
    DrawingFile drawing_{.layers = LandRegistryLayers()};
    ProjectDatabase database_;
    std::string oldParcels_;
};

// A grid of equal fields, filled row by row and about as wide as it is deep: 50,000 fields make
// 283 rows of 177, some 7,080 by 7,075 metres.
class Fields {
public:
    explicit Fields(int count) : count_(std::max(count, 1)), rowLength_(RowLength(count, kFieldWidth, kFieldDepth))
    {}

    int Count() const { return count_; }
    // A part keeps the field's full depth and starts at its near corner, so an area divided by
    // kFieldDepth gives the width to ask for: 600 m² is 24 of the 40 metres.
    Ring Part(int index, double width) const
    {
        return Plot(index % rowLength_ * kFieldWidth, index / rowLength_ * kFieldDepth, width, kFieldDepth);
    }
    Ring Boundary() const
    {
        // Rounded up, so that a last row that is only partly filled still lies inside: 5 fields, 2
        // to a row, need 3 rows. The boundary keeps 2 metres clear on every side.
        const int rows = (count_ + rowLength_ - 1) / rowLength_;
        return Plot(-2, -2, rowLength_ * kFieldWidth + 4, rows * kFieldDepth + 4);
    }

private:
    int count_;
    int rowLength_;
};

// The checks read these numbers in the user's locale.
void WriteReceivedTotals(const std::string& drawing, std::string_view element, Totals totals)
{
    std::string xml = fmt::format("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Metaveri>\n  <{}>\n", element);
    for (const auto& [name, value] : totals)
        xml += fmt::format("    <{0}>{1}</{0}>\n", name, platform::FormatFixed(value, 7));
    platform::WriteFile(MetadataFileOf(drawing), xml + fmt::format("  </{}>\n</Metaveri>\n", element));
}

} // namespace

// The fault: the received totals know nothing of the last donation.
void WriteZoning(const std::string& drawing, int parcels)
{
    constexpr double kNewArea = 600;
    constexpr double kDonation = 50;

    // Each field counts as two parcels, one old and one new. Fields holds at least one, so the
    // sums below use its Count() and not `parcels`.
    const Fields fields(parcels / 2);
    Application application;
    double donated = 0;
    double common = 0;
    for (int index = 0; index < fields.Count(); ++index) {
        const std::string before = ParcelName(201, index);
        const std::string after = ParcelName(5001, index);
        // Field 0 donates too, so there is a donation to leave out of the totals even when there
        // is a single field.
        const double donation = index % 10 == 0 ? kDonation : 0;
        const bool isCommon = index % 20 == 5;
        application.AddParcel({before, kOldParcel, kFieldArea}, fields.Part(index, kFieldWidth));
        application.AddParcel({.ADAPARSEL = after, .TAPUYUZOLCUMU = kNewArea, .OKA = isCommon},
                              fields.Part(index, kNewArea / kFieldDepth));
        application.AddOwner({.ADAPARSEL = before, .ADI = "Gülşen", .SOYADI = "Doğan", .BAGIS = donation});
        application.AddOwner({.ADAPARSEL = after, .ADI = "Gülşen", .SOYADI = "Doğan", .NEREDEN = before});
        donated += donation;
        common += isCommon ? kNewArea : 0;
    }
    application.Write(drawing, 2041, fields.Boundary());

    const double allotted = fields.Count() * kNewArea;
    const double receivedDonated = donated - kDonation;
    // With 20 fields, two donate and 100 m² is given, but only 50 is received. So 19,950 m² enters
    // where the owners' rows lead to 19,900; 12,000 is allotted and 7,950 is left for the public.
    const double entering = fields.Count() * kFieldArea - receivedDonated;
    WriteReceivedTotals(drawing, "ImarUygulamaKontrol",
                        {{"TopKadParselAlan", fields.Count() * kFieldArea},
                         {"TopImarParselAlan", allotted},
                         {"TopOka", common},
                         {"TopDuzGiren", entering},
                         {"TopBagis", receivedDonated},
                         {"TopTahsis", allotted},
                         {"TopKamuyaAyrilan", entering - allotted},
                         {"Oko", common / entering},
                         {"Dopo", 1 - allotted / entering}});
}

// The fault: the first new parcel has been given too high an index.
void WriteConsolidation(const std::string& drawing, int parcels)
{
    constexpr double kNewArea = 950;
    constexpr double kIndex = 0.75;

    const Fields fields(parcels / 2);
    Application application;
    for (int index = 0; index < fields.Count(); ++index) {
        application.AddParcel({.ADAPARSEL = ParcelName(301, index),
                               .PARSELTIP = kOldParcel,
                               .TAPUYUZOLCUMU = kFieldArea,
                               .ENDEKS = kIndex},
                              fields.Part(index, kFieldWidth));
        // The totals below reckon with 0.75 for this parcel as well, so its 950 m² count there as
        // 712.5, while the database row makes them 950.
        application.AddParcel(
            {.ADAPARSEL = ParcelName(6001, index), .TAPUYUZOLCUMU = kNewArea, .ENDEKS = index == 0 ? 1 : kIndex},
            fields.Part(index, kNewArea / kFieldDepth));
    }
    application.Write(drawing, 2042, fields.Boundary());

    WriteReceivedTotals(drawing, "ToplulastirmaUygulamaKontrol",
                        {{"TopKadParselDeger", fields.Count() * kFieldArea * kIndex},
                         {"TopBlokDeger", fields.Count() * kNewArea * kIndex},
                         {"ZayiatOran", 1 - kNewArea / kFieldArea}});
}

// A road's corridor crosses a row of fields. The fault: the parts of the third one do not add up.
void WriteExpropriation(const std::string& drawing, int parcels)
{
    const int count = std::max(parcels / 5, 1);
    Application application;
    // The fields stand side by side with their short sides along the road. Each is split into 10
    // and 15 metres of its 25, which gives 400 and 600 m². The third has 587.5 in its row but is
    // drawn in full, so its parts come to 987.5 of 1,000; it takes at least 15 `parcels` to have a
    // third field.
    for (int index = 0; index < count; ++index) {
        const std::string name = ParcelName(401, index);
        const double along = index * kFieldDepth;
        application.AddParcel({name, kOldParcel, kFieldArea}, Plot(along, 0, kFieldDepth, kFieldWidth));
        application.AddParcel({name + "/A", kNewParcel, 400}, Plot(along, 0, 10, kFieldWidth));
        application.AddParcel({name + "/B", kNewParcel, index == 2 ? 587.5 : 600},
                              Plot(along + 10, 0, 15, kFieldWidth));
    }
    // The corridor is 12 metres wide, from 14 to 26 of the fields' 40, so it cuts both parts of
    // every field. It runs on 10 metres past either end of the row.
    application.Write(drawing, 2043, Plot(-10, 14, count * kFieldDepth + 20, 12));
}

} // namespace mv::samples
