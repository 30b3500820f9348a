// The toolkit's standard dialogs as the host shows them: in Turkish, and with nothing cut short.
#include "host/ui/file_dialog_fit.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "platform/translation.h"
#include "tests/support/sandbox.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QTreeView>

#include <gmock/gmock.h>

#include <filesystem>

namespace mv::test {

namespace {

using testing::ElementsAre;

TEST(FileDialog, SpeaksTurkishAndShowsWholeDatesAndHeadings)
{
    // Comes before the dialog, whose texts are translated as it is built.
    const platform::ToolkitTurkish turkish;
    // Declared before the dialog so that it outlives it, and installed on the application before
    // the dialog is shown.
    host::FileDialogFit fit;
    qApp->installEventFilter(&fit);
    // A folder and a file, so that the columns have rows of both kinds to measure.
    std::filesystem::create_directory(InSandbox("Paftalar"));
    platform::WriteFile(InSandbox("Mahalle.MVZ"), "x");

    QFileDialog dialog(nullptr, "Aç", ToQt(InSandbox()));
    // A native dialog would have neither the file model nor the tree view looked up below.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    auto& files = *dialog.findChild<QFileSystemModel*>();
    bool loaded = false;
    QObject::connect(&files, &QFileSystemModel::directoryLoaded, [&] { loaded = true; });
    dialog.show();
    // The model reads the folder in another thread. Each turn waits 50 ms at most, so the deadline
    // of ten seconds holds even if no event comes.
    for (const QDeadlineTimer deadline(10'000); !loaded && !deadline.hasExpired();)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    // One more pass for what the loading itself has queued.
    QApplication::processEvents();
    ASSERT_TRUE(loaded);

    QStringList headings;
    for (int column = 0; column < files.columnCount(); ++column)
        headings.append(files.headerData(column, Qt::Horizontal).toString());
    EXPECT_THAT(headings, ElementsAre("Ad", "Boyut", "Tür", "Değiştirilme Tarihi"));
    EXPECT_EQ(files.index(ToQt(InSandbox("Paftalar"))).siblingAtColumn(2).data().toString().toStdString(),
              "Klasör");

    const auto& list = *dialog.findChild<QTreeView*>("treeView");
    const QModelIndex folder = files.index(ToQt(InSandbox()));
    // Column 0, the name, is left out. The others must hold their heading and their longest text.
    for (int column = 1; column < files.columnCount(); ++column) {
        int widest = list.header()->sectionSizeHint(column);
        for (int row = 0; row < files.rowCount(folder); ++row)
            widest = std::max(
                widest, list.fontMetrics().horizontalAdvance(files.index(row, column, folder).data().toString()));
        EXPECT_GE(list.columnWidth(column), widest) << headings[column].toStdString();
    }
    // The columns together must also fit the view, without scrolling sideways.
    EXPECT_LE(list.header()->length(), list.viewport()->width());
}

} // namespace

} // namespace mv::test
