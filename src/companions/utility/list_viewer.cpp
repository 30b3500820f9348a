/*
 * Collects a title, a subtitle and marked lines, then shows them in a modal list and hands back
 * the text of the line that the user picked. The setters only store. Execute builds the dialog
 * from what is stored and destroys it before it returns, so a viewer can be filled step by step
 * and run more than once. The interface methods are noexcept and do their work inside Guard,
 * because an exception that left them would end the program.
 */
#include "companions/utility/objects.h"
#include "companions/utility/windows.h"
#include "platform/qt_text.h"

#include <QBoxLayout>
#include <QDialog>
#include <QLabel>
#include <QPainter>
#include <QTreeWidget>

namespace mv::utility {

namespace {

// A tick on green or a cross on red.
QIcon IconOf(ListImage image)
{
    const bool passed = image == ListImage::Passed;
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(passed ? 0x2E9E4F : 0xD23B32));
    painter.drawEllipse(1, 1, 30, 30);
    painter.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap));
    // The y axis points down, so the tick falls from (9, 17) to (14, 22) and then rises to (23,
    // 11).
    painter.drawLines(passed ? QList<QLine>{{9, 17, 14, 22}, {14, 22, 23, 11}}
                             : QList<QLine>{{10, 10, 22, 22}, {10, 22, 22, 10}});
    // Painting has to be over before the returned icon takes its copy of the pixmap.
    painter.end();
    return pixmap;
}

class ListViewer final : public Implements<IMorvatListViewer> {
public:
    explicit ListViewer(bool stayOnTop) : stayOnTop_(stayOnTop) {}

    Status SetTitle(const ShortText& title) noexcept override
    {
        return Guard([&] { title_ = ToQt(title); });
    }
    Status SetSubtitle(const ShortText& subtitle) noexcept override
    {
        return Guard([&] { subtitle_ = ToQt(subtitle); });
    }
    Status AddItem(ListImage image, const ShortText& text, std::int32_t& index) noexcept override
    {
        return Guard([&] {
            // Taken before the line is appended, so the first line gets 0 and the third gets 2.
            index = static_cast<std::int32_t>(items_.size());
            items_.push_back({image, ToQt(text)});
        });
    }
    Status Execute(ShortText& selected) noexcept override
    {
        return Guard([&] { selected = Choose().toStdString(); });
    }
    // The window is gone when Execute returns; only its lines are left to drop.
    Status Close() noexcept override
    {
        return Guard([&] { items_.clear(); });
    }

private:
    struct Item {
        ListImage image;
        QString text;
    };

    QTreeWidget* FilledList() const
    {
        // Both icons are drawn once and shared by the rows, however long the list is.
        const QIcon passed = IconOf(ListImage::Passed), failed = IconOf(ListImage::Failed);
        QTreeWidget* list = NewList();
        list->setHeaderHidden(true);
        for (const auto& [image, text] : items_)
            (new QTreeWidgetItem(list, {text}))->setIcon(0, image == ListImage::Passed ? passed : failed);
        return list;
    }

    // Empty when the user cancels, and also when the dialog is confirmed with no line selected.
    QString Choose() const
    {
        QDialog dialog(Owner());
        dialog.setObjectName("listViewer");
        dialog.setWindowTitle(title_);
        dialog.resize(640, 420);
        QTreeWidget* list = FilledList();
        QObject::connect(list, &QTreeWidget::itemDoubleClicked, &dialog, &QDialog::accept);

        // NewList and NewHeading return widgets without a parent; this layout hands them to the
        // dialog, which then deletes them.
        auto* column = new QVBoxLayout(&dialog);
        column->addWidget(NewHeading(subtitle_));
        column->addWidget(list);
        column->addWidget(NewOkCancelBox(dialog));
        const bool chosen = RunModal(dialog, stayOnTop_) && !list->selectedItems().empty();
        // The text is copied out here, while the dialog and its list still exist.
        return chosen ? list->selectedItems().front()->text(0) : QString();
    }

    bool stayOnTop_;
    QString title_;
    QString subtitle_;
    std::vector<Item> items_;
};

} // namespace

Ref<IMorvatListViewer> MakeListViewer(bool stayOnTop)
{
    return MakeRef<ListViewer>(stayOnTop);
}

} // namespace mv::utility
