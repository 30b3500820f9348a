/*
 * Exercises the services a module gets from the host by name: selection sets, sorting, land
 * registry layers, highlighting, registration batches, the data dictionary, events and ribbons.
 * Most are fetched with Named and then used on the current drawing, while the registration writes
 * to a database beside it. The last test follows a module from its first event to the moment it is
 * dropped.
 */
#include "fixture.h"
#include "platform/database/connection.h"
#include "platform/paths.h"
#include "sdk/data_dictionary.h"
#include "sdk/land_registry.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <set>

namespace mv::test {
namespace {

using testing::ElementsAre;
using NamedObjects = HostFixture;

TEST_F(NamedObjects, ASelectionSetSortsByFoldedNameAndThenByLayer)
{
    samples::DrawingFile file{
        {Parcel("A", 0, "b"), Parcel("B", 0, "A"), Parcel("A", 0, "a"), Parcel("A", 0, "B")}};
    // Handles 4 to 39 share one name, which makes a long run of equal keys for the sort.
    file.objects.resize(40, Parcel("A", 0, "ç"));
    Open(file);
    const auto set = Named<IMorvatSelectionSet>();
    for (Handle handle = 39; handle >= 0; --handle) {
        EXPECT_EQ(Ask(*set, &IMorvatSelectionSet::IndexOf, handle), -1);
        Check(set->Add("", "", handle, kDefault));
        // Handles are added from 39 down to 0, so handle 39 stands at index 0 and handle 0 at
        // index 39.
        EXPECT_EQ(Ask(*set, &IMorvatSelectionSet::IndexOf, handle), 39 - handle);
    }
    // Asking by name again gives another, empty set, not the one just filled.
    EXPECT_EQ(Ask(*Named<IMorvatSelectionSet>(), &IMorvatSelectionSet::Count), 0);

    Ask(*set, &IMorvatSelectionSet::Sort, SelectionOrder::ByName, 0, 0);
    // Under "a", handle 2 on layer A comes before handle 1 on layer B. Handles 3 and 0 have equal
    // keys and keep the order in which they were added, 3 first. For the same reason 39 leads the
    // run of "ç".
    for (std::int32_t index = 0; const Handle handle : {2, 1, 3, 0, 39}) {
        EXPECT_EQ(Ask(*set, &IMorvatSelectionSet::IndexOf, handle), index);
        EXPECT_EQ(Ask(*set, &IMorvatSelectionSet::Item, index++, rec, geometry.Get()), handle);
    }
    Handle handle = 0;
    // The set holds 40 entries, so index 40 is one past the end.
    EXPECT_FALSE(set->Item(40, rec, nullptr, handle).Ok());
}

TEST_F(NamedObjects, ACollectionKeepsTheGeometryAsItWasAdded)
{
    Open({{Parcel("A", 0, "1")}});
    const auto collection = Ask(api2, &IMorvat2::NewObjectCollection, 0);
    Check(api.ReadObject(0, rec, geometry.Get()));
    Check(collection->Add(rec, kNoHandle, geometry.Get(), 0));
    // Cutting the caller's polyline to one vertex must reach neither the collection nor the
    // drawing. Both still have 5 vertices: four corners and the repeated first one.
    Check(geometry->SetCount(1));

    Ref<PPlinetype> kept;
    Handle handle = 0;
    Check(collection->GetItem(0, rec, handle, kept, 0));
    EXPECT_EQ(Ask(*kept, &PPlinetype::GetCount), 5);
    EXPECT_EQ(drawing[0].shape->vertices.size(), 5);
}

TEST_F(NamedObjects, TheSorterIsStableAndCanBeUsedAgain)
{
    using Item = std::array<int, 2>;
    Ref<IMorvatSorter> sorter;
    Named<IMorvatSortService>()->NewSorter(sorter);
    const auto sorted = [&](const std::vector<Item>& items) {
        std::vector<Item> result;
        // The sorter drives the work: it calls the first function to be fed, sorts blocks of the
        // given size, then calls the second to be emptied.
        sorter->Sort(
            sizeof(Item), [&] { std::ranges::for_each(items, [&](const Item& item) { sorter->Add(&item); }); },
            [&] {
                while (!sorter->Eof())
                    sorter->GetNext(&result.emplace_back());
            },
            [](const void* a, const void* b) {
                // Only the first number is compared, so {2, 9} and {2, 1} are equal and must come
                // out in the order they went in.
                return *static_cast<const int*>(a) < *static_cast<const int*>(b);
            });
        return result;
    };
    EXPECT_THAT(sorted({{2, 9}, {1, 0}, {2, 1}}), ElementsAre(Item{1, 0}, Item{2, 9}, Item{2, 1}));
    // An empty run on the same sorter would show any item left over from the run before.
    EXPECT_THAT(sorted({}), ElementsAre());
}

TEST_F(NamedObjects, TheLandRegistryKnowsItsLayersAndCreatesNone)
{
    const auto registry = Named<IRolvexUtils>();
    Open({.layers = {{"pasif_toplu_ada"}}});
    // The lower-case layer is found. Asking for layers the drawing lacks gives kNoLayer, and the
    // count of 1 below shows that the question added none.
    EXPECT_EQ(registry->GetBlockLayer(LayerKind::Passive, 2), 0);
    EXPECT_EQ(registry->GetBlockLayer(LayerKind::Passive, 3), kNoLayer);
    EXPECT_EQ(registry->GetParcelLayer(LayerKind::Active), kNoLayer);
    EXPECT_EQ(drawing.Layers().Count(), 1);

    // The same registry object is used on after another drawing is opened and must answer for the
    // new one.
    Open({.layers = samples::LandRegistryLayers(), .items = {{"APPLICATION", "101/5;İfraz"}}});
    const auto definitions = registry->GetLayerDefinitions();
    ASSERT_EQ(Ask(*definitions, &IRolvexStringList::Count), drawing.Layers().Count());
    std::set<std::int32_t> layers;
    for (std::int32_t index = 0; index < drawing.Layers().Count(); ++index) {
        const std::string text = ToUtf8(Ask(*definitions, &IRolvexStringList::Item, index));
        ShortText name, caption;
        std::int32_t color = 0, style = 0;
        // The definition is the part after the first '='. Without one, find returns npos, npos + 1
        // wraps to 0, and the whole text is parsed.
        ASSERT_TRUE(registry->ParseLayerDefinition(text.substr(text.find('=') + 1), name, 255, caption, 255, color,
                                                   style));
        EXPECT_EQ(drawing.Layers()[registry->GetDefinitionLayer(text)].shortName, name);
        layers.insert(registry->GetDefinitionLayer(text));
        EXPECT_FALSE(registry->ParseLayerDefinition(name, name, 255, caption, 255, color, style));
    }
    // A set drops duplicates, so equal sizes prove that no two definitions lead to the same layer.
    EXPECT_EQ(std::ssize(layers), drawing.Layers().Count());
    EXPECT_EQ(registry->GetCurrentApplication(), u"101/5;İfraz");

    EXPECT_FALSE(registry->IsShareCheckEnabled());
    // The presence of the database beside proje.mvz switches the check on; an empty file is
    // enough.
    platform::WriteFile(InSandbox("proje.mdb"), "");
    EXPECT_TRUE(registry->IsShareCheckEnabled());

    host.Withhold(IRolvexUtils::kName);
    EXPECT_FALSE(Named<IRolvexUtils>());
}

TEST_F(NamedObjects, TheObjectOfAParcelRowIsFoundAndShown)
{
    // Both objects carry link 7, but only the second lies on a parcel layer, so the building must
    // be passed over.
    Open({{Parcel("YAPI", 0, "ev", 7), Parcel("PASIF_PARSEL", 1, "101/5", 7)}});
    // An unknown number, no number and a number followed by a letter find nothing; "7x" must not
    // be read as 7.
    for (const char* id : {"8", "", "7x"})
        EXPECT_EQ(Ask(api, &IMorvat::FindLinkedObject, "PARSEL", id, rec, nullptr), kNoHandle);
    EXPECT_EQ(Ask(api, &IMorvat::FindLinkedObject, "PARSEL", "7", rec, geometry.Get()), 1);

    // The drawing has handles 0 and 1, so 2 gives a null object.
    EXPECT_FALSE(Named<IRolvexUtils>()->FindObject(u"", 2));
    Named<IRolvexUtils>()->FindObject(u"", 1)->Show(true);
    EXPECT_TRUE(user.zoomed);
    EXPECT_EQ(user.highlighted.value().extent, drawing[1].extent);

    const auto source = Named<IHighlighterSource>(IHighlighterSource::kId.Text());
    bool bringIntoView = true;
    Check(api.ReadObject(0, rec, nullptr));
    Check(Ask(*source, &IHighlighterSource::CreateHighlighter, 0)
              ->Highlight(bringIntoView, kDefault, 0, rec, nullptr, 0));
    EXPECT_EQ(user.highlighted.value().shape->vertices, drawing[0].shape->vertices);
}

TEST_F(NamedObjects, ARegistrationBatchIsWrittenWholeOrNotAtAll)
{
    const std::string mdb = InSandbox("proje.MDB");
    const auto registration = Named<ITescil>();
    // One batch runs from opening the project to the commit; clearing old records is part of it
    // and is undone with it if the commit fails.
    const auto batch = [&](bool renew, std::vector<const char*> keys) {
        EXPECT_TRUE(registration->OpenProject(mdb));
        if (renew)
            registration->ClearRecords();
        for (const char* key : keys)
            registration->AddParcel(42, -5, RegistrationKind::NewParcel, "Yeni Parsel", key, "İmar", "");
        return registration->Commit();
    };
    // SQLiteCpp opens for reading only unless told otherwise, so these checks cannot alter the
    // file.
    const auto ask = [&](const char* sql) { return SQLite::Database(mdb).execAndGet(sql).getString(); };
    const auto keys = [&] { return ask("SELECT group_concat(ADAPARSEL) FROM TESCIL"); };

    // The database does not exist yet, so no project opens and there is nothing to commit.
    EXPECT_FALSE(registration->OpenProject(mdb));
    EXPECT_FALSE(registration->Commit());
    platform::CreateDatabaseFile(platform::ConnectionStringOf(mdb));
    // The apostrophe in the first key must arrive as text and not end an SQL string.
    EXPECT_TRUE(batch(false, {"1'"}) && batch(false, {"2"}));
    // The first row reads 42, then -5, then 1 for the kind, then the texts. In SQL, joining with
    // NULL gives NULL, so all six columns must have been filled.
    EXPECT_EQ(ask("SELECT ISLEMID || TICK || TUR || ACIKLAMA || NOTLAR || EK FROM TESCIL"),
              "42-51Yeni Parselİmar");

    SQLite::Database(mdb, SQLite::OPEN_READWRITE).exec("CREATE UNIQUE INDEX TEK ON TESCIL (ADAPARSEL)");
    // The second "3" breaks the unique index. The clearing and the first "3" are rolled back with
    // it, so the old keys 1' and 2 remain.
    EXPECT_FALSE(batch(true, {"3", "3"}));
    EXPECT_EQ(keys(), "1',2");
    // A renewing batch without parcels just empties the table, which leaves "4" alone after the
    // next one.
    EXPECT_TRUE(batch(true, {}) && batch(false, {"4"}));
    EXPECT_EQ(keys(), "4");
}

TEST_F(NamedObjects, TheDictionaryDescribesTheOwnerTable)
{
    const auto project = Ask(*Named<IDataProjectManager>(), &IDataProjectManager::GetProject);
    const auto sources = Ask(*Ask(*project, &IDataProject::GetDataModel), &IDataModel::GetDataSources);
    const auto source = Ask(*sources, &IDataSourceCollection::FindByName, kOwnerDataSource);
    const auto tables = Ask(*Ask(*source, &IDataSource::GetSchema), &IDataSchema::GetTables);
    EXPECT_FALSE(Ask(*tables, &IDataTableCollection::FindByName, u"YOK"));

    const auto columns = Ask(*Ask(*tables, &IDataTableCollection::FindByName, u"MALIK"), &IDataTable::GetColumns);
    EXPECT_EQ(Ask(*columns, &IDataColumnCollection::GetCount), 22);
    const auto ownerType = Ask(*columns, &IDataColumnCollection::GetItem, 16);
    EXPECT_EQ(Ask(*ownerType, &IDataColumn::GetName), u"MALIKTIP");
    // The lookup leads out of MALIK: its list field belongs to a table of its own.
    const auto listField = Ask(*Ask(*ownerType, &IDataColumn::GetLookup), &IDataLookup::GetListField);
    EXPECT_EQ(Ask(*listField, &IDataField::GetTableName), u"LOOKUP_MALIK_TIP");
    EXPECT_EQ(Ask(*listField, &IDataField::GetName), u"ACIKLAMA");
}

struct Subscriber final : Implements<IMorvatEventCallback> {
    Status OnEvent(const ShortText& name, std::int32_t, std::int32_t, std::int32_t, bool&) noexcept override
    {
        events.push_back(name.Utf8());
        // Failing on purpose shows that one failed subscriber does not keep the event from the
        // next, and that the failure still reaches whoever raised it.
        return Status::Failure("olmadı");
    }

    std::vector<std::string> events;
};

TEST_F(NamedObjects, AModuleIsCalledUntilItIsDropped)
{
    // The handler below captures nothing, so it can only reach a static variable. That outlives a
    // run of the test and has to be cleared first.
    static std::vector<std::int32_t> commands;
    commands.clear();
    Ref<IUnknown> answer, handler, ribbon;
    Check(host.HostProc()(answer, HostObject::ByName, 0, "MORVAT"));
    EXPECT_EQ(answer.As<IMorvat>(), host.Api());

    const auto subscriber = MakeRef<Subscriber>();
    // The part from "//" on is not in the name the subscriber hears. The third subscription is for
    // another event, so two calls are expected, not three.
    for (const char* name : {"AFTER_MODULS_LOADED//a.dll", "AFTER_MODULS_LOADED//b.dll", "AFTER/a.dll"})
        Check(Named<IMorvatEventManager>()->Subscribe(name, *subscriber, SubscriptionMode::UntilUnloaded));
    EXPECT_THROW(host.RaiseEvent(kModulesLoadedEvent), Error);
    EXPECT_THAT(subscriber->events, ElementsAre(kModulesLoadedEvent, kModulesLoadedEvent));

    const auto manager = Named<IMorvatRibbonManager>();
    Check(manager->NewCommandHandler([](std::int32_t command) noexcept { return commands.push_back(command), 0; },
                                     handler));
    Check(manager->LoadRibbon(u"M.RIB", u"M", u"*", nullptr, 0, ribbon, *handler));
    Check(manager->AddRibbon(*ribbon));
    // The record is made before the command runs, because running a command is what discards it.
    Check(api.MakeLineRecord({kNorth, kEast}, {kNorth + 1, kEast}, 0, 0, 0, rec));
    user.ribbons.at(0).execute(6);
    EXPECT_FALSE(api.AddObject(rec).Ok()) << "made records do not pile up from command to command";

    host.DropModule();
    // After the drop the ribbon entry still exists, but command 5 must no longer reach the
    // handler.
    user.ribbons[0].execute(5);
    EXPECT_THAT(commands, ElementsAre(6));
    // Release returns the count that is left. A result of 1 means only this test still holds the
    // subscriber and the event manager has let go of it.
    EXPECT_EQ((subscriber->_AddRef(), subscriber->_Release()), 1);
}

} // namespace
} // namespace mv::test
