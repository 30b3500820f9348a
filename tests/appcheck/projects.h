// Small application projects whose totals are worked out by hand.
#pragma once

#include "samples/drawing_file.h"
#include "samples/project_database.h"
#include "tests/support/host_run.h"

namespace mv::test {

struct Project {
    samples::DrawingFile drawing;
    samples::ProjectDatabase database;

    // A square of 10 m, `east` metres along a row, on the layer that goes with its type.
    samples::Feature& Add(const samples::ParcelRow& row, double east = 0);
    // Across the row.
    void AddBoundary(const std::string& layer, double east, double width);
    void SetMetadata(const std::string& elements);

    // As "Uyg.MVZ" and "Uyg.MDB" in the sandbox. Gives the drawing's path.
    std::string Write() const;
};

// Of the row's depth, `east` metres along it.
samples::Polygon Strip(double east, double width);

Project Zoning();
Project Consolidation();
Project Expropriation();

// The totals of Zoning, with a decimal point.
extern const char kZoningTotals[];
void WriteReceived(const std::string& xml);

// The steps that open the written project in command 1, 2 or 3.
std::string Start(int command);
// Plays the script in another drawing, in which the same numbers are other layers.
HostRun Check(const std::string& script);

// On the written project's database. The cells of a row are joined by "|".
void Execute(const std::string& sql);
Lines Select(const std::string& sql);

} // namespace mv::test
