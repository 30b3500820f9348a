/*
 * Opens a dataset, reads its rows and moves among them. Open sets up the query and its arguments
 * but reads no rows; Rows runs the query on first need, and ValueAt fetches the values in blocks.
 * The dataset is open while its weak reference to the connection's session is alive. Moves go
 * through CheckBrowseMode first, which settles a pending edit.
 */
#include "platform/database/dataset.h"

#include "platform/database/query.h"
#include "sdk/short_string.h"

#include <fmt/core.h>

namespace mv::platform {

namespace {

constexpr std::size_t kRowsPerFetch = 128;

// The arguments follow the order of `names`, not that in which the caller gave them. A parameter
// that no name asks for is ignored, and of two with the same name the first holds.
Values InOrder(const std::vector<std::string>& names, const Dataset::Parameters& parameters)
{
    Values arguments;
    for (const std::string& name : names) {
        const auto given =
            std::ranges::find_if(parameters, [&](const auto& p) { return SameAsciiText(p.first, name); });
        if (given == parameters.end())
            throw Error(fmt::format("Parametreye değer verilmemiş: {}", name));
        arguments.push_back(given->second);
    }
    return arguments;
}

} // namespace

const FieldDef& Field::Def() const
{
    return dataset_->FieldDefs().at(column_);
}

const Value& Field::Get() const
{
    static const Value kNull;
    // RecNo counts from 1 and ValueAt from 0. The NULL is static because a reference to it is
    // handed out.
    return dataset_->IsEmpty() ? kNull : dataset_->ValueAt(dataset_->RecNo() - 1, column_);
}

void Field::Set(const Value& value) const
{
    // Fit runs before SetValue, so a value that it refuses leaves the edit as it was.
    dataset_->SetValue(column_, Def().Fit(value));
}

Dataset::Dataset(Connection& connection) : connection_(connection) {}

// Defined here, where Query and Row are complete types, which destroying the members needs.
Dataset::~Dataset() = default;

void Dataset::Open(std::string_view commandText, Parameters parameters)
{
    Close();
    // The same text keeps its query, so that opening it for another key only has to bind new
    // arguments.
    if (commandText != commandText_) {
        commandText_ = commandText;
        query_.reset();
    }
    parameters_ = std::move(parameters);
    Open();
}

void Dataset::Open()
{
    if (Active())
        return;
    // Needed although the dataset is not active: when the connection was closed under it, the rows
    // and the edit of the dead session are still here.
    Close();
    const std::shared_ptr<Session>& session = connection_.OpenSession();
    // The query is made anew when its session is gone or the count of the session's own writes has
    // moved since it was made.
    if (!query_ || querySession_.expired() || queryWrites_ != session->OwnWrites()) {
        query_ = std::make_unique<Query>(*session, commandText_);
        querySession_ = session;
        queryWrites_ = session->OwnWrites();
    }
    arguments_ = InOrder(query_->Parameters(), parameters_);
    // Set last, so the dataset stays closed when the query or a missing parameter throws.
    session_ = session;
}

void Dataset::OpenTablesSchema(const std::vector<std::string>& restrictions)
{
    // Only the entries 2 and 3, name and type, are used. A list of three has no entry 3, which
    // leaves the type open.
    const auto restriction = [&](std::size_t i) { return i < restrictions.size() ? restrictions[i] : ""; };
    Open("SELECT name AS TABLE_NAME, upper(type) AS TABLE_TYPE FROM sqlite_schema "
         "WHERE type IN ('table', 'view') AND name NOT GLOB 'sqlite_*' "
         "AND upper(:name) IN ('', upper(name)) AND upper(:type) IN ('', upper(type)) ORDER BY name",
         {{"name", restriction(2)}, {"type", restriction(3)}});
}

void Dataset::Close()
{
    Cancel();
    session_.reset();
    // Assigning a new vector gives the memory back, which clear() would keep.
    rows_ = std::vector<Row>();
    rowsRead_ = pastEnd_ = false;
    current_ = 0;
}

void Dataset::Requery()
{
    // An edit is posted first, since Close would discard it.
    CheckBrowseMode();
    Close();
    Open();
}

void Dataset::Refresh()
{
    CheckBrowseMode();
    // Taken after CheckBrowseMode, because a row still being appended has no bookmark. If the row
    // is gone after Requery, the dataset stays on the first.
    const auto bookmark = GetBookmark();
    Requery();
    if (bookmark)
        GotoBookmark(*bookmark);
}

std::size_t Dataset::RecordCount()
{
    return Active() ? Rows().size() + (state_ == State::Insert) : 0;
}

std::size_t Dataset::RecNo()
{
    // During an insert current_ keeps the old place, so that Cancel returns to it. With 3 rows and
    // an append under way, RecordCount and RecNo are both 4.
    return IsEmpty() ? 0 : state_ == State::Insert ? RecordCount() : current_ + 1;
}

void Dataset::SetRecNo(std::size_t number)
{
    CheckBrowseMode();
    // Out of range goes to the nearest row: of 3 rows, 0 gives the first and 9 the last. An empty
    // dataset is treated apart, as clamp needs a lower bound not above the upper.
    current_ = IsEmpty() ? 0 : std::clamp<std::size_t>(number, 1, RecordCount()) - 1;
    pastEnd_ = false;
}

void Dataset::Next()
{
    CheckBrowseMode();
    // On the last row current_ stays and only pastEnd_ is set: with 3 rows and current_ at 2, 2 +
    // 1 >= 3 holds.
    pastEnd_ = current_ + 1 >= RecordCount();
    current_ += !pastEnd_;
}

bool Dataset::Locate(std::string_view fieldName, std::string_view text)
{
    CheckBrowseMode();
    const std::size_t column = ColumnOf(fieldName);
    for (std::size_t row = 0; row < RecordCount(); ++row)
        if (SameAsciiText(TextOf(ValueAt(row, column)), text)) {
            SetRecNo(row + 1);
            return true;
        }
    return false;
}

std::optional<Dataset::Bookmark> Dataset::GetBookmark()
{
    // IsEmpty has the rows read first, so rows_ can then be used directly.
    return IsEmpty() || state_ == State::Insert ? std::nullopt : std::optional(Bookmark(rows_[current_].id));
}

bool Dataset::GotoBookmark(Bookmark bookmark)
{
    CheckBrowseMode();
    const auto row = std::ranges::find(Rows(), static_cast<std::int64_t>(bookmark), &Row::id);
    if (row == rows_.end())
        return false;
    SetRecNo(row - rows_.begin() + 1);
    return true;
}

const std::vector<FieldDef>& Dataset::FieldDefs() const
{
    RequireActive();
    return query_->Fields();
}

std::optional<std::size_t> Dataset::FindColumn(std::string_view name) const
{
    const std::vector<FieldDef>& fields = FieldDefs();
    const auto found =
        std::ranges::find_if(fields, [&](const FieldDef& field) { return SameAsciiText(field.name, name); });
    return found == fields.end() ? std::nullopt : std::optional<std::size_t>(found - fields.begin());
}

std::optional<Field> Dataset::FindField(std::string_view name)
{
    // On a closed dataset this gives nothing, where FindColumn would throw.
    const auto column = Active() ? FindColumn(name) : std::nullopt;
    return column ? std::optional(Field(*this, *column)) : std::nullopt;
}

Field Dataset::FieldByName(std::string_view name)
{
    return {*this, ColumnOf(name)};
}

const Value& Dataset::ValueAt(std::size_t row, std::size_t column)
{
    static const Value kNull;
    std::vector<Row>& rows = Rows();
    // The row being edited shows its pending changes before what was read. An appended row is not
    // in rows_, so its unset columns have to end here as NULL.
    if (state_ != State::Browse && row + 1 == RecNo()) {
        if (const auto changed = changes_.find(column); changed != changes_.end())
            return changed->second;
        if (state_ == State::Insert)
            return kNull;
    }
    // Empty values mark a row that is not fetched yet. The block starts at the row asked for and
    // stops at the end: row 250 of 300 fetches the 50 rows from 250 to 299.
    if (rows.at(row).values.empty())
        query_->Fetch(OpenSession(), std::span(rows).subspan(row, std::min(kRowsPerFetch, rows.size() - row)));
    return rows[row].values.at(column);
}

std::size_t Dataset::ColumnOf(std::string_view name) const
{
    const auto column = FindColumn(name);
    if (!column)
        throw Error(fmt::format("Alan bulunamadı: {}", name));
    return *column;
}

void Dataset::RequireActive() const
{
    if (!Active())
        throw Error("Tablo açık değil.");
}

Session& Dataset::OpenSession() const
{
    RequireActive();
    return *connection_.session_;
}

std::vector<Row>& Dataset::Rows()
{
    Session& session = OpenSession();
    // A flag tells whether the query has run, since a result without rows would look unread and be
    // run again on each call. It is set after Run, so a query that throws is tried again.
    if (!rowsRead_)
        rows_ = query_->Run(session, arguments_);
    rowsRead_ = true;
    return rows_;
}

} // namespace mv::platform
