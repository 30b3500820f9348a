/*
 * Presents the owner dataset to a Qt view with records as columns and fields as rows, under rows
 * that serve only as headings. Nothing is cached but the column count, so cells are read from the
 * dataset while painting, and Refresh has to run after the dataset changes. A row without a
 * dataset column is a heading, and flags, headerData and data each test for that before CellText
 * uses the column.
 */
#include "mvcontrol/projectdb/owner_grid_model.h"

#include "platform/qt_text.h"

#include <QApplication>
#include <QDateTime>
#include <QFont>
#include <QPalette>

namespace mv {

namespace {

// In a form that the column takes back.
QString DateText(const QString& stored)
{
    // The added Z makes Qt read the text as UTC, so no local clock change can disturb it.
    // 1980-05-17T00:00:00 becomes 17.05.1980, and text that is no date stays as it is.
    const QDateTime date = QDateTime::fromString(stored + 'Z', Qt::ISODate);
    if (!date.isValid())
        return stored;
    return date.toString(date.time() == QTime(0, 0) ? "dd.MM.yyyy" : "dd.MM.yyyy hh:mm:ss");
}

} // namespace

OwnerGridModel::OwnerGridModel(platform::Dataset& owners, std::vector<OwnerGridRow> rows)
    : owners_(owners), rows_(std::move(rows))
{
    Refresh();
}

void OwnerGridModel::Refresh()
{
    const int columns = std::max(1, static_cast<int>(owners_.RecordCount()));
    // Going from 3 records to 1 removes columns 1 to 2. From 0 to 1 the count stays at 1, and only
    // dataChanged tells the view.
    if (columns > columns_) {
        beginInsertColumns({}, columns_, columns - 1);
        columns_ = columns;
        endInsertColumns();
    } else if (columns < columns_) {
        beginRemoveColumns({}, columns, columns_ - 1);
        columns_ = columns;
        endRemoveColumns();
    }
    if (!rows_.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, columns_ - 1));
}

Qt::ItemFlags OwnerGridModel::flags(const QModelIndex& index) const
{
    const bool isField = index.isValid() && Row(index.row()).column;
    return isField ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable : Qt::NoItemFlags;
}

QVariant OwnerGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Vertical || section < 0 || section >= rowCount())
        return {};
    if (role == Qt::FontRole && !Row(section).column) {
        QFont bold;
        bold.setBold(true);
        return bold;
    }
    return role == Qt::DisplayRole ? ToQt((Row(section).column ? "   " : "") + Row(section).caption) : QVariant();
}

QVariant OwnerGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (!Row(index.row()).column)
        return role == Qt::BackgroundRole ? QApplication::palette().window() : QVariant();
    try {
        return role == Qt::DisplayRole || role == Qt::EditRole ? CellText(index) : QVariant();
    } catch (const std::exception& failure) {
        // Painting is no time for a message box.
        return ToQt(failure.what());
    }
}

QString OwnerGridModel::CellText(const QModelIndex& index) const
{
    const auto record = static_cast<std::size_t>(index.column());
    if (record >= owners_.RecordCount())
        return {};
    const auto& [caption, column, choices] = Row(index.row());
    const std::string text = platform::TextOf(owners_.ValueAt(record, *column));
    // Stored value and choice are compared as text; a value that matches no choice is shown raw.
    if (choices)
        for (const OwnerGridRow::Choice& choice : *choices)
            if (platform::TextOf(choice.value) == text)
                return ToQt(choice.text);
    return owners_.FieldDefs()[*column].type == ftDateTime ? DateText(ToQt(text)) : ToQt(text);
}

} // namespace mv
