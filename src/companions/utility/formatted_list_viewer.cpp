/*
 * Shows a titled table in a window with a list tab and a print preview tab, from which it can be
 * printed or saved as PDF. The viewer object gathers raw texts through its setters; Open splits
 * them into a table with equally long rows and gives that to a TableWindow, which runs until it is
 * closed. Screen preview, printer and PDF all draw through the same table printing code, so they
 * share one layout routine.
 */
#include "companions/utility/list_printing.h"
#include "companions/utility/objects.h"
#include "companions/utility/windows.h"
#include "platform/qt_text.h"

#include <QBoxLayout>
#include <QFileDialog>
#include <QLabel>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTreeWidget>

namespace mv::utility {

namespace {

// The values serve as tab indexes, so they must follow the order of the addTab calls.
enum class Page { List, Preview };

class TableWindow final : public QDialog {
public:
    TableWindow(Table table, Page first) : QDialog(Owner()), table_(std::move(table))
    {
        setObjectName("formattedListViewer");
        setWindowTitle(table_.title);
        resize(760, first == Page::Preview ? 640 : 420);

        auto* pages = new QTabWidget;
        pages->setObjectName("pages");
        pages->addTab(FilledList(), "Liste");
        pages->addTab(previewPage_, "Baskı Önizleme");
        // Connected after the tabs are added, because adding the first one already emits
        // currentChanged and would look for printers at once. It has to come before
        // setCurrentIndex, so that a window opening on the preview gets it built. For the list,
        // index 0 is already current and nothing is emitted.
        connect(pages, &QTabWidget::currentChanged, this, &TableWindow::EnsurePreview);
        pages->setCurrentIndex(static_cast<int>(first));

        auto* column = new QVBoxLayout(this);
        column->addWidget(NewHeading(table_.subtitle.isEmpty() ? table_.title : table_.subtitle));
        column->addWidget(pages);
        column->addWidget(Buttons());
    }

    // The preview has to go before the printer that it draws for.
    ~TableWindow() override { delete preview_; }

private:
    QTreeWidget* FilledList() const
    {
        QTreeWidget* list = NewList();
        list->setHeaderLabels(table_.captions);
        for (const QStringList& row : table_.rows)
            new QTreeWidgetItem(list, row);
        // Indexing the rows by column relies on each having a cell for every caption, which Open
        // sees to. Two line heights are added to the widest text as room around it.
        for (int column = 0; column < list->columnCount(); ++column) {
            int widest = fontMetrics().horizontalAdvance(table_.captions[column]);
            for (const QStringList& row : table_.rows)
                widest = std::max(widest, fontMetrics().horizontalAdvance(row[column]));
            list->setColumnWidth(column, widest + 2 * fontMetrics().height());
        }
        return list;
    }

    QDialogButtonBox* Buttons()
    {
        QDialogButtonBox* box = NewButtonBox(*this);
        // For a button with the action role Qt emits neither accepted nor rejected, so the window
        // stays open after printing or saving.
        connect(AddButton(*box, "print", "Yazdır...", QDialogButtonBox::ActionRole), &QPushButton::clicked, this,
                &TableWindow::Print);
        connect(AddButton(*box, "pdf", "PDF Olarak Kaydet...", QDialogButtonBox::ActionRole),
                &QPushButton::clicked, this, &TableWindow::SavePdf);
        AddButton(*box, "close", "Kapat", QDialogButtonBox::RejectRole)->setDefault(true);
        return box;
    }

    // Looking for printers can take a while, so it waits until one is needed.
    QPrinter& Printer()
    {
        if (!printer_) {
            printer_.emplace(QPrinter::HighResolution);
            printer_->setDocName(table_.title);
            printer_->setPageLayout(PaperLayout());
        }
        return *printer_;
    }

    void EnsurePreview()
    {
        // This runs at every change of tab, also on the way back to the list, but must build the
        // preview only once.
        if (preview_)
            return;
        preview_ = new QPrintPreviewWidget(&Printer());
        preview_->setObjectName("preview");
        preview_->setZoomMode(QPrintPreviewWidget::FitToWidth);
        // Each request lays out and draws the whole table again on the printer it is given.
        connect(preview_, &QPrintPreviewWidget::paintRequested, this,
                [this](QPrinter* printer) { PrintTable(table_, *printer); });
        (new QVBoxLayout(previewPage_))->addWidget(preview_);
        // Fitting the width, once the preview has its size, leaves it somewhere down the first page.
        QScrollBar* const scroll = preview_->findChild<QAbstractScrollArea*>()->verticalScrollBar();
        // Queued, so that it runs after the fitting is done and not in the middle of it. The first
        // argument of the signal is the range's minimum, which is the top. Someone who has moved
        // past page one is left there.
        connect(
            scroll, &QScrollBar::rangeChanged, scroll,
            [this, scroll](int top) {
                if (preview_->currentPage() <= 1)
                    scroll->setValue(top);
            },
            Qt::QueuedConnection);
    }

    void Print()
    {
        QPrintDialog dialog(&Printer(), this);
        // PrintTable draws every page whatever the dialog says, so a page range would have no
        // effect.
        dialog.setOption(QPrintDialog::PrintPageRange, false);
        // Cancelling skips the printing and shows no message; only a job that was started and
        // failed does.
        if (RunModal(dialog, false) && !PrintTable(table_, Printer()))
            ShowMessageBox(MessageKind::Error, "Liste yazdırılamadı.");
    }

    void SavePdf()
    {
        QFileDialog dialog(this, "PDF Olarak Kaydet", {}, "PDF Dosyaları (*.pdf)");
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix("pdf");
        if (!RunModal(dialog, false))
            return;
        if (const QString path = dialog.selectedFiles().value(0); !WritePdf(table_, path))
            ShowMessageBox(MessageKind::Error, "Dosya yazılamadı: " + path);
    }

    const Table table_;
    std::optional<QPrinter> printer_;
    // Exists before the constructor's body runs, which adds it to the tabs and so passes it into
    // Qt's ownership.
    QWidget* const previewPage_ = new QWidget;
    // Null until the preview is first needed. The destructor may delete it all the same, as
    // deleting null does nothing.
    QPrintPreviewWidget* preview_ = nullptr;
};

// Keeps the texts unsplit until Open, so the separator may be set before or after the columns and
// lines. Nothing clears the lines: a second Show brings the earlier ones again, with those added
// since.
class FormattedListViewer final : public Implements<IMorvatFormattedListViewer> {
public:
    explicit FormattedListViewer(bool stayOnTop) : stayOnTop_(stayOnTop) {}

    Status SetTitle(const ShortText& title) noexcept override
    {
        return Guard([&] { title_ = ToQt(title); });
    }
    Status SetSubtitle(const ShortText& subtitle) noexcept override
    {
        return Guard([&] { subtitle_ = ToQt(subtitle); });
    }
    Status SetSeparator(const ShortText& separator) noexcept override
    {
        return Guard([&] { separator_ = ToQt(separator); });
    }
    Status SetColumns(const ShortText& captions) noexcept override
    {
        return Guard([&] { captions_ = ToQt(captions); });
    }
    Status AddLine(const ShortText& cells) noexcept override
    {
        return Guard([&] { lines_.append(ToQt(cells)); });
    }
    Status Show() noexcept override
    {
        return Guard([&] { Open(Page::List); });
    }
    Status Print() noexcept override
    {
        // Opens the window on its preview. Nothing goes to a printer until the user asks for it
        // there.
        return Guard([&] { Open(Page::Preview); });
    }

private:
    QStringList Split(const QString& text) const
    {
        // Qt would cut the text into single characters at an empty separator.
        return separator_.isEmpty() ? QStringList{text} : text.split(separator_);
    }

    void Open(Page first) const
    {
        Table table{title_, subtitle_, Split(captions_)};
        // Splitting gives at least one caption, even for an empty text, so this is never negative.
        const qsizetype last = table.captions.size() - 1;
        for (const QString& line : lines_) {
            QStringList& cells = table.rows.emplace_back(Split(line));
            // The last column takes all that is left of a line, and short lines are filled up.
            // With three captions and "|" as separator, "1|2|3|4" becomes "1", "2", "3|4", and "1"
            // becomes "1" and two empty cells. The rest has to be taken before the resize cuts it
            // off.
            const QString rest = cells.mid(last).join(separator_);
            cells.resize(last);
            cells.append(rest);
        }
        TableWindow window(std::move(table), first);
        RunModal(window, stayOnTop_);
    }

    bool stayOnTop_;
    QString title_;
    QString subtitle_;
    QString separator_;
    QString captions_;
    QStringList lines_;
};

} // namespace

Ref<IMorvatFormattedListViewer> MakeFormattedListViewer(bool stayOnTop)
{
    return MakeRef<FormattedListViewer>(stayOnTop);
}

} // namespace mv::utility
