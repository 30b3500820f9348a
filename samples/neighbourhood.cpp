/*
 * Lays out blocks of twenty parcels on a grid of streets and writes them as a drawing with a
 * matching database. The Block constructor builds a sound block; WriteNeighbourhood then lets at
 * most one fault method spoil it, and AddTo copies the result into both outputs. The fault methods
 * count on the constructor's untouched layout, for they find many parcels, corners and points by
 * position, so two of them on one block could hit the wrong thing.
 */
#include "platform/paths.h"
#include "samples/district.h"
#include "samples/project_database.h"
#include "samples/sample.h"

#include <fmt/core.h>

#include <array>
#include <random>

namespace mv::samples {

namespace {

// A block is two rows of parcels back to back: 1 to 10 on its south street, 11 to 20 on its north street.
constexpr int kColumns = 10;
constexpr double kFrontage = 18;
constexpr double kDepth = 26;
constexpr double kStreet = 14;
constexpr double kWidthWithStreet = kColumns * kFrontage + kStreet;
constexpr double kDepthWithStreet = 2 * kDepth + kStreet;

constexpr std::array kNames{"Ayşe", "Mehmet", "Işıl", "İsmail", "Gülşen", "Çağrı", "Özgür"};
constexpr std::array kSurnames{"Yılmaz", "Şahin", "Öztürk", "Çelik", "Doğan"};

double DeedAreaOf(const Ring& ring)
{
    return std::round(Area(ring) * 100) / 100;
}

Position Between(const Position& a, const Position& b, double share)
{
    return {a.east + (b.east - a.east) * share, a.north + (b.north - a.north) * share};
}

// The deed area is kept apart from the ring, so a fault can move a corner without the deed
// following.
struct Parcel {
    std::string name;
    Ring ring; // south-west, south-east, north-east, north-west
    double deedArea;
    std::vector<std::pair<int, int>> shares;
};

class Block {
public:
    Block(int number, double along, double across);

    // Each spoils a sound block in its own way. The numbers are those of the checks that find it.
    void OverlapNeighbour();      // 1, 3, 5
    void MistypeDeedArea();       // 2
    void SpillIntoStreet();       // 3, 4, 5
    void GiveUpStripForRoad();    // 6, 14
    void BuildAcrossBoundaries(); // 7, 9
    void MisplacePoint();         // 8, 11
    void LockParcelIn();          // 10
    void StraightenOutline();     // 12
    void RepeatPointName();       // 13
    void MisnumberParcels();      // 14, 15
    void ForgetToUpdate();        // 16, 17
    void LoseAShare();            // 18

    void AddTo(DrawingFile& drawing, ProjectDatabase& database) const;

private:
    // Counts on the order of construction: number 1 is at index 0. Once parcels have been erased,
    // the later ones no longer sit where this looks.
    Parcel& ParcelNo(int number) { return parcels_[number - 1]; }
    std::string Name(const auto& number) const { return fmt::format("{}/{}", number_, number); }
    Position Corner(int column, int line) const { return At(along_ + sides_[column], across_ + line * kDepth); }
    Ring Outline(int firstColumn, int lastColumn) const;
    void AddPoint(const Position& position);
    void AddArea(std::string layer, std::string name, const Ring& ring);
    void InsertCorner(int parcel, int index, const Position& position);

    int number_;
    double along_;
    double across_;
    std::array<double, kColumns + 1> sides_{};
    MultiPolygon outline_;
    double deedAreaSlip_ = 0;
    std::vector<Parcel> parcels_;
    std::vector<Feature> points_;
    std::vector<Feature> others_;
};

Block::Block(int number, double along, double across) : number_(number), along_(along), across_(across)
{
    std::mt19937 random(number);
    // The nine inner sides shift by -2.5 to 2.49, so a parcel is at least 18 - 4.99 = 13.01 wide,
    // enough for a building that begins 2.5 from the side and is 8 wide. The two ends stay put,
    // which keeps the block 180 wide.
    for (int column = 1; column <= kColumns; ++column)
        sides_[column] = column * kFrontage + (column < kColumns ? random() % 500 / 100.0 - 2.5 : 0);
    outline_ = {{Outline(0, kColumns)}};

    for (int line = 0; line <= 2; ++line)
        for (int column = 0; column <= kColumns; ++column)
            AddPoint(Corner(column, line));

    for (int index = 0; index < 2 * kColumns; ++index) {
        const int row = index / kColumns;
        const int column = index % kColumns;
        const Ring ring{Corner(column, row), Corner(column + 1, row), Corner(column + 1, row + 1),
                        Corner(column, row + 1)};
        parcels_.push_back({Name(index + 1), ring, DeedAreaOf(ring), {{1, 1}}});
        // A chequerboard: parcel 1 (row 0, column 0) gets one owner and a building, parcel 2 gets
        // two owners and no building, and so does parcel 11 (row 1, column 0). LoseAShare relies
        // on parcel 2 having two shares.
        if ((row + column) % 2 == 1)
            parcels_.back().shares = {{1, 4}, {3, 4}};
        else
            AddArea("YAPI", Name(index + 1) + "-Y",
                    Plot(along + sides_[column] + 2.5, across + row * 33 + 4, 8, 9 + random() % 400 / 100.0));
    }

    AddArea("IRTIFAK", Name("İ1"), Plot(along + sides_[1] + 1, across + 1, 3, kDepth - 2));
    AddArea("PASIF_PARSEL", Name(90), {Corner(0, 1), Corner(2, 1), Corner(2, 2), Corner(0, 2)});
}

// Runs counter-clockwise from the south-west and includes the parcel corners that lie on a
// straight line: the whole block gives 11 + 1 + 11 + 1 = 24 corners.
Ring Block::Outline(int firstColumn, int lastColumn) const
{
    Ring ring;
    for (int column = firstColumn; column <= lastColumn; ++column)
        ring.push_back(Corner(column, 0));
    ring.push_back(Corner(lastColumn, 1));
    for (int column = lastColumn; column >= firstColumn; --column)
        ring.push_back(Corner(column, 2));
    ring.push_back(Corner(firstColumn, 1));
    return ring;
}

void Block::AddPoint(const Position& position)
{
    points_.push_back({"PKN", position, fmt::format("{}.{}", number_, points_.size() + 1)});
}

void Block::AddArea(std::string layer, std::string name, const Ring& ring)
{
    // Worked out before `layer` is moved from in the next statement.
    std::string code = layer.ends_with("PARSEL") || layer == "YOLA_TERK" ? "PARSEL" : layer;
    others_.push_back({std::move(layer), Polygon{ring}, std::move(name), std::move(code), DeedAreaOf(ring)});
}

void Block::InsertCorner(int parcel, int index, const Position& position)
{
    Ring& ring = ParcelNo(parcel).ring;
    ring.insert(ring.begin() + index, position);
}

void Block::OverlapNeighbour()
{
    // This is 1.2 past the east side of parcel 3, halfway up. Index 2 puts it between the
    // south-east and north-east corners, which adds 1.2 * 26 / 2 = 15.6 to the ring while the deed
    // area stays as it was.
    const Position inParcel4 = At(along_ + sides_[3] + 1.2, across_ + kDepth / 2);
    InsertCorner(3, 2, inParcel4);
    AddPoint(inParcel4);
}

void Block::MistypeDeedArea()
{
    deedAreaSlip_ = 90;
}

void Block::SpillIntoStreet()
{
    const Position inStreet = At(along_ + sides_[1] / 2, across_ - 2);
    InsertCorner(1, 1, inStreet);
    AddPoint(inStreet);
}

void Block::GiveUpStripForRoad()
{
    // The block falls into two parts around the strip of parcels 6 and 16. Only 16 had a building,
    // so only that one is taken out.
    outline_ = {{Outline(0, 5)}, {Outline(6, kColumns)}};
    std::erase_if(parcels_,
                  [&](const Parcel& parcel) { return parcel.name == Name(6) || parcel.name == Name(16); });
    std::erase_if(others_, [&](const Feature& other) { return other.name == Name(16) + "-Y"; });
    AddArea("YOLA_TERK", Name(21), {Corner(5, 0), Corner(6, 0), Corner(6, 2), Corner(5, 2)});
}

void Block::BuildAcrossBoundaries()
{
    // Starts 7 before the side between parcels 4 and 5 and ends 2 beyond it. Parcel 5's own
    // building ends by 16.99, so starting at 17 keeps the two from overlapping.
    AddArea("YAPI", Name(4) + "-Y", Plot(along_ + sides_[4] - 7, across_ + 17, 9, 7));
    AddArea("IRTIFAK", Name("İ2"), Plot(along_ + sides_[8] - 6, across_ + 20, 12, 3));
}

void Block::MisplacePoint()
{
    points_.front().geometry = At(along_ + 0.6, across_ + 0.6);
}

void Block::LockParcelIn()
{
    // A copy, because parcel 6 is overwritten below while its old corners are still needed. The
    // back half, number 21, touches no street. The two new corners also go into parcels 5 and 7,
    // where index 4 means after the last corner, so the neighbours still share them.
    const Ring whole = ParcelNo(6).ring;
    const Position east = Between(whole[1], whole[2], 0.5);
    const Position west = Between(whole[0], whole[3], 0.5);
    const Ring front{whole[0], whole[1], east, west};
    const Ring back{west, east, whole[2], whole[3]};
    ParcelNo(6) = {Name(6), front, DeedAreaOf(front), {{1, 1}}};
    parcels_.push_back({Name(21), back, DeedAreaOf(back), {{1, 1}}});
    InsertCorner(5, 2, west);
    InsertCorner(7, 4, east);
    AddPoint(west);
    AddPoint(east);
}

void Block::StraightenOutline()
{
    Ring& ring = outline_.front().outline;
    // Index 5 is the corner between parcels 5 and 6 on the south street. It lies on a straight
    // line, so the shape and area stay the same.
    ring.erase(ring.begin() + 5);
}

void Block::RepeatPointName()
{
    // In block 109, point 109.17 becomes a second 109.16.
    points_[kColumns + 6].name = points_[kColumns + 5].name;
}

void Block::MisnumberParcels()
{
    ParcelNo(8).name = Name("8G");
    ParcelNo(13).name = Name(12);
    // Otherwise the name 12 would have its own whole share and these two as well, adding up to 2.
    ParcelNo(13).shares.clear();
}

void Block::ForgetToUpdate()
{
    ParcelNo(2).deedArea = 0;
    AddArea("PASIF_PARSEL", Name(9), ParcelNo(9).ring);
}

void Block::LoseAShare()
{
    ParcelNo(2).shares.pop_back();
}

void Block::AddTo(DrawingFile& drawing, ProjectDatabase& database) const
{
    // The slip goes only into the block's own deed area, which then exceeds the sum of its parcels
    // by 90.
    double deedArea = deedAreaSlip_;
    for (const Parcel& parcel : parcels_) {
        deedArea += parcel.deedArea;
        database.parcels.push_back({.ADAPARSEL = parcel.name, .TAPUYUZOLCUMU = parcel.deedArea});
        // Read after the row is added, the size is the row's number counted from 1, the same as
        // its OBJECTID.
        drawing.objects.push_back({"PARSEL", Polygon{parcel.ring}, parcel.name, "PARSEL", parcel.deedArea,
                                   std::ssize(database.parcels)});
        for (const auto& [numerator, denominator] : parcel.shares) {
            const std::size_t owner = database.owners.size();
            database.owners.push_back({parcel.name, numerator, denominator, kNames[owner % kNames.size()],
                                       kSurnames[owner % kSurnames.size()]});
        }
    }
    drawing.objects.push_back({"ADA", outline_, std::to_string(number_), "ADA", deedArea});
    drawing.objects.insert(drawing.objects.end(), others_.begin(), others_.end());
    drawing.objects.insert(drawing.objects.end(), points_.begin(), points_.end());
}

// For the blocks from 101 on.
constexpr std::array kFaults{&Block::OverlapNeighbour,   &Block::MistypeDeedArea,       &Block::SpillIntoStreet,
                             &Block::GiveUpStripForRoad, &Block::BuildAcrossBoundaries, &Block::MisplacePoint,
                             &Block::LockParcelIn,       &Block::StraightenOutline,     &Block::RepeatPointName,
                             &Block::MisnumberParcels,   &Block::ForgetToUpdate,        &Block::LoseAShare};

// For checks 19 and 20.
void SpoilLayers(DrawingFile& drawing)
{
    std::erase_if(drawing.layers, [](const Layer& layer) { return layer.name == "PASIF_IRTIFAK"; });
    drawing.objects.push_back({"KARALAMA", At(-7, -7), "Ölçü 1"});
}

} // namespace

void WriteNeighbourhood(const std::string& drawingPath, int parcels, Faults faults)
{
    DrawingFile drawing{.layers = LandRegistryLayers()};
    ProjectDatabase database;

    const int blocks = std::max(1, parcels / (2 * kColumns));
    const int rowLength = RowLength(blocks, kWidthWithStreet, kDepthWithStreet);
    for (int index = 0; index < blocks; ++index) {
        Block block(101 + index, index % rowLength * kWidthWithStreet, index / rowLength * kDepthWithStreet);
        // Block 101 gets the first fault and block 112 the last. The default 360 parcels make 18
        // blocks, so 113 to 118 stay sound.
        if (faults == Faults::Planted && index < std::ssize(kFaults))
            (block.*kFaults[index])();
        block.AddTo(drawing, database);
    }
    if (faults == Faults::Planted)
        SpoilLayers(drawing);

    drawing.Write(drawingPath);
    database.Write(platform::ChangeFileExt(drawingPath, ".MDB"));
}

} // namespace mv::samples
