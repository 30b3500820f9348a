// The rows of a query, with one of them current. Opening only checks the command; rows are read when they are
// asked for, so any call may throw an Error. Between calls a dataset holds no lock on the file.
#pragma once

#include "platform/database/connection.h"
#include "platform/database/field_def.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mv::platform {

class Dataset;
class Query;
struct Row;

// A column of whichever row is current; without one it is NULL. Good while the dataset keeps its command text.
class Field {
public:
    Field(Dataset& dataset, std::size_t column) : dataset_(&dataset), column_(column) {}

    const FieldDef& Def() const;
    const Value& Get() const;

    // NULL reads as an empty text or as 0.
    bool IsNull() const { return platform::IsNull(Get()); }
    std::string AsString() const { return TextOf(Get()); }
    std::int32_t AsInteger() const { return Def().Integer(Get()); }
    double AsFloat() const { return Def().Number(Get()); }
    double AsDateTime() const { return Def().Date(Get()); }

    // After Append or Edit. The value is converted to the column's type, or refused (see FieldDef::Fit).
    void Set(const Value& value) const;

private:
    Dataset* dataset_;
    std::size_t column_;
};

class Dataset {
public:
    enum class State { Inactive, Browse, Edit, Insert };
    enum class Bookmark : std::int64_t {};
    // By name, without the ":".
    using Parameters = std::vector<std::pair<std::string, Value>>;

    explicit Dataset(Connection& connection);
    ~Dataset();
    Dataset(const Dataset&) = delete;
    Dataset& operator=(const Dataset&) = delete;

    // Closes first. "SELECT * FROM table [WHERE …] [ORDER BY …]" can be edited. To open the same
    // "SELECT * FROM table WHERE column = :key" for key after key is fast, whatever indexes the file has,
    // and ten times as fast inside a ReadTransaction.
    void Open(std::string_view commandText, Parameters parameters = {});
    // With the last command and parameters, unless it is open already.
    void Open();
    // The database's tables, in the columns TABLE_NAME and TABLE_TYPE. The restrictions are catalog, schema, name
    // and type; one that is empty or left out allows all.
    void OpenTablesSchema(const std::vector<std::string>& restrictions);
    // Discards an edit that is not posted.
    void Close();
    // Reads the rows anew and stands on the first.
    void Requery();
    // The same, but stays on the current row while that exists.
    void Refresh();

    bool Active() const { return GetState() != State::Inactive; }
    State GetState() const { return session_.expired() ? State::Inactive : state_; }
    const std::string& CommandText() const { return commandText_; }

    // A row that is being appended counts, as the last. RecNo is from 1, and 0 when there is no row.
    std::size_t RecordCount();
    std::size_t RecNo();
    bool IsEmpty() { return RecordCount() == 0; }
    // Next has been called on the last row, or there is none.
    bool Eof() { return IsEmpty() || pastEnd_; }

    // Every move begins with CheckBrowseMode.
    void SetRecNo(std::size_t number);
    void First() { SetRecNo(1); }
    void Next();
    // Goes to the first row whose field is this text but for the case of a to z, as keys compare; false, and no
    // move, when there is none.
    bool Locate(std::string_view fieldName, std::string_view text);
    // Of a select from one table it outlasts Close. Nothing when there is no current row.
    std::optional<Bookmark> GetBookmark();
    bool GotoBookmark(Bookmark bookmark);

    // Names are case-blind. For a missing one the two Find give nothing, and the others throw.
    const std::vector<FieldDef>& FieldDefs() const;
    std::optional<std::size_t> FindColumn(std::string_view name) const;
    std::size_t ColumnOf(std::string_view name) const;
    std::optional<Field> FindField(std::string_view name);
    Field FieldByName(std::string_view name);
    // Of any row, counted from 0, without moving to it. Good until the next call.
    const Value& ValueAt(std::size_t row, std::size_t column);

    void Append();
    // Appends when there is no row.
    void Edit();
    // When the database refuses the row, the edit goes on.
    void Post();
    void Cancel();
    void Delete();
    bool Editing() const { return Active() && state_ != State::Browse; }
    bool Modified() const { return Active() && modified_; }
    // Posts an edit that is modified and cancels one that is not.
    void CheckBrowseMode();

    // Called by Append. What it sets does not count as a modification.
    std::function<void(Dataset&)> onNewRecord;

private:
    friend class Field;

    void RequireActive() const;
    Session& OpenSession() const;
    std::vector<Row>& Rows();
    void SetValue(std::size_t column, Value value);

    Connection& connection_;
    std::string commandText_;
    Parameters parameters_;

    std::weak_ptr<Session> session_; // expired while closed
    State state_ = State::Browse;

    // Kept over Close, for the next Open of the same text on the same, unchanged session.
    std::unique_ptr<Query> query_;
    std::weak_ptr<Session> querySession_;
    std::int64_t queryWrites_ = 0;

    Values arguments_;
    std::vector<Row> rows_;
    bool rowsRead_ = false;
    std::size_t current_ = 0;
    bool pastEnd_ = false;
    std::map<std::size_t, Value> changes_;
    bool modified_ = false;
};

} // namespace mv::platform
