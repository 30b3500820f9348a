/*
 * Builds small projects in memory, writes them to the sandbox as a drawing and a database, and
 * plays host scripts on them. A parcel goes into both halves at once, and the tests then alter one
 * half to make the two disagree. Write has to come before Execute, Select or a script from Start,
 * because these find the project by its fixed file names. Check opens a different drawing and
 * leaves it to the script to name the project.
 */
#include "projects.h"

#include "platform/database/dataset.h"
#include "platform/paths.h"
#include "tests/support/module_test.h"

namespace mv::test {

// The object is numbered after its row is stored, so the first parcel gets 1. Type 1 goes on
// PARSEL and any other on PASIF_PARSEL. Use the returned reference at once, since the next object
// added may move it.
samples::Feature& Project::Add(const samples::ParcelRow& row, double east)
{
    database.parcels.push_back(row);
    drawing.objects.push_back({row.PARSELTIP == 1 ? "PARSEL" : "PASIF_PARSEL",
                               samples::Rectangle(kEast + east, kNorth, 10, 10), row.ADAPARSEL, "PARSEL",
                               row.TAPUYUZOLCUMU, std::ssize(database.parcels)});
    return drawing.objects.back();
}

samples::Polygon Strip(double east, double width)
{
    return samples::Rectangle(kEast + east, kNorth, width, 10);
}

// The rectangle reaches 5 m beyond the row on both sides, so whether a parcel is inside depends on
// east and width alone.
void Project::AddBoundary(const std::string& layer, double east, double width)
{
    drawing.objects.push_back({layer, samples::Rectangle(kEast + east, kNorth - 5, width, 20)});
}

// This replaces all items of the drawing, so a second call discards the elements of the first.
void Project::SetMetadata(const std::string& elements)
{
    drawing.items = {{"P_MAP_PROJ", "<RolvexManager><_Metadata>" + elements + "</_Metadata></RolvexManager>"}};
}

std::string Project::Write() const
{
    drawing.Write(InSandbox("Uyg.MVZ"));
    database.Write(InSandbox("Uyg.MDB"));
    return InSandbox("Uyg.MVZ");
}

// Entering: (1000 - 100) / 0.9 - 50 - 50 = 900 of 101/1 and 2100 of 101/3; 500 of 101/2 without deduction.
// Dopo = 1 - (2500 - 500) / 3000, and two thirds of 3000 - 500 are allocated.
Project Zoning()
{
    Project project;
    project.SetMetadata("<_ISLEM_ID>41</_ISLEM_ID>");
    project.Add({"101/1", 2, 1000, 100, 50, 0.1});
    // The owner row below writes this number as 101/2A, so the origin is found only if the case of
    // the letter is ignored.
    project.Add({.ADAPARSEL = "101/2a", .PARSELTIP = 2, .TAPUYUZOLCUMU = 500, .DOPAL = 0});
    project.Add({"101/3", 3, 2100});
    project.Add({"101/4", 3, 7777}); // nobody's origin
    project.Add({"201/1", 1, 1900});
    project.Add({.ADAPARSEL = "201/2", .TAPUYUZOLCUMU = 600, .OKA = 1});
    project.Add({"201/3", 1, 9999}); // without origins
    // This and the next two parcels keep valid rows but are spoiled in the drawing, by code, by
    // layer and by a point for a geometry.
    project.Add({"201/4", 1, 9999}).code = "YOL";
    project.Add({"201/5", 1, 9999}).layer = "ADA";
    project.Add({"201/6", 1, 9999}).geometry = samples::Position{kEast, kNorth};
    project.database.owners = {
        {.ADAPARSEL = "101/1", .BAGIS = 20},         {.ADAPARSEL = "101/1", .BAGIS = 30},
        {.ADAPARSEL = "201/1", .NEREDEN = "101/1"},  {.ADAPARSEL = "201/1", .NEREDEN = "101/3"},
        {.ADAPARSEL = "201/2", .NEREDEN = "101/2A"}, {.ADAPARSEL = "201/3"}};
    // If one of the three were counted, 101/4 would enter with its 7777 and upset the totals.
    for (const char* noParcel : {"201/4", "201/5", "201/6"})
        project.database.owners.push_back({.ADAPARSEL = noParcel, .NEREDEN = "101/4"});
    return project;
}

// The old parcels give 1000 + 500 + 2100 = 3600 and the new ones 1900 + 600 = 2500. Oko is 600 /
// 3000.
const char kZoningTotals[] =
    "<ImarUygulamaKontrol><TopKadParselAlan>3600</TopKadParselAlan><TopImarParselAlan>2500</TopImarParselAlan>"
    "<TopOka>600</TopOka><TopDuzGiren>3000</TopDuzGiren><TopDuzGirenDopalma>500</TopDuzGirenDopalma>"
    "<TopDuzGirmeyen>100</TopDuzGirmeyen><TopIstimlak>50</TopIstimlak><TopBagis>50</TopBagis>"
    "<TopTahsis>1666.666667</TopTahsis><TopKamuyaAyrilan>1833.333333</TopKamuyaAyrilan>"
    "<Oko>0.2</Oko><Dopo>0.333333333</Dopo></ImarUygulamaKontrol>";

// Old: 2 × (1000 - 100 - 50) with deduction and 300 without. New: 1.5 × 1200.
Project Consolidation()
{
    // A hundred keys that match no parcel come first, so the two that matter stand at the end of a
    // list of some 700 characters.
    std::string keys;
    for (int other = 0; other < 100; ++other)
        keys += "900/" + std::to_string(other) + "+";

    Project project;
    project.SetMetadata("<_ISLEM_ID>42</_ISLEM_ID><_PARSEL>" + keys + "101/1+101/2</_PARSEL>");
    project.Add({"101/1", 2, 1000, 100, 50, 0, 1, 0, 2});
    project.Add({.ADAPARSEL = "101/2", .PARSELTIP = 2, .TAPUYUZOLCUMU = 300, .DOPAL = 0});
    project.Add({"101/3", 2, 7777}); // not listed
    project.Add({.ADAPARSEL = "201/1", .TAPUYUZOLCUMU = 1200, .ENDEKS = 1.5});
    project.Add({"201/2", 1, 9999}, 10); // partly outside
    project.Add({"201/3", 1, 9999}, 20);
    // This boundary spans -5 to 15: it holds 201/1, cuts 201/2 and leaves out 201/3. The wider one
    // holds all three, and the areas of 9999 would show at once in a total.
    project.AddBoundary("uyg_sinir", -5, 20);
    project.AddBoundary("uyg_sinir", -5, 100);
    return project;
}

Project Expropriation()
{
    Project project;
    // The boundary spans 5 to 25, so it cuts 101/5 and 101/7, encloses 101/6 and does not reach
    // 101/8.
    project.AddBoundary("UYG_SINIR", 5, 20);
    project.Add({"101/5", 2, 1000});
    project.Add({"101/5/A", 1, 400});
    project.Add({"101/5/B", 1, 600});
    project.Add({"101/6", 2, 7777}, 10); // wholly inside
    // The drawing says 800 and the row 7777, which tells the two sources of the area apart.
    project.Add({"101/7", 2, 7777}, 20).deedArea = 800;
    project.Add({"101/7/A", 1, 787.5}, 20);
    project.Add({"101/8", 2, 7777}, 30); // outside
    return project;
}

void WriteReceived(const std::string& xml)
{
    platform::WriteFile(InSandbox("METAVERI_Uyg.xml"), xml);
}

void Execute(const std::string& sql)
{
    platform::Connection(platform::ConnectionStringOf(InSandbox("Uyg.MDB"))).Execute(sql);
}

// The list is sized by the record count, so a query without results gives an empty list.
Lines Select(const std::string& sql)
{
    platform::Connection connection(platform::ConnectionStringOf(InSandbox("Uyg.MDB")));
    platform::Dataset rows(connection);
    rows.Open(sql);
    Lines lines(rows.RecordCount());
    for (std::size_t row = 0; row < lines.size(); ++row)
        for (std::size_t column = 0; column < rows.FieldDefs().size(); ++column)
            lines[row] += (column > 0 ? "|" : "") + platform::TextOf(rows.ValueAt(row, column));
    return lines;
}

std::string Start(int command)
{
    return "command " + std::to_string(command) + "\nset edAfterPrj \"" + InSandbox("Uyg.MVZ") +
           "\"\nclick Tamam\n";
}

HostRun Check(const std::string& script)
{
    // PARSEL comes first here, so a layer number looked up in the open drawing instead of the
    // project would pick the wrong objects.
    samples::DrawingFile{.layers = {{"PARSEL"}, {"UYG_SINIR"}, {"PASIF_PARSEL"}}}.Write(InSandbox("Other.MVZ"));
    return Play(InSandbox("Other.MVZ"), script);
}

} // namespace mv::test
