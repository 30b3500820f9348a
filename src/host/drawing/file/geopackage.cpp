#include "host/drawing/file/geopackage.h"

#include "platform/failure.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numeric>

namespace mv::host {

namespace fs = std::filesystem;

namespace {

constexpr char kForeign[] = "Bu bir çizim dosyası değil.";
constexpr char kDamaged[] = "Dosya bozuk ya da eksik.";
constexpr char kUnwritten[] = "Dosyaya yazılamadı.";

// The first bytes of an SQLite file.
class Header {
public:
    explicit Header(const HeldFile& file) : bytes_(file.Head(kSize)) {}

    bool IsSqlite() const { return bytes_.size() == kSize && bytes_.starts_with("SQLite format 3"); }
    bool UsesWriteAheadLog() const { return Field(18, 1) == 2; }
    // 0 when the program that wrote it last did not keep the page count.
    std::uintmax_t FileSize() const
    {
        const std::uintmax_t pageSize = Field(16, 2) == 1 ? 65536 : Field(16, 2);
        return Field(24, 4) == Field(92, 4) ? pageSize * Field(28, 4) : 0;
    }

private:
    static constexpr std::size_t kSize = 100;

    std::uint32_t Field(std::size_t offset, std::size_t size) const
    {
        std::uint32_t value = 0;
        for (const char byte : std::string_view(bytes_).substr(offset, size))
            value = value << 8 | static_cast<unsigned char>(byte);
        return value;
    }

    std::string bytes_;
};

GDALDriver& Driver()
{
    static GDALDriver& driver = []() -> GDALDriver& {
        CPLSetConfigOption("GDAL_PAM_ENABLED", "NO");        // no side files
        CPLSetConfigOption("OGR_SQLITE_SYNCHRONOUS", "OFF"); // a draft is flushed once, when it is whole
        RegisterOGRGeoPackage();
        return *GetGDALDriverManager()->GetDriverByName("GPKG");
    }();
    return driver;
}

GDALDataset* OpenDataset(const fs::path& path, unsigned flags, const char* option = nullptr)
{
    const char* const drivers[] = {Driver().GetDescription(), nullptr};
    const char* const options[] = {"LIST_ALL_TABLES=YES", option, nullptr};
    return GDALDataset::Open(path.c_str(), GDAL_OF_VECTOR | flags, drivers, options);
}

bool IsNumeric(OGRFieldType type)
{
    return type == OFTInteger || type == OFTInteger64 || type == OFTReal;
}

// Whether GDAL would not read the cell as it is stored: a text or bytes in a column of numbers; a fraction in a
// column of whole numbers, which it would cut; a number beyond 32 bits in a column of them, of which it would keep
// the lower bits; and anything in a column of dates or bytes. The tests compare values rather than ask for their
// types, which costs SQLite a third as much on every row: only a text or bytes compare as at least the empty text,
// and only a whole number equals itself made whole.
std::string Misread(std::string_view cell, OGRFieldType type)
{
    switch (type) {
    case OFTReal:
        return fmt::format("{} >= ''", cell);
    case OFTInteger64:
        return fmt::format("{0} <> CAST({0} AS INTEGER)", cell);
    case OFTInteger:
        return fmt::format("{0} <> CAST({0} AS INTEGER) OR {0} NOT BETWEEN -2147483648 AND 2147483647", cell);
    default:
        return fmt::format("{} IS NOT NULL", cell);
    }
}

bool CanHold(const OGRFieldDefn& column, OGRFieldType values)
{
    const OGRFieldType type = column.GetType();
    if (type == OFTString)
        return true;
    return column.GetSubType() == OFSTNone && IsNumeric(values) &&
           (type == values || type == OFTReal || (type == OFTInteger64 && values == OFTInteger));
}

std::string Quoted(std::string_view text, char quote)
{
    std::string quoted(1, quote);
    for (const char c : text)
        quoted.append(c == quote ? 2 : 1, c);
    return quoted + quote;
}

std::string Trimmed(std::string_view text)
{
    std::string digits(text.substr(0, text.find_last_not_of(' ') + 1));
    digits.erase(0, digits.find_first_not_of(" +"));
    return digits;
}

template <class Number> std::optional<Number> Parsed(std::string_view digits)
{
    Number number{};
    const char* const end = digits.data() + digits.size();
    const auto [stop, failure] = std::from_chars(digits.data(), end, number);
    return failure == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

// From 2^53 on, a double stands for more than one whole number.
std::optional<std::int64_t> WholeOf(std::optional<double> number)
{
    constexpr double kFirstAmbiguous = 0x1p53;
    if (!number || std::trunc(*number) != *number || std::abs(*number) >= kFirstAmbiguous)
        return std::nullopt;
    return static_cast<std::int64_t>(*number);
}

} // namespace

std::optional<double> StoredNumber(std::string_view text)
{
    std::string digits = Trimmed(text);
    std::ranges::replace(digits, ',', '.');
    const std::optional<double> number = Parsed<double>(digits);
    return number && std::isfinite(*number) ? number : std::nullopt;
}

std::optional<std::int64_t> StoredWhole(std::string_view text)
{
    const std::string digits = Trimmed(text);
    if (const std::optional<std::int64_t> whole = Parsed<std::int64_t>(digits))
        return whole;
    return WholeOf(StoredNumber(digits));
}

std::optional<std::string_view> Row::Mistyped(int column) const
{
    const int field = stored_ && column >= 0 && column < std::ssize(*stored_) ? (*stored_)[column] : -1;
    if (field < 0 || !feature_.IsFieldSetAndNotNull(field))
        return std::nullopt;
    return feature_.GetFieldAsString(field);
}

std::string_view Row::Text(int column) const
{
    if (const std::optional<std::string_view> stored = Mistyped(column))
        return *stored;
    return Has(column) ? feature_.GetFieldAsString(column) : "";
}

std::optional<double> Row::Number(int column) const
{
    if (const std::optional<std::string_view> stored = Mistyped(column))
        return StoredNumber(*stored);
    if (!Has(column))
        return std::nullopt;
    if (!IsNumeric(feature_.GetFieldDefnRef(column)->GetType()))
        return StoredNumber(Text(column));
    const double number = feature_.GetFieldAsDouble(column);
    return std::isfinite(number) ? std::optional(number) : std::nullopt;
}

std::optional<std::int64_t> Row::WholeNumber(int column) const
{
    if (const std::optional<std::string_view> stored = Mistyped(column))
        return StoredWhole(*stored);
    if (!Has(column))
        return std::nullopt;
    switch (feature_.GetFieldDefnRef(column)->GetType()) {
    case OFTInteger:
    case OFTInteger64:
        return feature_.GetFieldAsInteger64(column);
    case OFTReal:
        return WholeOf(Number(column));
    default:
        return StoredWhole(Text(column));
    }
}

GeoPackage::Listener::Listener()
{
    const auto listen = [](CPLErr kind, CPLErrorNum, const char* message) {
        auto& first = static_cast<Listener*>(CPLGetErrorHandlerUserData())->failure;
        if (kind >= CE_Failure && !first)
            first = message;
    };
    CPLPushErrorHandlerEx(listen, this);
}

GeoPackage::Listener::~Listener()
{
    CPLPopErrorHandler();
}

GeoPackage::GeoPackage(const fs::path& path, Access access)
{
    if (access == Access::Read) {
        OpenToRead(path);
        return;
    }
    dataset_.reset(access == Access::Create ? Driver().Create(path.c_str(), 0, 0, 0, GDT_Unknown, nullptr)
                                            : OpenDataset(path, GDAL_OF_UPDATE));
    if (!dataset_)
        Verify(OGRERR_FAILURE);
    // GDAL gives out a new file whose tables it failed to make, such as on a full disk. What it found wanting in
    // an existing one, such as a system that it does not know, is no failure of the save.
    if (access == Access::Create)
        Verify();
    listener_.failure.reset();
    Verify(dataset_->StartTransaction());
}

void GeoPackage::OpenToRead(const fs::path& path)
{
    const HeldFile file(path);
    const Header header(file);
    if (!header.IsSqlite())
        throw Error(kForeign);
    RequireNoPendingChanges(path);
    if (file.Size() < header.FileSize())
        throw Error(kDamaged);

    // Reading a file that uses a write-ahead log would create that log. The option against it makes a URI of the
    // path, and would take a "%" in the file's own name for an escape.
    dataset_.reset(header.UsesWriteAheadLog() ? OpenDataset(file.Alias(), GDAL_OF_READONLY, "IMMUTABLE=YES")
                                              : OpenDataset(path, GDAL_OF_READONLY));
    if (!dataset_)
        throw Error("Dosya bozuk ya da bir çizim dosyası değil.");
    listener_.failure.reset();

    // Damaged pages can hide rows without any error. Findings about single values lack the stars, and do no harm.
    if (Execute("SELECT * FROM pragma_quick_check LIMIT 1").starts_with("***"))
        throw Error(kDamaged);
}

// GDAL reads a cell as its column declares, and so a name in a column of numbers as 0. The answer to a query of
// the table's own columns in their order, and of the storage of the others, has the same fields first.
void GeoPackage::ForEachRow(OGRLayer& table, const std::function<void(const Row&)>& visit)
{
    std::vector<int> every(table.GetLayerDefn()->GetFieldCount());
    std::iota(every.begin(), every.end(), 0);
    ForEachRow(table, every, visit);
}

void GeoPackage::ForEachRow(OGRLayer& table, std::span<const int> read,
                            const std::function<void(const Row&)>& visit)
{
    const OGRFeatureDefn& columns = *table.GetLayerDefn();
    std::string own = QuotedName(table.GetFIDColumn());
    if (table.GetGeomType() != wkbNone)
        own += ", " + QuotedName(table.GetGeometryColumn());
    std::string storage;
    StoredCells stored(columns.GetFieldCount(), -1);
    int storing = 0;
    for (int column = 0; column < columns.GetFieldCount(); ++column) {
        const std::string name = QuotedName(columns.GetFieldDefn(column)->GetNameRef());
        own += ", " + name;
        if (const OGRFieldType type = columns.GetFieldDefn(column)->GetType();
            type != OFTString && std::ranges::find(read, column) != read.end()) {
            storage += fmt::format(", CASE WHEN {} THEN CAST({} AS TEXT) END", Misread(name, type), name);
            stored[column] = columns.GetFieldCount() + storing++;
        }
    }
    // A table that is not a GeoPackage's own may lack a column that names its rows.
    if (std::string_view(table.GetFIDColumn()).empty())
        storing = 0;
    const Answer answer = storing == 0
                              ? Answer()
                              : Ask(fmt::format("SELECT {}{} FROM {}", own, storage, QuotedName(table.GetName())));
    const auto same = [&](const OGRFeatureDefn& fields) {
        if (fields.GetFieldCount() != columns.GetFieldCount() + storing)
            return false;
        for (int column = 0; column < columns.GetFieldCount(); ++column)
            if (std::string_view(fields.GetFieldDefn(column)->GetNameRef()) !=
                columns.GetFieldDefn(column)->GetNameRef())
                return false;
        return true;
    };
    if (answer && same(*answer->GetLayerDefn())) {
        for (const auto& feature : *answer)
            Visit(table, Row(*feature, &stored), visit);
    } else {
        for (const auto& feature : table)
            Visit(table, Row(*feature), visit);
    }
    Verify();
}

// GDAL tells of a cell that it could not read, such as a damaged geometry, as it reads the row.
void GeoPackage::Visit(OGRLayer& table, const Row& row, const std::function<void(const Row&)>& visit)
{
    if (listener_.failure) {
        const std::string cause = platform::FailureCause(*listener_.failure, kDamaged);
        if (std::string_view(table.GetName()) == "objects")
            throw Error(fmt::format("{} numaralı kayıt okunamadı: {}", row.Id(), cause));
        throw Error(
            fmt::format("\"{}\" tablosunun {} numaralı kaydı okunamadı: {}", table.GetName(), row.Id(), cause));
    }
    visit(row);
}

void GeoPackage::Verify() const
{
    if (!listener_.failure)
        return;
    const bool reading = dataset_ && dataset_->GetAccess() == GA_ReadOnly;
    throw Error(platform::FailureCause(*listener_.failure, reading ? kDamaged : kUnwritten));
}

void GeoPackage::Verify(OGRErr result) const
{
    Verify();
    if (result != OGRERR_NONE)
        throw Error(kUnwritten);
}

std::string GeoPackage::Execute(const std::string& sql)
{
    const Answer rows = Ask(sql);
    const OGRFeatureUniquePtr first(rows ? rows->GetNextFeature() : nullptr);
    Verify();
    return first && first->GetFieldCount() > 0 ? std::string(Row(*first).Text(0)) : std::string();
}

GeoPackage::Answer GeoPackage::Ask(const std::string& sql)
{
    Answer rows(dataset_->ExecuteSQL(sql.c_str(), nullptr, nullptr),
                [this](OGRLayer* answer) { dataset_->ReleaseResultSet(answer); });
    Verify();
    return rows;
}

void GeoPackage::Commit()
{
    Verify(dataset_->CommitTransaction());
    dataset_.reset();
    Verify();
}

OGRLayer* GeoPackage::Find(const char* table)
{
    OGRLayer* const found = dataset_->GetLayerByName(table);
    // A coordinate system that GDAL does not know is no failure here: it is only passed on.
    if (found && !listener_.failure) {
        found->GetLayerDefn();
        listener_.failure.reset();
    }
    Verify();
    return found;
}

OGRLayer& GeoPackage::Create(const char* table, OGRwkbGeometryType geometry)
{
    CPLStringList options;
    options.SetNameValue("SPATIAL_INDEX", "NO");
    OGRLayer* const created = dataset_->CreateLayer(table, nullptr, geometry, options.List());
    Verify(created ? OGRERR_NONE : OGRERR_FAILURE);
    return *created;
}

void GeoPackage::RequireColumn(OGRLayer& table, const char* column, OGRFieldType type)
{
    const int index = table.GetLayerDefn()->GetFieldIndex(column);
    if (index < 0) {
        OGRFieldDefn definition(column, type);
        Verify(table.CreateField(&definition));
    } else if (const OGRFieldDefn& present = *table.GetLayerDefn()->GetFieldDefn(index); !CanHold(present, type)) {
        Widen(table, index, IsNumeric(present.GetType()) && IsNumeric(type) ? OFTReal : OFTString);
    }
}

void GeoPackage::Widen(OGRLayer& table, int column, OGRFieldType type)
{
    const OGRFieldDefn before(table.GetLayerDefn()->GetFieldDefn(column));
    OGRFieldDefn wider(before.GetNameRef(), type);
    Verify(table.AlterFieldDefn(column, &wider, ALTER_TYPE_FLAG));
    // Whole numbers become the texts that they were read as: 5, not 5.0.
    if (before.GetType() == OFTReal && type == OFTString)
        Execute(fmt::format("UPDATE {0} SET {1} = substr({1}, 1, length({1}) - 2) WHERE {1} GLOB '*.0'",
                            QuotedName(table.GetName()), QuotedName(before.GetNameRef())));
}

// What cannot be seen here is told by the step that needs it.
void RequireNoPendingChanges(const fs::path& path)
{
    std::error_code unseen;
    const fs::path file = fs::weakly_canonical(path, unseen);
    for (const char* suffix : {"-wal", "-journal"}) {
        std::error_code missing;
        if (!unseen && fs::file_size(file.native() + suffix, missing) > 0 && !missing)
            throw Error("Dosyada başka bir programın bitirmediği değişiklikler var.");
    }
}

std::string QuotedName(std::string_view name)
{
    return Quoted(name, '"');
}

std::string QuotedText(std::string_view text)
{
    return Quoted(text, '\'');
}

} // namespace mv::host
