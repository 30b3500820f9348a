// A made-up district near Ankara, in which each of the seven commands has something to find.
// Every part grows in proportion to one size, the number of parcels, and is the same each time.
#pragma once

#include <string>

namespace mv::samples {

// The fewest that hold every planted fault are 240.
inline constexpr int kDefaultParcels = 360;

enum class Faults { None, Planted };

// Each writes a drawing, and beside it its database and whatever else its command reads.
// For every 20 parcels: a block, 33 points, 10 buildings, an easement, a passive parcel and 30 owners.
void WriteNeighbourhood(const std::string& drawing, int parcels, Faults faults);
// Half of the parcels are old and half new.
void WriteZoning(const std::string& drawing, int parcels);
void WriteConsolidation(const std::string& drawing, int parcels);
// One old parcel for every five parcels, each divided in two.
void WriteExpropriation(const std::string& drawing, int parcels);
// Five triangles for each parcel, and a road segment for every ten.
void WriteTerrain(const std::string& drawing, int parcels);
// Ten objects for each parcel in 20 drawings; half of them are repeats and a tenth have no name.
void WriteSheets(const std::string& folder, int parcels);

// Where the parts of a whole sample lie.
struct Sample {
    std::string folder;

    std::string Neighbourhood() const { return folder + "/Mahalle.MVZ"; }
    std::string Zoning() const { return folder + "/Imar/Imar.MVZ"; }
    std::string Consolidation() const { return folder + "/Toplulastirma/Toplulastirma.MVZ"; }
    std::string Expropriation() const { return folder + "/Kamulastirma/Kamulastirma.MVZ"; }
    std::string Terrain() const { return folder + "/Arazi.MVZ"; }
    std::string Sheets() const { return folder + "/Paftalar"; }
    // Not written: it is for the drawing that is made of the sheets.
    std::string Cleaned() const { return folder + "/Temiz.MVZ"; }

    void Write(int parcels = kDefaultParcels) const;
    // Points the commands' dialogs at this sample, wherever the user has no choice of their own stored.
    void OfferInDialogs() const;
};

std::string MetadataFileOf(const std::string& drawing);

} // namespace mv::samples
