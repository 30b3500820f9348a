#include "host/ui/file_dialog_fit.h"

#include <QEvent>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QTreeView>

namespace mv::host {

namespace {

// The name comes first and takes what is left; the others get what they need.
void FitColumns(QFileDialog& dialog, QTreeView& list)
{
    QHeaderView& header = *list.header();
    for (int column = 1; column < header.count(); ++column)
        if (!header.isSectionHidden(column))
            list.resizeColumnToContents(column);
    const int missing = header.length() - list.viewport()->width();
    if (missing > 0)
        dialog.resize(dialog.width() + missing, dialog.height());
}

} // namespace

bool FileDialogFit::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show)
        if (auto* dialog = qobject_cast<QFileDialog*>(watched))
            Fit(*dialog);
    return false;
}

void FileDialogFit::Fit(QFileDialog& dialog)
{
    auto* list = dialog.findChild<QTreeView*>("treeView");
    if (!list)
        return;
    FitColumns(dialog, *list);
    // The rows come from another thread, and again for each folder that the user opens.
    constexpr char kFollowed[] = "mvFitFollowsFolders";
    auto* files = dialog.findChild<QFileSystemModel*>();
    if (!files || dialog.property(kFollowed).toBool())
        return;
    dialog.setProperty(kFollowed, true);
    connect(files, &QFileSystemModel::directoryLoaded, list, [&dialog, list] { FitColumns(dialog, *list); });
}

} // namespace mv::host
