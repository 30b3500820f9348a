// Project databases, and what the mdbtools programs print for a genuine Jet file.
#include "tests/fuzz/readers.h"

#include "host/drawing/drawing.h"
#include "host/services/host.h"
#include "mvcontrol/appcheck/checks/imar_check.h"
#include "mvcontrol/appcheck/checks/kamu_check.h"
#include "mvcontrol/appcheck/checks/project_tables.h"
#include "mvcontrol/appcheck/checks/toplu_check.h"
#include "mvcontrol/frame/host_access.h"
#include "mvcontrol/projectdb/owner_service.h"
#include "platform/database/engine.h"
#include "platform/database/jet_copy.h"
#include "platform/database/sql_text.h"
#include "platform/paths.h"
#include "tests/support/recording_user.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <fmt/format.h>

namespace mv::test {

namespace {

constexpr double kEast = 485'000;
constexpr double kNorth = 4'420'000;

// While it lives, every message box is acknowledged as soon as it shows.
class AcknowledgedMessages : public QObject {
public:
    AcknowledgedMessages() { qApp->installEventFilter(this); }

private:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (auto* const box = event->type() == QEvent::Show ? qobject_cast<QMessageBox*>(receiver) : nullptr)
            QTimer::singleShot(0, box, &QDialog::accept);
        return false;
    }
};

// The host in this process, bound to the module's frame. It is never destroyed, as the module may hold on to it
// to the end; what its user has seen is forgotten for each input.
void BindHostOnce()
{
    static RecordingUser* const user = new RecordingUser;
    static host::Host* const host = new host::Host(*user);
    *user = RecordingUser();
    if (!HasHost()) {
        BindHost(host->HostProc());
        FetchRolvexUtils();
    }
}

host::Object Parcel(const char* name, double east, std::int64_t link)
{
    host::Object parcel{.type = ObjectKind::Polyline,
                        .name = name,
                        .code = kParcelCode,
                        .flags = kClosedFlag,
                        .deedArea = 100,
                        .link = link};
    parcel.SetShape(std::make_shared<const Shape>(
        Shape{{{kNorth, east, 0}, {kNorth, east + 10, 0}, {kNorth + 10, east + 10, 0}, {kNorth + 10, east, 0}}}));
    return parcel;
}

// Two old parcels became two new ones within the application's boundary.
void WriteApplicationDrawing(const std::string& path)
{
    host::Drawing drawing = host::Drawing::Create(path);
    host::Object boundary = Parcel("", kEast - 5, 0);
    boundary.layer = static_cast<std::uint8_t>(drawing.RequireLayer("UYG_SINIR"));
    drawing.Add(boundary);
    for (const auto& [layer, names, firstLink] : {std::tuple{"PASIF_PARSEL", std::array{"201/1", "201/2"}, 1},
                                                  std::tuple{"PARSEL", std::array{"5001/1", "5001/2"}, 2}})
        for (int i = 0; i < 2; ++i) {
            host::Object parcel = Parcel(names[i], kEast + 10 * i, firstLink + 2 * i);
            parcel.layer = static_cast<std::uint8_t>(drawing.RequireLayer(layer));
            drawing.Add(parcel);
        }
    drawing.Save();
}

// Mostly small whole numbers, which are what most columns hold.
platform::Value TakeValue(std::string_view& bytes)
{
    switch (Take<std::uint8_t>(bytes) % 8) {
    case 0:
        return platform::Null();
    case 1:
        return std::int64_t{Take<std::int64_t>(bytes)};
    case 2:
        return Take<double>(bytes);
    case 3:
        return TakeText(bytes).Utf8();
    case 4:
        return platform::Blob(Take<std::uint8_t>(bytes) % 9, std::byte{0xFF});
    default:
        return std::int64_t{Take<std::int8_t>(bytes)};
    }
}

// Untyped columns, so that each value is stored as it comes.
constexpr std::pair<const char*, const char*> kTables[] = {
    {"PARSEL", "ADAPARSEL, PARSELTIP, TAPUYUZOLCUMU, ALAN, DGIRMEYEN, ISTIMLAK, ESKIDOP, DOPAL, OKA, ENDEKS"},
    {"MALIK", "ADAPARSEL, HISSEN, HISSED, NEREDEN, BAGIS, MALIKTIP, TCKIMLIK, VERGINO, ADI, DOGTARIHI"},
    {"LOOKUP_MALIK_TIP", "ID, ACIKLAMA"},
    {"TESCIL", "ISLEMID, TICK, TUR, ACIKLAMA, ADAPARSEL, NOTLAR, EK"}};

// Rows of whatever values, for the parcels of the drawing and for others.
void WriteRows(std::string_view bytes, const std::string& path)
{
    platform::WriteFile(path, "");
    platform::Engine database(path);
    constexpr const char* kKeys[] = {"201/1", "201/2", "5001/1", "5001/2"};
    for (const auto& [table, columns] : kTables) {
        const std::size_t count = std::ranges::count(std::string_view(columns), ',') + 1;
        database.Run(
            fmt::format("CREATE TABLE {} (OBJECTID INTEGER PRIMARY KEY AUTOINCREMENT, {})", table, columns));
        const std::string insert = fmt::format("INSERT INTO {} ({}) VALUES ({})", table, columns,
                                               fmt::join(std::vector(count, '?'), ","));
        for (int rows = Take<std::uint8_t>(bytes) % 6; rows > 0; --rows) {
            platform::Values row;
            const auto key = Take<std::uint8_t>(bytes);
            row.push_back(key < 4 * 60 ? platform::Value(kKeys[key % 4]) : TakeValue(bytes));
            while (row.size() < count)
                row.push_back(TakeValue(bytes));
            database.Run(insert, row);
        }
    }
}

} // namespace

// The bytes are the database of a small application project, on which each command reads what it reads: an SQLite
// file as it is, or else the rows of one.
void ReadProjectDatabase(std::string_view bytes, const std::string& file)
{
    const AcknowledgedMessages acknowledged;
    BindHostOnce();
    const std::string project = file + ".MVZ";
    if (!platform::FileExists(project))
        WriteApplicationDrawing(project);
    const ShortText mdb = ShortPath(file + ".MDB");
    if (bytes.starts_with("SQLite format 3"))
        platform::WriteFile(mdb.Utf8(), bytes);
    else
        WriteRows(bytes, mdb.Utf8());

    const auto owners = MakeRef<TMorvatMalikUtils>(ShortPath(project));
    MayRefuse([&] { owners->CheckSharesOrThrow({}); });
    owners->GetOwnersOfParcel("201/1", 100);

    TdmMap dmMap;
    MayRefuse([&] {
        const TImarControlValues zoning(ShortPath(project), dmMap);
        Registrar registrar = zoning.NewRegistrar();
        zoning.Register(registrar, true);
    });
    MayRefuse([&] { TTopluControlValues{ShortPath(project)}; });
    MayRefuse([&] { TKamuControlValues{ShortPath(project)}; });
    ProjectTables(dmMap, mdb).ShowParcel("201/2", false);
}

// The bytes are what the programs print, each followed by a NUL: the schema, the count of rows that each table
// has, and the rows of each table in turn.
void ReadJetOutput(std::string_view bytes, const std::string& file)
{
    std::vector<std::string> printed;
    while (!bytes.empty()) {
        printed.emplace_back(bytes.substr(0, bytes.find('\0')));
        bytes.remove_prefix(std::min(bytes.size(), printed.back().size() + 1));
    }
    printed.resize(std::max<std::size_t>(printed.size(), 2));
    std::size_t exports = 0;
    platform::JetFile jet(file, [&](const std::string& program, const std::vector<std::string>&) {
        if (program == "mdb-export")
            return 2 + exports < printed.size() ? printed[2 + exports++] : std::string();
        return printed[program == "mdb-schema" ? 0 : 1];
    });

    platform::Engine engine;
    platform::JetCopy copy(std::move(jet), engine);
    for (const std::string_view word : platform::Tokenize(printed[0]))
        MayRefuse([&] { copy.FillTablesOf(word); });
}

} // namespace mv::test
