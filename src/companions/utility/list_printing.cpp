/*
 * Draws a table on paged paper, with headings, captions and a page number on every page, and
 * writes it to a PDF file on request. Print scales the painter to points, shares the page width
 * among the columns, then measures each row and starts a new page when it no longer fits. The
 * measuring depends on the column widths, so ShareWidth has to run before the first page begins.
 * top_ carries the position down the page from one drawing step to the next.
 */
#include "companions/utility/list_printing.h"

#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace mv::utility {

namespace {

// All lengths are in points.
constexpr double kPointsPerInch = 72;
constexpr double kPadding = 2.5;
constexpr double kRuleWidth = 0.3;
constexpr int kTextSize = 9;
constexpr int kTitleSize = 13;
constexpr int kWrapped = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
constexpr QMarginsF kCellMargins{kPadding, kPadding, kPadding, kPadding};

QFont PaperFont(int size, bool bold)
{
    QFont font;
    // The painter is scaled to points, so 9 pixels come out as 9 points on any device. A point
    // size would be scaled a second time.
    font.setPixelSize(size);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

class TablePrinter {
public:
    TablePrinter(const Table& table, QPagedPaintDevice& paper) : table_(table), paper_(paper) {}

    bool Print()
    {
        if (!painter_.begin(&paper_))
            return false;
        // At 1200 dots per inch, for example, one point is 16.7 dots.
        const double scale = paper_.logicalDpiY() / kPointsPerInch;
        painter_.scale(scale, scale);
        page_ = QSizeF(paper_.width(), paper_.height()) / scale;
        ShareWidth();

        BeginPage();
        for (const QStringList& row : table_.rows) {
            const double height = HeightOf(row, plain_);
            // The lowest 2 * 9 = 18 points stay free for the page number.
            if (top_ + height > page_.height() - 2 * kTextSize) {
                if (!paper_.newPage())
                    return false;
                BeginPage();
            }
            DrawRow(row, plain_, height);
        }
        // Ending here, not in the destructor, lets a failure be reported and completes the output
        // before WritePdf commits it.
        return painter_.end();
    }

private:
    // Narrow columns get what they need, and the wide ones share the rest.
    void ShareWidth()
    {
        const QFontMetricsF plain(plain_), bold(bold_);
        for (qsizetype column = 0; column < table_.captions.size(); ++column) {
            double widest = bold.horizontalAdvance(table_.captions[column]);
            for (const QStringList& row : table_.rows)
                widest = std::max(widest, plain.horizontalAdvance(row[column]));
            widths_.push_back(widest + 4 * kPadding);
        }
        // These point into widths_, so they can be taken only once it has stopped growing:
        // push_back may move its elements.
        std::vector<double*> narrowFirst;
        for (double& width : widths_)
            narrowFirst.push_back(&width);
        std::ranges::sort(narrowFirst, {}, [](const double* width) { return *width; });
        double left = page_.width();
        // Each column gets its need or an even share of what is left, whichever is less. On 510
        // points, needs of 50, 300 and 400 give 50, then 460 / 2 = 230, then the remaining 230.
        for (std::size_t i = 0; i < narrowFirst.size(); ++i) {
            *narrowFirst[i] = std::min(*narrowFirst[i], left / static_cast<double>(narrowFirst.size() - i));
            left -= *narrowFirst[i];
        }
        // If every column got its need, the last one is widened so that the table fills the page.
        // This takes at least one column.
        widths_.back() += left;
    }

    void BeginPage()
    {
        top_ = 0;
        painter_.setFont(plain_);
        painter_.drawText(QRectF({}, page_), Qt::AlignRight | Qt::AlignBottom, QString("Sayfa %1").arg(++pages_));
        DrawHeading(table_.title, PaperFont(kTitleSize, true));
        DrawHeading(table_.subtitle, bold_);
        const double height = HeightOf(table_.captions, bold_);
        // Filled before the captions are drawn, or it would cover them.
        painter_.fillRect(QRectF(0, top_, page_.width(), height), QColor(0xE4E8EE));
        DrawRow(table_.captions, bold_, height);
    }

    void DrawHeading(const QString& text, const QFont& font)
    {
        if (text.isEmpty())
            return;
        QRectF used;
        painter_.setFont(font);
        painter_.drawText(QRectF({0, top_}, page_), kWrapped, text, &used);
        // A long heading wraps, so the height it really used decides where the next item goes.
        top_ += used.height() + 2 * kPadding;
    }

    // Only a cell wider than its column is measured with wrapping, and the tallest cell decides.
    // The font has to be the one that DrawRow will get, or the text would not match its row.
    double HeightOf(const QStringList& cells, const QFont& font) const
    {
        const QFontMetricsF metrics(font);
        double height = metrics.height();
        for (qsizetype column = 0; column < cells.size(); ++column) {
            const QRectF room(0, 0, widths_[column] - 2 * kPadding, page_.height());
            if (metrics.horizontalAdvance(cells[column]) > room.width())
                height = std::max(height, metrics.boundingRect(room, kWrapped, cells[column]).height());
        }
        return height + 2 * kPadding;
    }

    void DrawRow(const QStringList& cells, const QFont& font, double height)
    {
        painter_.setFont(font);
        double left = 0;
        for (qsizetype column = 0; column < cells.size(); left += widths_[column++])
            painter_.drawText(QRectF(left, top_, widths_[column], height) - kCellMargins,
                              kWrapped | Qt::TextDontClip, cells[column]);
        top_ += height;
        painter_.setPen(QPen(Qt::lightGray, kRuleWidth));
        painter_.drawLine(QLineF(0, top_, page_.width(), top_));
        // Text is drawn with the pen as well, so the grey of the rule must not remain.
        painter_.setPen(Qt::black);
    }

    const Table& table_;
    QPagedPaintDevice& paper_;
    QPainter painter_;
    const QFont plain_ = PaperFont(kTextSize, false);
    const QFont bold_ = PaperFont(kTextSize, true);
    QSizeF page_;
    std::vector<double> widths_;
    double top_ = 0;
    int pages_ = 0;
};

} // namespace

bool PrintTable(const Table& table, QPagedPaintDevice& paper)
{
    // A new TablePrinter for each call, so the page numbers start from 1 when the preview draws
    // the table again.
    return TablePrinter(table, paper).Print();
}

QPageLayout PaperLayout()
{
    // Leaves 210 - 2 * 15 = 180 mm for the table's width, about 510 points.
    return {QPageSize(QPageSize::A4), QPageLayout::Portrait, {15, 15, 15, 15}, QPageLayout::Millimeter};
}

bool WritePdf(const Table& table, const QString& path)
{
    // QSaveFile replaces the target only on commit, so a print that fails halfway leaves an
    // existing file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QPdfWriter pdf(&file);
    pdf.setTitle(table.title);
    pdf.setPageLayout(PaperLayout());
    return PrintTable(table, pdf) && file.commit();
}

} // namespace mv::utility
