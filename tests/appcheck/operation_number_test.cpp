// An application is registered under its own operation number or not at all.
#include "projects.h"

#include "tests/support/sandbox.h"

#include <gmock/gmock.h>

namespace mv::test {
namespace {

using namespace testing;

// DISTINCT folds the rows that share a number into one line, so the tests compare numbers and not
// how many rows a registration writes.
constexpr char kRecords[] = "SELECT DISTINCT ISLEMID FROM TESCIL";

// One file carries an element for command 1 and one for command 2, so a test can switch commands
// without rewriting it. The second element is empty, which reads as zeros.
void WriteBothReceived()
{
    WriteReceived("<M>" + std::string(kZoningTotals) + "<ToplulastirmaUygulamaKontrol/></M>");
}

// The first Tamam opens the project and the second registers it; the box is dumped in between,
// after the extra steps. Those steps are pasted in as they are, so they must end in a line break.
std::string StartAndRegister(int command, const std::string& beforeRegistering = {})
{
    return "command " + std::to_string(command) + "\nset edAfterPrj \"" + InSandbox("Uyg.MVZ") +
           "\"\nclick Tamam\n" + beforeRegistering + "dump cbTescileGonder\nclick Tamam\n";
}

TEST(OperationNumber, WithoutAUsableOneTheApplicationIsNotRegisteredAndTheBoxSaysWhy)
{
    const std::string none = "Uygulamanın işlem numarası yok: projenin metaverisinde _ISLEM_ID bulunmuyor; "
                             "tescil yapılamaz.";
    const auto unusable = [](const char* text) {
        return std::string("Uygulamanın işlem numarası kullanılamıyor: _ISLEM_ID \"") + text +
               "\" sıfırdan büyük bir tam sayı değil; tescil yapılamaz.";
    };
    // A blank number counts as none at all, while text that is there but unusable is quoted in the
    // message. The last case has digits only, but is above 2147483647.
    const struct {
        std::optional<std::string> metadata; // of P_MAP_PROJ, which is missing without it
        std::string message;
    } cases[] = {{std::nullopt, none},
                 {"<_PARSEL>101/1</_PARSEL>", none},
                 {"<_ISLEM_ID> </_ISLEM_ID>", none},
                 {"<_ISLEM_ID>20x41</_ISLEM_ID>", unusable("20x41")},
                 {"<_ISLEM_ID>0</_ISLEM_ID>", unusable("0")},
                 {"<_ISLEM_ID>-41</_ISLEM_ID>", unusable("-41")},
                 {"<_ISLEM_ID>99999999999</_ISLEM_ID>", unusable("99999999999")}};
    for (const int command : {1, 2})
        for (const auto& [metadata, message] : cases) {
            SCOPED_TRACE(metadata.value_or("no P_MAP_PROJ"));
            Project project = command == 1 ? Zoning() : Consolidation();
            // Both builders set metadata of their own; without this the first case would still
            // find a number.
            project.drawing.items.clear();
            if (metadata)
                project.SetMetadata(*metadata);
            WriteBothReceived();
            const HostRun run =
                Play(project.Write(), StartAndRegister(command, "shot " + InSandbox("off.png") + "\n"));
            EXPECT_THAT(run.Of("message"), ElementsAre("1\t" + message));
            EXPECT_THAT(run.Of("check"), ElementsAre("off\tdisabled"));
            EXPECT_THAT(run.Of("report"), IsEmpty());
            EXPECT_THAT(Select(kRecords), IsEmpty());
        }
}

TEST(OperationNumber, BlanksInAWholeNumberAreNoPartOfIt)
{
    Project project = Zoning();
    project.drawing.items.clear();
    project.SetMetadata("<_ISLEM_ID> 2 041\n</_ISLEM_ID>");
    WriteBothReceived();
    // The script turns the box on itself, so registering does not depend on whether the totals
    // match.
    const HostRun run = Play(project.Write(), StartAndRegister(1, "set cbTescileGonder on\n"));
    EXPECT_THAT(run.Of("message"), IsEmpty());
    EXPECT_THAT(run.Of("check"), ElementsAre("on\tenabled"));
    EXPECT_THAT(run.Of("report"), Contains("İmar uygulaması tescil bilgileri oluşturuldu."));
    EXPECT_THAT(Select(kRecords), ElementsAre("2041"));
}

} // namespace
} // namespace mv::test
