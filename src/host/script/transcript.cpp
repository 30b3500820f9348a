/*
 * Writes status report rows, documents handed to the shell and cells passed to Write as lines of
 * text.
 */
#include "host/script/transcript.h"

#include <QAbstractItemModel>
#include <QDesktopServices>

namespace mv::host {

Transcript::Transcript(std::ostream& out, const QAbstractItemModel& statusReport) : out_(out)
{
    // The handler is registered for the whole process, so the destructor has to take it back
    // before this object is gone.
    QDesktopServices::setUrlHandler("file", this, "NoteDocument");
    connect(&statusReport, &QAbstractItemModel::rowsInserted, this,
            [this, &statusReport](const QModelIndex& section, int first, int last) {
                for (int row = first; row <= last; ++row)
                    Write({"report", statusReport.index(row, 0, section).data().toString()});
            });
}

Transcript::~Transcript()
{
    QDesktopServices::unsetUrlHandler("file");
    Flush();
}

void Transcript::Write(const QStringList& cells)
{
    for (qsizetype i = 0; i < cells.size(); ++i)
        out_ << OnOneLine(cells[i]) << (i + 1 < cells.size() ? '\t' : '\n');
}

void Transcript::NoteDocument(const QUrl& url)
{
    Write({"open", url.toLocalFile()});
}

std::string OnOneLine(QString text)
{
    // The pair goes first, so that "a\r\nb" gets one blank and not two.
    return text.replace("\r\n", " ").replace('\r', ' ').replace('\n', ' ').replace('\t', ' ').toStdString();
}

} // namespace mv::host
