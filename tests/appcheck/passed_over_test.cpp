// What the three commands pass over, or could not read, is told once, and never shown as a match.
#include "projects.h"

#include "platform/paths.h"
#include "tests/support/sandbox.h"

#include <gmock/gmock.h>
#include <sys/mount.h>

#include <filesystem>

namespace mv::test {

namespace {

using namespace testing;

// The first dump gives the "row" lines and the second the "check" line that ExpectTold reads.
constexpr char kDumpResult[] = "dump TL\ndump cbTescileGonder\n";

// The smaller of the two counts is used, so a table shorter than expected comes back whole and
// fails the comparison, instead of the iterator running ahead of the first line.
Lines LastOf(const Lines& lines, std::size_t count)
{
    return {lines.end() - static_cast<std::ptrdiff_t>(std::min(count, lines.size())), lines.end()};
}

// The project is a function, so a case builds it when its turn comes. lastRows is compared with
// the end of the table alone, which leaves the ordinary rows above it unchecked. registerBox holds
// the state of the box and then whether it can be clicked.
struct TotalsCase {
    int command;
    std::function<Project()> project;
    std::string message;
    Lines lastRows;
    const char* registerBox;
    std::vector<std::string> sql = {}; // on the written database
};

// The project and the received values must already be on disk, because Check writes nothing but
// the other drawing. ElementsAre with a single message also fails when the same thing is told
// twice.
void ExpectTold(const TotalsCase& check)
{
    const HostRun run = Check(Start(check.command) + kDumpResult);
    EXPECT_THAT(run.Of("message"), ElementsAre(check.message));
    EXPECT_EQ(LastOf(run.Of("row"), check.lastRows.size()), check.lastRows);
    EXPECT_THAT(run.Of("check"), ElementsAre(check.registerBox));
}

// A NULL and an empty geometry alike; a boundary without one is named by its place in the file.
TEST(PassedOver, ObjectsWithoutAGeometryAreNamedAndTheTotalsAreNoMatch)
{
    const std::string nothing =
        " Hiçbir parsel sayılmadı; toplamlar karşılaştırılamaz ve tescil edilecek parsel yok.";
    // The indexes below follow the order in which Zoning and Consolidation add their objects, so a
    // parcel inserted there shifts them.
    const TotalsCase cases[] = {
        {1,
         [] {
             Project project = Zoning();
             project.drawing.objects[0].geometry = samples::MultiPolygon{}; // 101/1
             // 201/1 is the new parcel that names 101/1 and 101/3 as its origins. Without it
             // nothing enters with deduction, so the computed ratio is 0 against the received
             // 0.3333333.
             project.drawing.objects[4].geometry = {};                      // 201/1
             // Zoning has ten objects, so this one is the eleventh; having no parcel number, it is
             // told as "11. kayıt".
             project.AddBoundary("UYG_SINIR", 0, 10);
             project.drawing.objects.back().geometry = {};
             return project;
         },
         "1\tGeometrisi olmayan 3 obje kontrol edilmedi (UYG_SINIR tabakasında 1, PASIF_PARSEL tabakasında 1, "
         "PARSEL "
         "tabakasında 1): 11. kayıt, 101/1, 201/1",
         {"0\tDüzenleme Ortaklık Pay Oranı\t0.3333333\t0\t0.33333",
          "0\tGeometrisi olmayan 3 obje kontrol edilmedi\t\t\t"},
         "off\tenabled"},
        {1,
         [] {
             Project project;
             project.SetMetadata("<_ISLEM_ID>41</_ISLEM_ID>");
             // This is the sole parcel, so nothing is left to count or to register. That disables
             // the box, where the other cases merely leave it off.
             project.Add({"101/1", 2, 1000}).geometry = {};
             return project;
         },
         "1\tGeometrisi olmayan 1 obje kontrol edilmedi (PASIF_PARSEL tabakasında 1): "
         "101/1" +
             nothing,
         {"0\tGeometrisi olmayan 1 obje kontrol edilmedi\t\t\t", "0\tHiçbir parsel sayılmadı\t\t\t"},
         "off\tdisabled"},
        // The boundary that is left still picks the new parcels.
        {2,
         [] {
             Project project = Consolidation();
             // The boundary that is left spans -5 to 15 and holds 201/1 whole, so the new total
             // stays 1.5 × 1200 = 1800. The loss is 1 - (1800 - 300) / 1700 = 0.1176471, and 0.12
             // differs from that by 0.00235, which is enough to keep the box off.
             project.drawing.objects[5].geometry = {}; // 201/3
             project.drawing.objects[7].geometry = {}; // the wider boundary
             return project;
         },
         "1\tGeometrisi olmayan 2 obje kontrol edilmedi (uyg_sinir tabakasında 1, PARSEL tabakasında 1): "
         "8. kayıt, 201/3",
         {"0\tToplam Blok Değer Sayısı\t1800.00\t1800.00\t0.00000", "0\tZayiat Oranı\t0.12\t0.1176471\t0.00235",
          "0\tGeometrisi olmayan 2 obje kontrol edilmedi\t\t\t"},
         "off\tenabled"}};
    for (const TotalsCase& check : cases) {
        check.project().Write();
        WriteReceived(
            "<M>" + std::string(kZoningTotals) +
            "<ToplulastirmaUygulamaKontrol><TopBlokDeger>1800</TopBlokDeger><ZayiatOran>0.12</ZayiatOran>"
            "</ToplulastirmaUygulamaKontrol></M>");
        ExpectTold(check);
    }
}

// The public-use parcel that a registration adds is no such parcel.
TEST(PassedOver, ParcelsOfATypeThatIsNotCountedAreNamedWithThoseWithoutARow)
{
    // A parcel without a database row and one of an uncounted type are told in one message, as two
    // sentences, and get a table row each in the same order.
    const TotalsCase cases[] = {
        {1,
         [] {
             Project project = Zoning();
             project.Add({"101/9", 4, 300});
             project.Add({"101/10", 2, 300});
             // Add puts type 2 on PASIF_PARSEL, where it counts. Moved to PARSEL, where 1 is the
             // type that counts, the same type is passed over.
             project.Add({"201/9", 2, 100}).layer = "PARSEL";
             project.Add({"DOP", 5, 100}).layer = "PARSEL";
             return project;
         },
         "1\tÇizimdeki 1 parselin proje veritabanında (PARSEL) satırı yok; bu parseller sayılmadı: 201/2 "
         "Çizimdeki "
         "3 parselin PARSELTIP değeri bu kontrolde sayılmıyor (PASIF_PARSEL tabakasında 2 ya da 3, PARSEL "
         "tabakasında 1 sayılır); bu parseller sayılmadı: 101/9, 101/10, 201/9",
         {"0\tVeritabanında satırı olmayan 1 parsel sayılmadı\t\t\t",
          "0\tPARSELTIP değeri sayılmayan 3 parsel sayılmadı\t\t\t"},
         "off\tenabled",
         {"UPDATE PARSEL SET PARSELTIP = NULL WHERE ADAPARSEL = '101/10'",
          "DELETE FROM PARSEL WHERE ADAPARSEL = '201/2'"}},
        {2,
         [] {
             Project project = Consolidation();
             // Type 3 counts as an old parcel in command 1 but not in command 2, so this parcel is
             // named here.
             project.Add({"101/9", 3, 300});
             project.Add({"101/10", 2, 300});
             return project;
         },
         "1\tÇizimdeki 2 parselin PARSELTIP değeri bu kontrolde sayılmıyor (1 ya da 2 sayılır); bu parseller "
         "sayılmadı: 101/9, 101/10",
         {"0\tPARSELTIP değeri sayılmayan 2 parsel sayılmadı\t\t\t"},
         "off\tenabled",
         {"UPDATE PARSEL SET PARSELTIP = NULL WHERE ADAPARSEL = '101/10'"}}};
    for (const TotalsCase& check : cases) {
        check.project().Write();
        // The statements change the database on disk, so they have to follow Write, which puts the
        // unchanged rows there.
        std::ranges::for_each(check.sql, Execute);
        WriteReceived("<M>" + std::string(kZoningTotals) + "<ToplulastirmaUygulamaKontrol/></M>");
        ExpectTold(check);
    }
}

// Totals of nothing but zeros would match the zeros that stand for what was not read.
TEST(PassedOver, ReceivedValuesThatWereNotReadAreToldAndMatchNothing)
{
    // Both parcels have an area of 0, so they are counted and yet leave every total at 0. Without
    // them the message that no parcel was counted would come up as well.
    const auto zeros = [] {
        Project project;
        project.SetMetadata("<_ISLEM_ID>41</_ISLEM_ID>");
        project.Add({"101/1", 2, 0});
        project.Add({"201/1", 1, 0});
        return project;
    };
    const std::string file = InSandbox("METAVERI_Uyg.xml");
    const struct {
        const char* content; // nothing: no file
        std::string because;
    } cases[] = {{nullptr, "Dosya bulunamadı."},
                 {"", "XML okunamadı: belgede öğe yok (satır 1)"},
                 {"<M><Other/></M>", "Dosyada %s öğesi yok."}};
    for (const auto& [command, element] :
         {std::pair{1, "ImarUygulamaKontrol"}, std::pair{2, "ToplulastirmaUygulamaKontrol"}})
        for (const auto& [content, because] : cases) {
            zeros().Write();
            // The pass before may have left its file behind, and the case without a file would
            // then read it. Removing a file that is not there is no error.
            std::filesystem::remove(file);
            if (content)
                WriteReceived(content);
            // The text is copied because the case is used again for the other command, whose
            // element name takes the place of the mark.
            std::string why = because;
            if (const std::size_t mark = why.find("%s"); mark != std::string::npos)
                why.replace(mark, 2, element);
            // ExpectTold never calls the project function; the project was written at the top of
            // the loop.
            ExpectTold({command,
                        zeros,
                        "1\t" + file + " okunamadı; alınan değerler 0 sayılacak. " + why,
                        {"0\tGelen değerler okunamadı\t\t\t"},
                        "off\tenabled"});
        }

    // The same file, read, is a match.
    zeros().Write();
    // Same project and same zeros, but now both elements are found and the box is on. So the cases
    // above are off because of the failed reading and nothing else.
    WriteReceived("<M><ImarUygulamaKontrol/><ToplulastirmaUygulamaKontrol/></M>");
    for (const int command : {1, 2})
        EXPECT_THAT(Check(Start(command) + kDumpResult).Of("check"), ElementsAre("on\tenabled"));
}

TEST(PassedOver, ExpropriationNamesThePartsWithoutAGeometryAndThoseOfAnotherLetter)
{
    Project project = Expropriation();
    project.drawing.objects[3].geometry = {}; // 101/5/B
    project.Add({"101/5/D", 1, 100});
    project.Add({"101/5/K", 1, 50});
    // 101/6 lies wholly inside the boundary, so it is not among the old parcels compared, and a
    // part bearing its number goes unmentioned.
    project.Add({"101/6/D", 1, 50}); // of an old parcel that is not listed
    project.Add({"101/5*/D", 1, 50});
    project.Write();
    const HostRun run = Check(Start(3) + "dump TL\n");
    EXPECT_THAT(run.Of("message"),
                ElementsAre("1\tGeometrisi olmayan 1 obje kontrol edilmedi (PARSEL tabakasında 1): 101/5/B 2 "
                            "parsel, uygulama öncesi bir parselin numarasını taşıdığı "
                            "hâlde son eki A, B ya da C olmadığından onun parçası sayılmadı: 101/5/D, 101/5/K"));
    // 101/5/B has no geometry, so its 600 is not subtracted: 1000 - 400 leaves 600. The last two
    // rows belong to 101/7 and its part.
    EXPECT_THAT(run.Of("row"), ElementsAre("0\t101/5\t1000.00\t\t101/5/*\t400.00\t600.00000",
                                           "1\t\t\t\t101/5/A\t400.00\t", _, _));
}

TEST(PassedOver, AMissingTableNamesTheDatabase)
{
    for (const int command : {1, 2, 3}) {
        // The project is written anew in each pass, since the one before has dropped the table.
        // Comparing the whole output shows that nothing but this error comes out.
        Zoning().Write();
        Execute("DROP TABLE PARSEL");
        EXPECT_THAT(Check(Start(command)).output,
                    ElementsAre("message\t2\tTMvzScanCallBack.OpenDatabase Tablo bulunamadı: PARSEL (" +
                                InSandbox("Uyg.MDB") + ")"));
    }
}

// The temporary folder on a disk of its own, which the host and the module see as their $TMPDIR.
class TempDisk {
public:
    // A failed mount does not throw; it leaves a plain folder without any limit. Ask Mounted
    // before relying on the size or the number of inodes given in the options.
    explicit TempDisk(const std::string& options) : folder_(InSandbox("tmp"))
    {
        std::filesystem::create_directories(folder_);
        mounted_ = mount("tmpfs", folder_.c_str(), "tmpfs", 0, options.c_str()) == 0;
    }
    // MNT_DETACH takes the disk off the folder even while something still has a file open there,
    // so the sandbox can be cleared and the folder mounted again.
    ~TempDisk()
    {
        if (mounted_)
            umount2(folder_.c_str(), MNT_DETACH);
    }
    // A copy would unmount the same folder a second time.
    TempDisk(const TempDisk&) = delete;
    TempDisk& operator=(const TempDisk&) = delete;

    bool Mounted() const { return mounted_; }
    const std::string& Folder() const { return folder_; }

    // The search goes into subfolders because the module puts its report in a folder of its own,
    // whose name starts with "morvat-".
    Lines Reports() const
    {
        Lines reports;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder_))
            if (entry.path().extension() == ".html")
                reports.push_back(entry.path().string());
        return reports;
    }

private:
    std::string folder_;
    bool mounted_ = false;
};

TEST(PassedOver, AReportThatCannotBeWrittenSaysWhyAndLeavesNoFile)
{
    Expropriation().Write();
    const std::string script = Start(3) + "menu TL Rapor\nclick İptal\n";
    {
        // Room for the module's folder, and for the folder of the toolkit's own files, but for no file.
        const TempDisk disk("size=4k,nr_inodes=3");
        // The skip leaves the whole test, so the second block below need not ask again.
        if (!disk.Mounted())
            GTEST_SKIP() << "Only root may make a disk of its own.";
        // The root of the disk takes one of the three inodes, this folder the second and the
        // module's folder the third. Creating the report file then fails, though the folder for it
        // exists.
        std::filesystem::create_directory(disk.Folder() + "/runtime-root");
        std::filesystem::permissions(disk.Folder() + "/runtime-root", std::filesystem::perms::owner_all);
        const HostRun run = Check(script);
        EXPECT_THAT(run.Of("message"),
                    ElementsAre(AllOf(StartsWith("2\tGeçici dosya oluşturulamadı: " + disk.Folder() + "/morvat-"),
                                      EndsWith("/ Disk dolu."))));
        EXPECT_THAT(run.Of("open"), IsEmpty());
    }
    {
        // The first disk is gone by now, because its block has ended. This one has inodes to spare
        // but a single block of 4096 bytes, which the file below fills, so the report can be
        // created but not written.
        const TempDisk disk("size=4k");
        platform::WriteFile(disk.Folder() + "/full", std::string(4096, 'x'));
        const HostRun run = Check(script);
        EXPECT_THAT(run.Of("message"), ElementsAre(AllOf(StartsWith("2\t" + disk.Folder() + "/morvat-"),
                                                         EndsWith(".html yazılamadı: Disk dolu."))));
        // The report file had been created before the writing failed, so an empty list means that
        // it was removed again.
        EXPECT_THAT(disk.Reports(), IsEmpty());
    }
}

} // namespace

} // namespace mv::test
