/*
 * Holds an edit apart from the rows until it is written. Append or Edit starts it, SetValue
 * gathers the new values in changes_, and Post sends them to the database in one go. Cancel clears
 * the pending state, also at the end of a successful Post.
 */
#include "platform/database/dataset.h"

#include "platform/database/query.h"

namespace mv::platform {

namespace {

constexpr char kNotEditing[] = "Tablo düzenleme ya da ekleme durumunda değil.";

} // namespace

void Dataset::Append()
{
    CheckBrowseMode();
    // The rows have to be read before the insert, so that Post can add the new one to them. A
    // closed dataset throws here, before the state changes.
    Rows();
    state_ = State::Insert;
    try {
        if (onNewRecord)
            onNewRecord(*this);
    } catch (...) {
        Cancel();
        throw;
    }
    // The handler's values stay in changes_ and are written by a Post, but CheckBrowseMode drops a
    // row in which nothing else was set.
    modified_ = false;
}

void Dataset::Edit()
{
    if (IsEmpty())
        Append();
    else if (state_ == State::Browse)
        state_ = State::Edit;
}

void Dataset::Post()
{
    if (!Editing())
        throw Error(kNotEditing);
    if (state_ == State::Insert) {
        // The new row gets only its id; ValueAt fetches its values when they are asked for. If
        // Insert throws, state_ and changes_ are untouched.
        rows_.push_back({query_->Insert(OpenSession(), changes_)});
        current_ = rows_.size() - 1;
        pastEnd_ = false;
    } else if (!changes_.empty()) {
        query_->Update(OpenSession(), rows_[current_].id, changes_);
        // Has the row fetched again, so that it shows what the database stored.
        rows_[current_].values.clear();
    }
    Cancel();
}

void Dataset::Cancel()
{
    state_ = State::Browse;
    changes_.clear();
    modified_ = false;
}

void Dataset::Delete()
{
    // An appended row is not in the database yet, so Cancel alone removes it.
    if (GetState() != State::Insert) {
        if (Rows().empty())
            throw Error("Silinecek kayıt yok.");
        query_->Delete(OpenSession(), rows_[current_].id);
        rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(current_));
    }
    Cancel();
    // Stands on the row that moved up, or on the new last one: deleting the third of 3 asks for 3,
    // which is clamped to 2.
    SetRecNo(current_ + 1);
}

void Dataset::CheckBrowseMode()
{
    if (Modified())
        Post();
    else
        Cancel();
}

void Dataset::SetValue(std::size_t column, Value value)
{
    if (!Editing())
        throw Error(kNotEditing);
    changes_[column] = std::move(value);
    modified_ = true;
}

} // namespace mv::platform
