/*
 * Creates the editor for a grid cell, fills it from the model and hands a changed value to a
 * callback. The model is not written to: the callback gets the dataset column and the value, and
 * whoever supplied it stores them.
 */
#include "mvcontrol/projectdb/owner_cell_editors.h"

#include "platform/qt_text.h"

#include <QComboBox>
#include <QLineEdit>

namespace mv {

namespace {

QWidget* NewList(QWidget* parent, const std::vector<OwnerGridRow::Choice>& choices)
{
    auto* list = new QComboBox(parent);
    for (const OwnerGridRow::Choice& choice : choices)
        list->addItem(ToQt(choice.text));
    return list;
}

} // namespace

OwnerCellEditors::OwnerCellEditors(OwnerGridModel& model, Enter enter)
    : QStyledItemDelegate(&model), model_(model), enter_(std::move(enter))
{}

QWidget* OwnerCellEditors::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                        const QModelIndex& index) const
{
    const auto& choices = model_.Row(index.row()).choices;
    QWidget* editor = choices ? NewList(parent, *choices) : new QLineEdit(parent);
    editor->setObjectName("edCell");
    return editor;
}

// A code that the list lacks selects nothing, and so is kept.
void OwnerCellEditors::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (auto* list = qobject_cast<QComboBox*>(editor))
        list->setCurrentIndex(list->findText(index.data().toString()));
    else
        QStyledItemDelegate::setEditorData(editor, index);
}

void OwnerCellEditors::setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const
{
    const OwnerGridRow& row = model_.Row(index.row());
    // The entry is compared with the text on show, so that opening and leaving a cell does not
    // count as a change.
    const QString shown = index.data().toString();
    if (const auto* list = qobject_cast<QComboBox*>(editor)) {
        if (list->currentIndex() >= 0 && list->currentText() != shown)
            enter_(*row.column, (*row.choices)[list->currentIndex()].value);
    } else if (const QString typed = static_cast<QLineEdit*>(editor)->text(); typed != shown) {
        enter_(*row.column, typed.toStdString());
    }
}

} // namespace mv
