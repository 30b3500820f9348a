/*
 * Exercises the host interface through which a module scans, reads, makes and adds objects, asks
 * for layers and elevations, and replaces or scans drawing files. Calls go through the fixture's
 * api and api2, and their effect is checked on the host's current drawing. Records and vertices
 * travel separately: rec describes an object, while geometry carries its polyline. The listener
 * further down receives a file scan by callbacks and can end it early.
 */
#include "fixture.h"

namespace mv::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using DrawingApi = HostFixture;

// Parcels are 20 wide and stand side by side, so neighbours share an edge and a window finds them
// too. The first parcel meets 1 and 2, the third meets 2 and 3, which gives the four pairs.
TEST_F(DrawingApi, ScansNestAndDoNotSeeWhatIsAddedMeanwhile)
{
    Open({{Parcel("A", 0, "1"), Parcel("B", 1, "2"), Parcel("A", 2, "3")}});
    std::vector<std::string> pairs;
    const TLayerSet layers{0};
    Check(api.BeginObjectScan(0, 0, nullptr, &layers, kEveryType));
    while (Ask(api, &IMorvat::NextObject, rec)) {
        const TDoubleRect window = rec.Extent;
        Check(api.BeginObjectScan(0, 0, &window, nullptr, {ObjectKind::Polyline}));
        for (TObjectRec other; Ask(api, &IMorvat::NextObject, other);)
            pairs.push_back(rec.Name.Utf8() + other.Name.Utf8());
        // The inner scan must end before the outer one goes on; the current handle then belongs to
        // the outer record again.
        Check(api.EndObjectScan());
        EXPECT_EQ(drawing[Ask(api, &IMorvat::CurrentObjectHandle)].name, rec.Name);
        // Copies go to the end of the drawing. Were the outer scan to see them, it would add
        // copies of copies without end; instead 3 objects become 5.
        Check(api.AddObject(rec));
    }
    Check(api.EndObjectScan());

    EXPECT_THAT(pairs, ElementsAre("11", "12", "32", "33"));
    EXPECT_EQ(Ask(api, &IMorvat::GetHostInteger, HostInteger::ObjectCount, 0, ""), 5);
    EXPECT_EQ(drawing[4].shape, drawing[2].shape);
    // Both scans are closed by now, so there is nothing left to end. Handle 5 is likewise one past
    // the last of 5 objects.
    EXPECT_FALSE(api.EndObjectScan().Ok());
    EXPECT_FALSE(api.ReadObject(5, rec, nullptr).Ok());
}

TEST_F(DrawingApi, ARecordIsEnoughToAddItsObject)
{
    const std::int32_t layer = Ask(api, &IMorvat::GetLayerNumber, "YOL", 4, 0);
    const TGeoPoint at{kNorth, kEast};
    const std::string longText(255, 'x');
    const std::uint32_t extra = 9;
    host::Fill(geometry.Get(), std::make_shared<Shape>(
                                   Shape{{{kNorth, kEast, 1}, {kNorth + 1, kEast, 2}, {kNorth, kEast + 1, 3}}}));
    const TObjectRec records[] = {
        Ask(api, &IMorvat::MakePolylineRecord, "101/1", kClosedFlag, 0.5, layer, 2, 3.0, geometry.Get()),
        Ask(api, &IMorvat::MakeTextRecord, at, longText, 0, 0, 5.0, 0.25, TextAnchor::Centre, layer),
        Ask(api, &IMorvat::MakePointRecord, at, 1100.5, "N1", &extra, layer),
        Ask(api, &IMorvat::MakeLineRecord, at, TGeoPoint{kNorth + 3, kEast + 4}, layer, 0, 0.0)};
    // The vertices are cleared between making and adding, so the polyline can only be added if its
    // record still leads to the vertices it was made with.
    Check(geometry->SetCount(0));
    for (const TObjectRec& made : records)
        Check(api.AddObject(made));

    Check(api.ReadObject(0, rec, geometry.Get()));
    // Three vertices went in with the closed flag, and the fourth repeats the first.
    EXPECT_EQ(Ask(*geometry, &PPlinetype::GetCount), 4) << "the ring is closed";
    // Unary plus gives a temporary value, so the tuple is not handed a reference to the record's
    // own field.
    EXPECT_EQ(std::tuple(rec.Name.Utf8(), +rec.DeedArea, +rec.ShortAttr, +rec.SingleAttr),
              std::tuple("101/1", 0.5, 2, 3));
    EXPECT_EQ(drawing[1].inscription->text, longText);
    EXPECT_EQ(std::tuple(drawing[2].position.Z, drawing[2].pointExtra), std::tuple(1100.5, 9U));
    EXPECT_EQ(drawing[3].extent, (TDoubleRect{kNorth, kEast, kNorth + 3, kEast + 4}));

    // A coordinate that is not a number and a layer at the upper limit are refused when the record
    // is made. The layer after YOL passes that step and is refused only when the object is added.
    EXPECT_FALSE(api.MakeLineRecord(at, {NAN, 0}, layer, 0, 0, rec).Ok());
    EXPECT_FALSE(api.MakeLineRecord(at, at, kLayerCount, 0, 0, rec).Ok());
    EXPECT_FALSE(api.AddObject(Ask(api, &IMorvat::MakeLineRecord, at, at, layer + 1, 0, 0.0)).Ok());
}

TEST_F(DrawingApi, APlacedBlockGoesWhereTheUserPutsIt)
{
    Open({{Parcel("A", 0, "1")}});
    const auto set = Named<IMorvatSelectionSet>();
    Check(set->Add("", "", 0, 0));
    Ref<IMorvatBlockDefinition> definition;
    TGeoPoint point{kNorth, kEast};
    Check(api2.DefineBlock(definition, "PR1", *set, point, BlockUse::Placed));
    Check(definition->Finish());

    rec = Ask(api, &IMorvat::MakeBlockRecord, "PR1", point, 0, 0.0, 1.0, 1.0, 0);
    // Picks are used up in order: the empty one makes the first call return false, the second one
    // moves the point 100 to the north.
    user.picks = {{}, {{kNorth + 100, kEast}}};
    EXPECT_FALSE(Ask(api, &IMorvat::PickPlacement, "Yerleştir", point, kDefault, rec));
    EXPECT_TRUE(Ask(api, &IMorvat::PickPlacement, "Yerleştir", point, kDefault, rec));
    Check(api.AddObject(rec));
    EXPECT_EQ(point, (TGeoPoint{kNorth + 100, kEast}));
    // The block holds a parcel 30 north by 20 east, defined from its own corner, so its extent
    // runs from 100 to 130 north and from 0 to 20 east.
    EXPECT_EQ(Ask(api, &IMorvat::GetDrawingExtent), (TDoubleRect{kNorth + 100, kEast, kNorth + 130, kEast + 20}));
}

TEST_F(DrawingApi, LayersAreFoundByNameAndByPattern)
{
    Open({.layers = {{"YOL_ORTA"}, {"yol_orta_2"}, {"ESKİ_YOL_ORTA"}, {"YOL"}}});
    const auto table = Ask(api2, &IMorvat2::GetLayerTable, 0);
    // Patterns ignore case and must cover the whole name. "*O*A" takes 0 and 2 but not yol_orta_2,
    // which ends in 2. "ESK?_*" shows that ? stands for one letter, even for İ with its two UTF-8
    // bytes. "YOL?" finds nothing, because ? needs a letter and YOL has none left.
    const std::pair<const char*, TLayerSet> cases[] = {{"YOL_ORTA*", {0, 1}}, {"*", {0, 1, 2, 3}}, {"yol", {3}},
                                                       {"*O*A", {0, 2}},      {"ESK?_*", {2}},     {"", {}},
                                                       {"YOL?", {}}};
    for (const auto& [filter, layers] : cases)
        EXPECT_EQ(Ask(*table, &IMorvatLayerTable::GetLayerSet, filter), layers) << filter;
    EXPECT_EQ(Ask(*table, &IMorvatLayerTable::GetAllNames, 0, 0), u"YOL_ORTA;yol_orta_2;ESKİ_YOL_ORTA;YOL;");
    EXPECT_EQ(Ask(*table, &IMorvatLayerTable::LayerOfName, "PINDEX", 0), kNoLayer);
    EXPECT_EQ(Ask(api, &IMorvat::GetLayerNumber, "Yol", 1, 1), 3);

    TMorvatLayerRec layer = Ask(*table, &IMorvatLayerTable::ReadLayer, 3);
    // Writing a layer back unchanged must not mark the drawing as modified; only the changed
    // record below does.
    Check(table->WriteLayer(3, layer));
    EXPECT_FALSE(drawing.Modified());
    layer.Emphasised = 1;
    Check(table->WriteLayer(3, layer));
    EXPECT_TRUE(drawing.Modified() && drawing.Layers()[3].emphasised);
}

TEST_F(DrawingApi, ElevationsComeFromTheTriangles)
{
    // The sample takes east before north, while TGeoPoint takes north first.
    Open({{Parcel("A", 0, "1"), samples::Triangle("ARAZI", {kEast, kNorth, 100}, {kEast + 10, kNorth, 110},
                                                  {kEast, kNorth + 10, 100})}});
    float z = 0;
    // Height rises by 10 over 10 to the east and not at all to the north, so 5 east gives 105. The
    // point 9 north and 9 east lies beyond the slanting side, since 9 + 9 exceeds 10.
    EXPECT_EQ(Ask(api, &IMorvat::GetElevationAt, TGeoPoint{kNorth + 2, kEast + 5}, z, rec), 1);
    EXPECT_EQ(z, 105);
    EXPECT_EQ(TriangleVertices(rec)[1], (TGeoPoint3D{kNorth, kEast + 10, 110}));
    EXPECT_EQ(Ask(api, &IMorvat::GetElevationAt, TGeoPoint{kNorth + 9, kEast + 9}, z, rec), kNoHandle);

    const auto reader = Named<IMorvatReferenceZReader>();
    EXPECT_FALSE(reader->GetZ({kNorth + 9, kEast + 9}, z));
    // A corner belongs to the triangle and has exactly its own height.
    EXPECT_TRUE(reader->GetZ({kNorth, kEast + 10}, z) && z == 110);
}

TEST_F(DrawingApi, ANewDrawingIsCurrentUnlessTheUserKeepsTheOldOne)
{
    Open({{Parcel("A", 0, "1")}});
    Check(api.ReadObject(0, rec, geometry.Get()));
    Check(api.AddObject(rec));
    const std::string target = InSandbox("yeni.mvz");
    user.dropsChanges = false;
    EXPECT_FALSE(api.NewDrawingFile(DrawingKind::Standard, ToWide(target)).Ok());
    // When the user keeps the changes, opening returns false; a file that is not there throws
    // instead. In both cases the old drawing stays current with its 2 objects.
    EXPECT_FALSE(host.Open(path));
    user.dropsChanges = true;
    EXPECT_THROW(host.Open(target), Error);
    EXPECT_EQ(drawing.Count(), 2);

    Check(api.NewDrawingFile(DrawingKind::Standard, ToWide(target)));
    EXPECT_EQ(Ask(api, &IMorvat::GetHostText, HostText::ProjectFile, 0, ""), target);
    EXPECT_FALSE(api.AddObject(rec).Ok()) << "its vertices went with the old drawing";
    // Adding by record alone fails after the change of drawing, but here the vertices are passed
    // along in geometry, so the object becomes handle 0.
    EXPECT_EQ(Ask(api, &IMorvat::WriteObject, rec, geometry.Get()), 0);
    Ask(api, &IMorvat::RunHostCommand, kSaveCommand);
    EXPECT_EQ(host::Drawing::Open(target)[0].name, "1");
}

// Notes what it is told, and asks for the polylines.
struct Listener final : Implements<IMvzScanCallBack> {
    Status ProcessObject(const TObjectRec& rec, PPlinetype* geometry, bool& goOn) noexcept override
    {
        // The method is noexcept, so an exception leaving it would end the program. Guard turns it
        // into a failed status, whose message the scan hands on.
        return Guard([&] {
            heard.push_back(rec.Name.Utf8() + " on " +
                            Ask(*layers.Layers[rec.Layer], &IMorvatLayer::GetName).Utf8());
            EXPECT_EQ(Ask(*geometry, &PPlinetype::GetExtent), TDoubleRect(rec.Extent));
            goOn = atObject();
        });
    }
    Status GetObjectTypes(ObjectTypes& types) noexcept override
    {
        return types = {ObjectKind::Polyline}, Status();
    }
    Status GetLayers(TLayerSet& set) noexcept override { return set = TLayerSet::All(), Status(); }
    Status GetFilterGeometry(Ref<PPlinetype>& geometry) noexcept override { return geometry = filter, Status(); }
    Status SetLayerList(const TLayerListEx& list, bool& goOn) noexcept override
    {
        return layers = list, goOn = true, Status();
    }
    Status SetExtent(const TDoubleRect& rect) noexcept override { return extent = rect, Status(); }
    Status NamedItem(const ShortText& name, std::int32_t count, const char* value, bool&) noexcept override
    {
        // The value is taken by its length in bytes, not up to a terminating zero, and converted
        // from the ANSI code page.
        return heard.push_back(name.Utf8() + '=' + AnsiToUtf8(std::string(value, count))), Status();
    }
    Status GetOption(bool&) noexcept override { return {}; }

    std::function<bool()> atObject = [] { return true; };
    // Starts out null, and the scan then reports both polylines.
    Ref<PPlinetype> filter;
    TLayerListEx layers;
    TDoubleRect extent{};
    std::vector<std::string> heard;
};

TEST_F(DrawingApi, AFileScanReportsTheFileAndNotTheCurrentDrawing)
{
    Open({{Parcel("BAŞKA", 9, "9")}});
    const std::string other = InSandbox("öteki.mvz");
    samples::DrawingFile{{Parcel("A", 0, "1"), {"A", samples::Position{kEast, kNorth}}, Parcel("B", 1, "2")},
                         {},
                         {{"P_MAP_PROJ", "<İş/>"}}}
        .Write(other);
    const auto listener = MakeRef<Listener>();
    std::int32_t count = 0;
    const auto scan = [&](const std::string& file) {
        listener->heard.clear();
        return api.ScanDrawingFile(WideString(kScanPrefix) + ToWide(file), *listener, count);
    };

    Check(scan(other));
    // The point on layer A is left out because only polylines were asked for. Named items are
    // heard before the objects.
    EXPECT_THAT(listener->heard, ElementsAre("P_MAP_PROJ=<İş/>", "1 on A", "2 on B"));
    EXPECT_EQ(listener->extent, (TDoubleRect{kNorth, kEast, kNorth + 30, kEast + 40}));
    EXPECT_FALSE(listener->layers.Layers[2]);

    // The break is already requested at the first object, so goOn becomes false there and the
    // count stops at 1.
    user.stopAfter = 0;
    listener->atObject = [&] { return !Ask(*Ask(api2, &IMorvat2::GetUserBreak), &IMorvatUserBreak::Requested); };
    Check(scan(other));
    EXPECT_EQ(count, 1);

    listener->filter = geometry;
    // The filter is one vertex 40 to the east. It is a corner of the second parcel, which spans 20
    // to 40, and lies clear of the first, so only "2 on B" is heard.
    host::Fill(geometry.Get(), std::make_shared<Shape>(Shape{{{kNorth, kEast + 40, 0}}}));
    listener->atObject = []() -> bool { throw Error("olmadı"); };
    EXPECT_EQ(scan(other).Message(), "olmadı");
    EXPECT_EQ(listener->heard.back(), "2 on B");

    EXPECT_THAT(scan(InSandbox("yok.mvz")).Message(), HasSubstr("yok.mvz"));
    EXPECT_EQ(drawing[0].name, "9");
}

} // namespace
} // namespace mv::test
