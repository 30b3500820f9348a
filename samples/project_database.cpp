/*
 * Creates the database file and fills it inside one transaction: first the tables, then the parcel
 * rows, then the owner rows. Three tables have their columns spelled out; the others share a
 * two-column form, and one of them gets two rows. An exception from a statement leaves Write
 * before Commit.
 */
#include "samples/project_database.h"

#include "platform/database/transaction.h"

#include <fmt/core.h>

#include <filesystem>
#include <sstream>

namespace mv::samples {

namespace {

// OBJECTID and MALIKID are counters, which the inserts leave out so that the database numbers the
// rows itself. ADAPARSEL holds 20 characters in PARSEL but 10 in MALIK, so 10 is the limit for a
// parcel that has owners.
constexpr const char* kMainTables[] = {
    "CREATE TABLE PARSEL (OBJECTID COUNTER NOT NULL, ADAPARSEL VARCHAR(20), PARSELTIP LONG, TAPUYUZOLCUMU DOUBLE, "
    "ALAN DOUBLE, DGIRMEYEN DOUBLE, ISTIMLAK DOUBLE, ESKIDOP DOUBLE, DOPAL LONG, OKA LONG, ENDEKS DOUBLE, "
    "MAHALLEREF LONG, ORGID LONG, PARSELREF LONG, PARSELDURUM VARCHAR(20), PRIMARY KEY (OBJECTID))",

    "CREATE TABLE MALIK (MALIKID COUNTER NOT NULL, ADAPARSEL VARCHAR(10), ADI VARCHAR(20), SOYADI VARCHAR(20), "
    "BABAADI VARCHAR(20), CINSIYETI VARCHAR(10), HISSEN LONG, HISSED LONG, TCKIMLIK VARCHAR(20), "
    "VERGIDR VARCHAR(20), VERGINO VARCHAR(20), DOGYERI VARCHAR(20), DOGTARIHI DATE, ACIKLAMA VARCHAR(100), "
    "OBJECTID LONG, ORGID LONG, MALIKTIP LONG, HISSETIP LONG, KIMDEN LONG, ISTIRAKID LONG, BAGIS DOUBLE, "
    "NEREDEN VARCHAR(50), PRIMARY KEY (MALIKID))",

    "CREATE TABLE TESCIL (ID COUNTER NOT NULL, ISLEMID LONG, TICK LONG, TUR LONG, ACIKLAMA VARCHAR(255), "
    "ADAPARSEL VARCHAR(255), NOTLAR VARCHAR(255), EK VARCHAR(255), PRIMARY KEY (ID))"};

// The pieces are joined into one string and split at spaces, so each piece but the last must end
// in a space or two names run together.
constexpr char kOtherTables[] =
    "YAPI IRTIFAK YKN MVPARINFO PARSELCINS ADA MAHALLE PKN SINIRLAR SERH_BEYAN LOOKUP_PARSEL_TIPI "
    "LOOKUP_PARSEL_NITELIK LOOKUP_PARSEL_DURUMU LOOKUP_ITIRAZ_NEDENI LOOKUP_ITIRAZ_DURUMU LOOKUP_YAKIT_TURU "
    "LOOKUP_ISINMA LOOKUP_IRTIFAK_TIPI LOOKUP_YKN_NITELIK LOOKUP_TESIS_DURUMU LOOKUP_URETEN_KURUM LOOKUP_YKN_TIP "
    "LOOKUP_YKN_DERECESI LOOKUP_ZEMIN_DURUMU LOOKUP_OLCU_YONTEMI LOOKUP_MALIK_TIP LOOKUP_TASINMAZCINS "
    "LOOKUP_TASINMAZANACINS LOOKUP_TASINMAZNITELIK LOOKUP_TASINMAZALTNITELIK LOOKUP_TASINMAZMALZEME "
    "LOOKUP_TASINMAZMULKIYET LOOKUP_URETIM_YONTEMI";

void CreateTables(platform::Connection& database)
{
    for (const char* statement : kMainTables)
        database.Execute(statement);
    std::istringstream names(kOtherTables);
    for (std::string name; names >> name;)
        database.Execute(fmt::format("CREATE TABLE {} (ID LONG, ACIKLAMA VARCHAR(50))", name));
    // Has to follow the loop, which makes this table. Type 1 is the one that Write gives to each
    // owner.
    database.Execute("INSERT INTO LOOKUP_MALIK_TIP VALUES (1, 'Gerçek kişi'), (2, 'Tüzel kişi')");
}

} // namespace

void ProjectDatabase::Write(const std::string& path) const
{
    // absolute() gives a bare file name a parent folder; without it the parent path would be
    // empty.
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    platform::Connection database(platform::ConnectionStringOf(path));
    platform::CreateDatabaseFile(database.ConnectionString());

    platform::Transaction transaction(database);
    CreateTables(database);
    // Inserted in vector order, since the links in the drawing are row numbers. The values match
    // the question marks by position.
    for (const ParcelRow& row : parcels)
        database.Execute("INSERT INTO PARSEL (ADAPARSEL, PARSELTIP, TAPUYUZOLCUMU, DGIRMEYEN, ISTIMLAK, ESKIDOP, "
                         "DOPAL, OKA, ENDEKS) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                         {row.ADAPARSEL, row.PARSELTIP, row.TAPUYUZOLCUMU, row.DGIRMEYEN, row.ISTIMLAK,
                          row.ESKIDOP, row.DOPAL, row.OKA, row.ENDEKS});
    for (const OwnerRow& row : owners)
        database.Execute("INSERT INTO MALIK (ADAPARSEL, HISSEN, HISSED, ADI, SOYADI, NEREDEN, BAGIS, MALIKTIP) "
                         "VALUES (?, ?, ?, ?, ?, ?, ?, 1)",
                         {row.ADAPARSEL, row.HISSEN, row.HISSED, row.ADI, row.SOYADI, row.NEREDEN, row.BAGIS});
    transaction.Commit();
}

} // namespace mv::samples
