#pragma once

#include <QObject>

class QFileDialog;

namespace mv::host {

// Installed on the application, it widens the columns of every file dialog that opens to what they show. The
// toolkit sizes them for English, which cuts Turkish dates and headings short.
class FileDialogFit final : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override;

    static void Fit(QFileDialog& dialog);
};

} // namespace mv::host
