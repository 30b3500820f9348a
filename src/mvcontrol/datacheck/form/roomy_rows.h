#pragma once

#include <QStyledItemDelegate>

namespace mv {

// Rows that are only as high as the font cut the dots off "Ö", "Ü" and "İ".
class RoomyRows : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        constexpr QSize kRoom{0, 4};
        return QStyledItemDelegate::sizeHint(option, index) + kRoom;
    }
};

} // namespace mv
