// Writes a project database with all its tables, and with the columns of PARSEL and MALIK that the checks read.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace mv::samples {

// Rows get their OBJECTID from 1, in order.
struct ParcelRow {
    std::string ADAPARSEL;
    std::int64_t PARSELTIP = 1;
    double TAPUYUZOLCUMU = 0;
    double DGIRMEYEN = 0;
    double ISTIMLAK = 0;
    double ESKIDOP = 0;
    std::int64_t DOPAL = 1;
    std::int64_t OKA = 0;
    double ENDEKS = 1;
};

struct OwnerRow {
    std::string ADAPARSEL;
    std::int64_t HISSEN = 1;
    std::int64_t HISSED = 1;
    std::string ADI;
    std::string SOYADI;
    std::string NEREDEN;
    double BAGIS = 0;
};

struct ProjectDatabase {
    std::vector<ParcelRow> parcels;
    std::vector<OwnerRow> owners;

    // Replaces the file. Like many a real one, it has no index on ADAPARSEL.
    void Write(const std::string& path) const;
};

} // namespace mv::samples
