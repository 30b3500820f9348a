// GDAL's GeoPackage driver, with its failures as exceptions and nothing on standard error.
#pragma once

#include "host/drawing/file/storage.h"

#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace mv::host {

// The cells of a table that hold a value of another kind than their column declares, as they are stored: by
// column index and row.
using MistypedCells = std::unordered_map<int, std::unordered_map<RowId, std::string>>;

// A column is given by its index, -1 when the table lacks it. A value reads as it is stored, whatever its column
// declares; what is absent, NULL or does not convert is nothing.
class Row {
public:
    explicit Row(OGRFeature& feature, const MistypedCells* mistyped = nullptr)
        : feature_(feature), mistyped_(mistyped)
    {}

    RowId Id() const { return feature_.GetFID(); }
    const OGRGeometry* Geometry() const { return feature_.GetGeometryRef(); }
    // Good until the next column is read.
    std::string_view Text(int column) const;
    std::optional<double> Number(int column) const;

    template <class Integer> std::optional<Integer> Whole(int column) const
    {
        const auto number = Number(column);
        if (!number || std::trunc(*number) != *number || std::abs(*number) > kLargestWhole)
            return std::nullopt;
        const auto whole = static_cast<std::int64_t>(*number);
        return std::in_range<Integer>(whole) ? std::optional(static_cast<Integer>(whole)) : std::nullopt;
    }

private:
    static constexpr double kLargestWhole = 0x1p53;

    bool Has(int column) const { return column >= 0 && feature_.IsFieldSetAndNotNull(column); }
    // Null when GDAL reads the cell well.
    const std::string* Mistyped(int column) const;

    OGRFeature& feature_;
    const MistypedCells* mistyped_;
};

class GeoPackage {
public:
    enum class Access { Read, Update, Create };

    GeoPackage(const std::filesystem::path& path, Access access);
    GeoPackage(const GeoPackage&) = delete;
    GeoPackage& operator=(const GeoPackage&) = delete;

    // Throws when GDAL has met a failure.
    void Verify() const;
    void Verify(OGRErr result) const;
    // The first cell of the answer, if there is one.
    std::string Execute(const std::string& sql);
    void ForEachAnswer(const std::string& sql, const std::function<void(const Row&)>& visit);
    // What was written counts only after this.
    void Commit();

    // Null when there is no such table.
    OGRLayer* Find(const char* table);
    OGRLayer& Create(const char* table, OGRwkbGeometryType geometry);
    // Adds the column, or widens one that could not hold such values.
    void RequireColumn(OGRLayer& table, const char* column, OGRFieldType type);

    template <class Visit> void ForEachRow(OGRLayer& table, Visit visit)
    {
        const MistypedCells mistyped = MistypedCellsOf(table);
        for (const auto& feature : table)
            visit(Row(*feature, &mistyped));
        Verify();
    }

private:
    // While it lives, GDAL's first failure is kept here and its warnings are dropped.
    struct Listener {
        Listener();
        ~Listener();

        std::optional<std::string> failure;
    };

    void OpenToRead(const std::filesystem::path& path);
    // GDAL reads every cell as its column declares, and so a text in a column of numbers as 0.
    MistypedCells MistypedCellsOf(OGRLayer& table);
    void Widen(OGRLayer& table, int column, OGRFieldType type);

    Listener listener_;
    GDALDatasetUniquePtr dataset_;
};

// Throws when another program has changes for the file that it has not finished writing.
void RequireNoPendingChanges(const std::filesystem::path& path);

std::string QuotedName(std::string_view name);
std::string QuotedText(std::string_view text);

} // namespace mv::host
