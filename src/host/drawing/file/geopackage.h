// GDAL's GeoPackage driver, with its failures as exceptions and nothing on standard error.
#pragma once

#include "host/drawing/file/storage.h"

#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mv::host {

// For each column that GDAL reads as its declared type, the field of the answer that holds the text of each cell
// that is stored as another kind, and is NULL for the others; -1 for the other columns. By the column's index.
using StoredCells = std::vector<int>;

// A column is given by its index, -1 when the table lacks it. A value reads as it is stored, whatever its column
// declares; what is absent, NULL or does not convert is nothing.
class Row {
public:
    explicit Row(OGRFeature& feature, const StoredCells* stored = nullptr) : feature_(feature), stored_(stored) {}

    RowId Id() const { return feature_.GetFID(); }
    const OGRGeometry* Geometry() const { return feature_.GetGeometryRef(); }
    // Good until the next column is read.
    std::string_view Text(int column) const;
    std::optional<double> Number(int column) const;

    // Exactly as it is stored: a double would take a large number for its neighbour.
    template <class Integer> std::optional<Integer> Whole(int column) const
    {
        const std::optional<std::int64_t> whole = WholeNumber(column);
        return whole && std::in_range<Integer>(*whole) ? std::optional(static_cast<Integer>(*whole))
                                                       : std::nullopt;
    }
    bool IsNull(int column) const { return !Has(column); }

private:
    bool Has(int column) const { return column >= 0 && feature_.IsFieldSetAndNotNull(column); }
    std::optional<std::int64_t> WholeNumber(int column) const;
    // Nothing when GDAL reads the cell well.
    std::optional<std::string_view> Mistyped(int column) const;

    OGRFeature& feature_;
    const StoredCells* stored_;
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
    // What was written counts only after this.
    void Commit();

    // Null when there is no such table.
    OGRLayer* Find(const char* table);
    OGRLayer& Create(const char* table, OGRwkbGeometryType geometry);
    // Adds the column, or widens one that could not hold such values.
    void RequireColumn(OGRLayer& table, const char* column, OGRFieldType type);

    // Each value as it is stored, whatever its column declares: of every column, or of those given by their index.
    // The others read as GDAL reads them.
    void ForEachRow(OGRLayer& table, const std::function<void(const Row&)>& visit);
    void ForEachRow(OGRLayer& table, std::span<const int> read, const std::function<void(const Row&)>& visit);

private:
    // While it lives, GDAL's first failure is kept here and its warnings are dropped.
    struct Listener {
        Listener();
        ~Listener();

        std::optional<std::string> failure;
    };

    void OpenToRead(const std::filesystem::path& path);
    using Answer = std::unique_ptr<OGRLayer, std::function<void(OGRLayer*)>>;
    Answer Ask(const std::string& sql);
    void Widen(OGRLayer& table, int column, OGRFieldType type);
    void Visit(OGRLayer& table, const Row& row, const std::function<void(const Row&)>& visit);

    Listener listener_;
    GDALDatasetUniquePtr dataset_;
};

// Throws when another program has changes for the file that it has not finished writing.
void RequireNoPendingChanges(const std::filesystem::path& path);

std::string QuotedName(std::string_view name);
std::string QuotedText(std::string_view text);

} // namespace mv::host
