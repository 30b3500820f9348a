// A list in columns, on paper.
#pragma once

#include <QPageLayout>
#include <QStringList>

#include <vector>

class QPagedPaintDevice;

namespace mv::utility {

// Every row has one cell for each caption.
struct Table {
    QString title;
    QString subtitle;
    QStringList captions;
    std::vector<QStringList> rows;
};

QPageLayout PaperLayout();

// Long cells wrap, and each page repeats the titles and the captions. False when the device fails.
bool PrintTable(const Table& table, QPagedPaintDevice& paper);

// False when the file cannot be written, and an older one is then left as it was.
bool WritePdf(const Table& table, const QString& path);

} // namespace mv::utility
