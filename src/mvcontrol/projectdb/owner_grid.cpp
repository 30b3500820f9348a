/*
 * Shows the dataset turned on its side, with a column for each record and a row for each field or
 * heading, and keeps the current column and the current record in step. Typed values reach the
 * dataset through Enter, and moves and other actions through Change, after which FollowDataset
 * reads the dataset back into the view. The changing_ flag marks cursor moves made by the grid
 * itself, and refused_ carries a rejected value from Enter to whoever closes the editor.
 */
#include "mvcontrol/projectdb/owner_grid.h"

#include "mvcontrol/frame/handlers.h"
#include "mvcontrol/projectdb/owner_cell_editors.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScopedValueRollback>

namespace mv {

using platform::Dataset;

namespace {

constexpr int kCaptionWidth = 110;
constexpr int kValueWidth = 120;
constexpr int kLeastValueWidth = 100;

} // namespace

OwnerGrid::OwnerGrid(QWidget* parent) : QTableView(parent)
{
    horizontalHeader()->hide();
    horizontalHeader()->setMinimumSectionSize(kLeastValueWidth);
    horizontalHeader()->setDefaultSectionSize(kValueWidth);
    verticalHeader()->setMinimumWidth(kCaptionWidth);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionsClickable(false);
    setSelectionMode(SingleSelection);
    setEditTriggers(DoubleClicked | SelectedClicked | EditKeyPressed | AnyKeyPressed);
    setWordWrap(false);
}

void OwnerGrid::Bind(Dataset& owners, std::vector<OwnerGridRow> rows, std::function<void()> changed)
{
    owners_ = &owners;
    changed_ = std::move(changed);
    model_ = new OwnerGridModel(owners, std::move(rows));
    model_->setParent(this);
    setModel(model_);
    setItemDelegate(new OwnerCellEditors(*model_, std::bind_front(&OwnerGrid::Enter, this)));
    // Comes last, because it uses both the model and the callback.
    FollowDataset();
}

bool OwnerGrid::Apply(const std::function<void(Dataset&)>& action)
{
    // Committing runs the delegate, which calls Enter for a changed text, and Enter sets this
    // flag. It is cleared before and read after, so that an older refusal does not block the
    // action.
    refused_ = false;
    if (QWidget* editor = indexWidget(currentIndex()))
        commitData(editor);
    DropTyping();
    return !std::exchange(refused_, false) && Change(action);
}

void OwnerGrid::DropTyping()
{
    // Calls the base class directly, since the grid's own closeEditor would clear refused_ before
    // Apply has read it.
    if (QWidget* editor = indexWidget(currentIndex()))
        QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
}

bool OwnerGrid::Change(const std::function<void(Dataset&)>& action)
{
    const QScopedValueRollback changing(changing_, true);
    const bool done = ShowingFailure({}, [&] { action(*owners_); });
    // Runs after a failure too. If leaving a record is refused, the cursor thus goes back to the
    // record on which the dataset stayed.
    RunHandler([&] { FollowDataset(); });
    return done;
}

void OwnerGrid::FollowDataset()
{
    const QScopedValueRollback changing(changing_, true);
    // Taken before the refresh, which may lose the current cell.
    const int row = currentIndex().row();
    model_->Refresh();
    // Record 3 is column 2. A record number below 1, as with no current record, gives column 0.
    const int column = std::max(1, static_cast<int>(owners_->RecNo())) - 1;
    // With no current cell yet, the search starts below row 0 and stops at the first field.
    // Otherwise the cursor keeps its row.
    setCurrentIndex(row < 0 ? FieldAfter(model_->index(0, column), 1) : model_->index(row, column));
    changed_();
}

void OwnerGrid::Enter(std::size_t column, const platform::Value& value)
{
    // The value goes into the record's edit but is not posted here. That happens when the column
    // is left or an action ends the edit.
    refused_ = !ShowingFailure({}, [&] {
        owners_->Edit();
        platform::Field(*owners_, column).Set(value);
        model_->Refresh();
        changed_();
    });
}

// The Enter key goes on to the next cell like Tab, and neither does when the value was refused.
void OwnerGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    // This is the hint that Qt's delegate gives for the Enter key. EditNextItem then finds its
    // cell through moveCursor.
    if (hint == QAbstractItemDelegate::SubmitModelCache && editor == indexWidget(currentIndex()))
        hint = QAbstractItemDelegate::EditNextItem;
    QTableView::closeEditor(editor, std::exchange(refused_, false) ? QAbstractItemDelegate::NoHint : hint);
}

void OwnerGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    // Only a move to another column changes the record. The flag keeps a move made by
    // FollowDataset from starting another Change.
    if (!changing_ && current.isValid() && current.column() != previous.column())
        Change([record = current.column() + 1](Dataset& owners) { owners.SetRecNo(record); });
}

void OwnerGrid::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        QTableView::keyPressEvent(event);
    else if (state() != EditingState)
        setCurrentIndex(FieldAfter(currentIndex(), 1));
}

QModelIndex OwnerGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    if (action == MoveNext || action == MovePrevious)
        return FieldAfter(currentIndex(), action == MoveNext ? 1 : -1);
    return QTableView::moveCursor(action, modifiers);
}

// Down a record and on into the next, past the headings. `cell` itself when there is no more.
QModelIndex OwnerGrid::FieldAfter(const QModelIndex& cell, int step) const
{
    if (!cell.isValid())
        return cell;
    const int rows = model_->rowCount();
    // Cells are numbered down each column in turn. With 5 rows, row 4 of column 1 is 9, and a step
    // of 1 gives 10, which is row 0 of column 2. If that row is a heading, the search goes on to
    // 11.
    for (int at = cell.column() * rows + cell.row() + step; at >= 0 && at < rows * model_->columnCount();
         at += step)
        if (model_->Row(at % rows).column)
            return model_->index(at % rows, at / rows);
    return cell;
}

} // namespace mv
