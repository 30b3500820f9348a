/*
 * Tests the owner service against a real SQLite file: rows, triggers and views are set up through
 * the fixture's own connection, the service does its work, and `Stored` reads back what reached
 * the table. A call that fails is judged by its return value, by the text it left in `messages`
 * and by the rows or bytes it should not have changed. `messages.Take()` stands after the calls
 * whose reports it checks, so moving a call across it changes which reports are compared.
 */
#include "ordinary_user.h"
#include "owner_fixture.h"

#include "mvcontrol/frame/settings.h"
#include "platform/paths.h"

namespace mv::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// Passes plain lines to `SplitOwners` through the string list interface. Both methods are
// noexcept, so an exception that escaped, such as the one `at()` throws for a bad index, would end
// the program; the work is therefore done inside `Guard`.
class ParcelList final : public Implements<IRolvexStringList> {
public:
    explicit ParcelList(Texts lines) : lines_(std::move(lines)) {}

    Status Count(std::int32_t& count) noexcept override
    {
        return Guard([&] { count = static_cast<std::int32_t>(lines_.size()); });
    }
    Status Item(std::int32_t index, WideString& text) noexcept override
    {
        return Guard([&] { text = ToWide(lines_.at(index)); });
    }

private:
    Texts lines_;
};

Texts LinesOf(const Ref<IMorvatReportList>& report)
{
    Texts lines;
    for (int i = 0; i < Ask(*report, &IMorvatReportList::Count); ++i)
        lines.push_back(ToUtf8(Ask(*report, &IMorvatReportList::Item, i)));
    return lines;
}

using Owners = OwnerFixture;

// The row put in at the start must outlive the loss and return of the lookup table: it ends as
// "Işıl!", so MALIK was neither emptied nor made again.
TEST_F(Owners, OnlyMissingTablesAreCreated)
{
    Insert("('1/1', 'Işıl', 1, 1)");
    db.Execute("DROP TABLE LOOKUP_MALIK_TIP");
    service->CloseDatabase();
    EXPECT_FALSE(service->OpenDatabase());

    // A view that takes the missing table's name makes creating that table fail, and the message
    // must name the table at fault.
    db.Execute("CREATE VIEW LOOKUP_MALIK_TIP AS SELECT 1");
    EXPECT_FALSE(service->CreateDatabase());
    EXPECT_THAT(messages.Take(), ElementsAre(StartsWith("2\tTMorvatMalikUtils.CreateDatabase LOOKUP_MALIK_TIP")));

    db.Execute("DROP VIEW LOOKUP_MALIK_TIP");
    // With the name free again, opening a parcel's owners succeeds without a further call to
    // `CreateDatabase` from here.
    EXPECT_TRUE(service->OpenParcelOwners("1/1", ""));
    EXPECT_TRUE(service->ExecuteSQL(u"UPDATE MALIK SET ADI = ADI || '!'"));
    EXPECT_FALSE(service->ExecuteSQL(u"UPDATE YOK SET A = 1"));
    EXPECT_THAT(Stored("ADI"), ElementsAre("Işıl!"));
}

// The two calls that report leave one message between them per call, hence the size of 2.
// `CheckSharesOrThrow` comes after `Take` and is expected to throw instead.
TEST_F(Owners, AForeignFileIsReportedAndLeftAlone)
{
    service->CloseDatabase();
    // The file must have content, as SQLite takes an empty file for a new database.
    const std::string letter(600, 'x');
    platform::WriteFile(file, letter);
    EXPECT_FALSE(service->OpenParcelOwners("1/1", ""));
    EXPECT_THAT(LinesOf(service->CheckShares("")), IsEmpty());
    EXPECT_THAT(messages.Take(), AllOf(testing::SizeIs(2), testing::Each(HasSubstr("veritabanı değil"))));
    EXPECT_THROW(service->CheckSharesOrThrow(""), Error);
    EXPECT_EQ(platform::ReadFile(file), letter);
}

TEST_F(Owners, AReadOnlyFileIsReadAndLeftAlone)
{
    Insert("('1/1', 'A', 1, 2)");
    // Both connections are closed before the steps run, because `AsAnOrdinaryUser` may fork and an
    // SQLite connection must not be carried into a child process.
    service->CloseDatabase();
    db.Close();
    AsAnOrdinaryUser([&] {
        // The permissions are narrowed inside the steps, by the user who owns the file at that
        // moment; reading must still work while the copy is refused as read-only.
        std::filesystem::permissions(file, std::filesystem::perms::owner_read);
        const std::string before = platform::ReadFile(file);
        const auto owners = service->GetOwnersOfParcel("1/1", 0);
        EXPECT_EQ(owners->GetCount(), 1);
        EXPECT_FALSE(service->CopyOwners(owners.Get(), "1/2"));
        EXPECT_THAT(messages.Take(),
                    ElementsAre(AllOf(StartsWith("2\tMalik kopyalama"), HasSubstr("salt okunur"))));
        EXPECT_EQ(platform::ReadFile(file), before);
    });
}

TEST_F(Owners, EveryNewServiceResetsTheShareCorrection)
{
    // The fixture's own service already exists here, so the 50 is written after its construction,
    // and the 100 read below can come only from the second service.
    CreateModuleIni().WriteString("Rolvex5", "HisseCor", "50");
    MakeRef<TMorvatMalikUtils>("x");
    EXPECT_EQ(CreateModuleIni().ReadString("Rolvex5", "HisseCor", ""), "100");
}

TEST_F(Owners, ACopyKeepsEveryColumn)
{
    // This row gets id 7 and the next one 8, so the copy made below is row 9.
    db.Execute("INSERT INTO MALIK VALUES (7, '1/a', 'İ''ş', 's', 'b', 'K', 2, 3, 'tc', 'vd', 'vn', 'dy', "
               "'1961-04-23', 'not', 41, 42, 43, 44, 45, 46, 0.5, 'ner')");
    Insert("('2/1', 'Başkası', 1, 1)");
    EXPECT_EQ(service->GetOwnersOfParcel("", 0)->GetCount(), 2);
    // The key ignores case: "1/A" finds the row stored as "1/a". An empty key finds both rows, and
    // a key with quotes in it is compared as text and finds none.
    EXPECT_EQ(service->GetOwnersOfParcel("1/A", 0)->GetCount(), 1);
    EXPECT_EQ(service->GetOwnersOfParcel("' OR ''='", 0)->GetCount(), 0);
    EXPECT_EQ(service->GetOwnersOfObject("41 OR 1", 0)->GetCount(), 0);
    EXPECT_THAT(messages.Take(), ElementsAre(StartsWith("2\tMalik tablosu açılamadı.")));

    // Copying an empty list succeeds and adds no row, which is why the real copy still gets id 9.
    EXPECT_TRUE(service->CopyOwners(service->NewOwnerList().Get(), "9/9"));
    EXPECT_TRUE(service->CopyOwners(service->GetOwnersOfObject("41", 0).Get(), "9/9"));
    // Apart from the id and the parcel key, two values differ from the source: the object's 41
    // becomes -1, and 45 becomes 7, the id of the row copied from. The date also gains a time of
    // day.
    EXPECT_THAT(Stored("*", "MALIKID > 8"),
                ElementsAre("9|9/9|İ'ş|s|b|K|2|3|tc|vd|vn|dy|1961-04-23 00:00:00|not|-1|42|43|44|7|46|0.5|ner"));
}

TEST_F(Owners, ACopyWritesAllItsRowsOrNone)
{
    Insert("('1/1', 'A', 1, 2), ('1/1', 'B', 1, 2)");
    const auto owners = service->GetOwnersOfParcel("1/1", 0);
    // The trigger rejects B alone. A's row would be accepted, so finding no row at all for 1/2
    // shows that the copy is undone as a whole.
    db.Execute(
        "CREATE TRIGGER T BEFORE INSERT ON MALIK WHEN new.ADI = 'B' BEGIN SELECT raise(ABORT, 'olmaz'); END");
    EXPECT_FALSE(service->CopyOwners(owners.Get(), "1/2"));
    EXPECT_THAT(messages.Take(), ElementsAre(AllOf(StartsWith("2\tMalik kopyalama"), HasSubstr("olmaz"))));
    EXPECT_THAT(Stored("ADI", "ADAPARSEL = '1/2'"), IsEmpty());
}

TEST_F(Owners, ASplitWritesAllItsRowsOrNone)
{
    Insert("('1/1', 'A', 1, 3), ('1/1', 'B', 2, 3)");
    const auto owners = service->GetOwnersOfParcel("1/1", 0);
    const auto split = [&](Texts lines) {
        // The temporary list lives until the end of this full expression, so the raw pointer stays
        // valid throughout the call.
        return service->SplitOwners(owners.Get(), MakeRef<ParcelList>(lines).Get(), 0);
    };
    // Two lines are refused where three are accepted below. The two refusals leave a single
    // message between them, and it names ADAPARSEL.
    EXPECT_FALSE(split({"1/1", "1/2"}));
    EXPECT_FALSE(split({"1/1", "1/2", "12345/67890"}));
    EXPECT_THAT(messages.Take(), ElementsAre(AllOf(StartsWith("2\tMalik ayırma"), HasSubstr("ADAPARSEL"))));
    EXPECT_TRUE(split({"1/1=9", "1/2=4", "1/3"}));
    // Had a refused split left rows behind, they would show here as well. The first line names the
    // source parcel and gets no new rows, the text from "=" on is not part of the stored key, and
    // KIMDEN holds the id of the source row.
    EXPECT_THAT(Stored("ADAPARSEL, ADI, HISSEN, KIMDEN, NEREDEN", "MALIKID > 2"),
                ElementsAre("1/2|A|1|1|1/1", "1/2|B|2|2|1/1", "1/3|A|1|1|1/1", "1/3|B|2|2|1/1"));
}

TEST_F(Owners, AFailedMergeCanBeTriedAgain)
{
    Insert("('1/1', 'A', 1, 1), ('1/2', 'B', 1, 1)");
    // Areas of 100 and 300 merged into 400 turn two whole shares into 1/4 and 3/4.
    const auto owners = service->GetOwnersOfParcel("1/1", 100);
    owners->Add(service->GetOwnersOfParcel("1/2", 300)->First());

    db.Execute("CREATE TRIGGER T BEFORE INSERT ON MALIK WHEN new.ADI = 'B' BEGIN SELECT raise(ABORT, 'x'); END");
    EXPECT_FALSE(service->MergeOwners(owners.Get(), "1/3", 400, false));
    EXPECT_THAT(messages.Take(), ElementsAre(StartsWith("2\tMalik birleştirme işleminde")));
    db.Execute("DROP TRIGGER T");
    // The same list is used again, so the failed attempt must have left its shares as they were.
    // Had A stayed at 1/4, this call would weight it once more, to 1/16.
    EXPECT_TRUE(service->MergeOwners(owners.Get(), "1/3", 400, false));
    EXPECT_THAT(Stored("ADAPARSEL, HISSEN, HISSED, KIMDEN, NEREDEN", "MALIKID > 2"),
                ElementsAre("1/3|1|4|1|1/1", "1/3|3|4|2|1/2"));
}

// A parcel of 9,996 m² and one of 4 m², each wholly one owner's: snapping the first owner's 2499/2500 to 1/1
// would leave the merged parcel owned 2501/2500.
TEST_F(Owners, AMergedParcelIsOwnedWhole)
{
    Insert("('1/1', 'A', 1, 1), ('1/2', 'B', 1, 1)");
    // The owners have different names, so merging by same owner has nobody to join and must give
    // the same shares as the plain merge. Separate keys keep the two results apart.
    for (const auto& [key, bySameOwner] : {std::pair{"1/3", false}, {"1/4", true}}) {
        // The list is read anew on each pass, so the second merge starts from the stored 1/1
        // shares whatever the first did to its list.
        const auto owners = service->GetOwnersOfParcel("1/1", 9996);
        owners->Add(service->GetOwnersOfParcel("1/2", 4)->First());
        EXPECT_TRUE(service->MergeOwners(owners.Get(), key, 10000, bySameOwner));
    }
    EXPECT_THAT(Stored("ADAPARSEL, ADI, HISSEN, HISSED", "MALIKID > 2"),
                ElementsAre("1/3|A|2499|2500", "1/3|B|1|2500", "1/4|A|2499|2500", "1/4|B|1|2500"));
    EXPECT_THAT(LinesOf(service->CheckShares("")),
                ElementsAre(EndsWith(": TAMAM "), EndsWith(": TAMAM "), "1/3            : TAMAM ",
                            "1/4            : TAMAM "));
}

TEST_F(Owners, TheShareCheckGivesALineForEachParcel)
{
    EXPECT_THAT(LinesOf(service->CheckShares("")), IsEmpty());
    // 1/1 adds up to 1/3 + 2/3 = 1 and is still not "TAMAM", because E's share has no denominator.
    // 2/ş gives 1/2 + 1/4 = 0.75. 4/a and 4/A are counted as two parcels, the one whole and the
    // other half.
    Insert("('2/ş', 'A', 1, 2), ('1/1', 'B', 1, 3), ('2/ş', 'C', 1, 4), ('1/1', 'D', 2, 3), ('1/1', 'E', 1, 0), "
           "('3/1', 'F', NULL, NULL), ('4/a', 'G', 1, 2), ('4/A', 'H', 1, 2), ('4/a', 'I', 1, 2)");
    const Texts lines = LinesOf(service->CheckShares(""));
    ASSERT_THAT(lines, ElementsAre("1/1            : toplam hisse      1.00000, paydası olmayan hisse: 1/0",
                                   "2/ş            : toplam hisse      0.75000",
                                   "3/1            : toplam hisse      0.00000, paydası olmayan hisse: boş/boş",
                                   "4/A            : toplam hisse      0.50000", "4/a            : TAMAM "));
    EXPECT_THAT(LinesOf(service->CheckShares("2/ş")), ElementsAre(lines[1]));
    // Looking up a key ignores case although the sums do not, so "4/a" brings the lines of both
    // spellings.
    EXPECT_THAT(LinesOf(service->CheckShares("4/a")), ElementsAre(lines[3], lines[4]));
    EXPECT_EQ(service->CheckSharesOrThrow("2/ş").at(0).parcelKey, "2/ş");
}

TEST_F(Owners, AListIgnoresPlacesThatItLacks)
{
    const auto list = service->NewOwnerList();
    const auto a = service->NewOwner({}), b = service->NewOwner({});
    EXPECT_FALSE(list->Last());
    // The list goes from [a] to [b, a]. Place 3 lies beyond the end, place 2 is one past the last
    // owner and -1 is before the first, so those three calls change nothing, and `a` is then found
    // at 1.
    list->Add(a);
    list->Insert(0, b);
    list->Insert(3, b);
    list->Exchange(0, 2);
    list->Delete(-1);
    EXPECT_EQ(list->Remove(a), 1);
    EXPECT_EQ(list->Remove(a), -1);
    EXPECT_EQ(list->GetCount(), 1);
}

} // namespace
} // namespace mv::test
