/*
 * Runs an open or save dialog whose settings are made beforehand, one call each. The setters only
 * store values, and Execute builds a fresh Qt dialog from them each time, so one object can serve
 * several runs. Filters are turned into Qt's form as soon as they are set.
 */
#include "companions/utility/objects.h"
#include "companions/utility/windows.h"
#include "platform/paths.h"
#include "platform/qt_text.h"

#include <QFileDialog>
#include <QRegularExpression>

namespace mv::utility {

namespace {

QString Native(WideView path)
{
    // An empty path stays empty, which Execute takes to mean that no folder was given.
    return path.empty() ? QString() : ToQt(platform::NativePath(ToUtf8(path)).string());
}

// Qt would split a mask at a blank and refuse one with a Turkish letter, so a wildcard stands in for those.
QString Masks(QString masks)
{
    // The order matters. The blank after a semicolon goes first, or it would become a wildcard;
    // semicolons become blanks last, or they would too. So "*.mvz; plan 1.*" ends as "*.mvz
    // plan?1.*".
    return masks.replace("; ", ";").replace(QRegularExpression("[^-A-Za-z0-9_.*?;]"), "?").replace(';', ' ');
}

// "Çizimler|*.mvz;*.bak" becomes "Çizimler (*.mvz *.bak)". The dialog matches masks in any letter case.
QStringList NameFilters(const QString& filter)
{
    QStringList parts = filter.split('|'), filters;
    // Labels and masks alternate, and a last label without masks is dropped.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString masks = " (" + Masks(parts[i + 1]) + ')';
        // A label that already shows its masks, as in "Çizimler (*.mvz)|*.mvz", does not get them
        // twice.
        filters.append(parts[i].endsWith(masks) ? parts[i] : parts[i] + masks);
    }
    return filters;
}

class FileDialog final : public Implements<IMorvatFileDialog> {
public:
    explicit FileDialog(bool stayOnTop) : stayOnTop_(stayOnTop) {}

    Status SetInitialDir(WideView folder) noexcept override
    {
        return Guard([&] { folder_ = Native(folder); });
    }
    Status SetTitle(WideView title) noexcept override
    {
        return Guard([&] { title_ = ToQt(title); });
    }
    Status SetFilter(WideView filter) noexcept override
    {
        return Guard([&] { filters_ = NameFilters(ToQt(filter)); });
    }
    Status SetDefaultExt(WideView extension) noexcept override
    {
        return Guard([&] { extension_ = ToQt(extension); });
    }
    Status SetOptions(TOpenOptions options) noexcept override
    {
        return Guard([&] { options_ = options; });
    }
    Status ExecuteOpen(WideString& fileName, std::int32_t& filterIndex, std::int16_t& ok) noexcept override
    {
        return Guard([&] { ok = Execute(QFileDialog::AcceptOpen, fileName, filterIndex); });
    }
    Status ExecuteSave(WideString& fileName, std::int32_t& filterIndex, std::int16_t& ok) noexcept override
    {
        return Guard([&] { ok = Execute(QFileDialog::AcceptSave, fileName, filterIndex); });
    }

private:
    // The folder of the file always has to exist; the other options have no meaning on this desktop.
    void ApplyOptions(QFileDialog& dialog) const
    {
        dialog.setFileMode(options_ & ofFileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
        // Qt asks before overwriting by default, so a missing flag has to switch the question off.
        dialog.setOption(QFileDialog::DontConfirmOverwrite, !(options_ & ofOverwritePrompt));
        if (options_ & ofForceShowHidden)
            dialog.setFilter(dialog.filter() | QDir::Hidden);
    }

    // On cancel it returns false and leaves both arguments as they were.
    bool Execute(QFileDialog::AcceptMode mode, WideString& fileName, std::int32_t& filterIndex) const
    {
        QFileDialog dialog(Owner(), title_);
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(mode);
        ApplyOptions(dialog);
        dialog.setDefaultSuffix(extension_);
        dialog.setNameFilters(filters_);
        // The index counts from 1, so 2 selects filters_[1]. One out of range leaves the choice to
        // Qt.
        if (filterIndex >= 1 && filterIndex <= filters_.size())
            dialog.selectNameFilter(filters_[filterIndex - 1]);
        if (!folder_.isEmpty())
            dialog.setDirectory(folder_);
        // Comes after the folder is set, so that an absolute file name can still take the dialog
        // to its own folder.
        dialog.selectFile(ToQt(fileName));
        if (!RunModal(dialog, stayOnTop_))
            return false;
        fileName = dialog.selectedFiles().value(0).toStdU16String();
        // Counts from 1 again: a filter that is not found gives -1 + 1 = 0, and of equal filters
        // the first one counts.
        filterIndex = static_cast<std::int32_t>(dialog.nameFilters().indexOf(dialog.selectedNameFilter()) + 1);
        return true;
    }

    bool stayOnTop_;
    QString folder_;
    QString title_;
    QStringList filters_;
    QString extension_;
    TOpenOptions options_ = 0;
};

} // namespace

Ref<IMorvatFileDialog> MakeFileDialog(bool stayOnTop)
{
    return MakeRef<FileDialog>(stayOnTop);
}

} // namespace mv::utility
