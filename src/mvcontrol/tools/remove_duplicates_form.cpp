/*
 * Shows the dialog that gathers the options for removing duplicates. Execute fills the form from
 * the options, runs it modally, and copies the controls back only after confirmation. The OK
 * handler checks the two text fields and can keep the form open, so a confirmed form has both of
 * them filled in. The browse buttons write into the same edits that the user can type in.
 */
#include "mvcontrol/tools/remove_duplicates.h"

#include "mvcontrol/controls/form_settings.h"
#include "mvcontrol/frame/dialogs.h"
#include "mvcontrol/frame/handlers.h"
#include "mvcontrol/lib/text.h"
#include "mvcontrol/resources/forms/ui_remove_duplicates.h"
#include "mvcontrol/resources/strings.h"
#include "platform/paths.h"
#include "platform/qt_text.h"

#include <QFileDialog>

namespace mv {

namespace {

class TfmMvRmDupl final : public Form {
public:
    // The values of the last use, when there was one, replace these as the form shows.
    explicit TfmMvRmDupl(const TRemoveDuplOptions& options) : Form(Border::Dialog)
    {
        // The handlers and values below reach into the controls, so these must be loaded first.
        Load(ui_);
        move(283, 217);
        (new TMVFrmSet(this))->SetAutoValues(true);
        OnSignal(ui_.edPath, &TMvEdit::OnButtonClick, this, [this] { edPathPropertiesButtonClick(); });
        OnSignal(ui_.edNewFile, &TMvEdit::OnButtonClick, this, [this] { edNewFilePropertiesButtonClick(); });
        OnSignal(ui_.OCHPanel1, &TOCHPanel::ochOnOkClick, this, [this] { RequireFields(); });

        ui_.cbPoly->setChecked(options.TypeSet.Has(ObjectKind::Polyline));
        ui_.cbPoint->setChecked(options.TypeSet.Has(ObjectKind::Point));
        ui_.edPath->SetValueText(options.Folder.Utf8());
        ui_.cbSubDir->setChecked(options.SubDirs);
        ui_.edNewFile->SetValueText(options.NewFile.Utf8());
    }

    void Read(TRemoveDuplOptions& options) const
    {
        options.Folder = ShortPath(ui_.edPath->GetValueText());
        options.NewFile = ShortPath(ui_.edNewFile->GetValueText());
        options.SubDirs = ui_.cbSubDir->isChecked();
        options.TypeSet.Set(ObjectKind::Polyline, ui_.cbPoly->isChecked());
        options.TypeSet.Set(ObjectKind::Point, ui_.cbPoint->isChecked());
    }

private:
    // Without a folder the run could name none that it failed to read, and without a name it has nowhere to write.
    void RequireFields()
    {
        // Stops at the first blank field, so the user gets one complaint at a time, the folder's
        // before the file name's.
        if (Require(*ui_.edPath, strings::kNoFolder(strings::kChooseFolderTitle())))
            Require(*ui_.edNewFile, strings::kNoFileName(strings::kNewFileCaption()));
    }

    // Whether the edit holds more than blanks; otherwise the form stays open, on it.
    bool Require(TMvEdit& edit, const std::string& complaint)
    {
        // Only blankness is tested: three spaces are refused, while the name of a folder that does
        // not exist passes.
        if (!Trimmed(edit.GetValueText()).empty())
            return true;
        // Takes back the result of the OK click, which would otherwise close the form.
        SetModalResult(mrNone);
        UtilityMessageDlg(MessageKind::Warning, complaint);
        edit.setFocus();
        return false;
    }

    void edPathPropertiesButtonClick()
    {
        QFileDialog browser(this, ToQt(strings::kChooseFolderTitle()));
        browser.setObjectName("BD");
        browser.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::ShowDirsOnly);
        browser.setFileMode(QFileDialog::Directory);
        browser.setDirectory(ToQt(platform::ExpandFileName(ui_.edPath->GetValueText())));
        // Cancelling leaves the edit as it was. If nothing is selected, value(0) gives an empty
        // string instead of failing.
        if (browser.exec() == Accepted)
            ui_.edPath->SetValueText(browser.selectedFiles().value(0).toStdString());
    }

    void edNewFilePropertiesButtonClick()
    {
        const auto chosen = SaveFileDialog({.fileName = ui_.edNewFile->GetValueText(),
                                            .title = strings::kSaveDrawingTitle(),
                                            .defaultExt = "MVZ",
                                            .filter = strings::kSaveDrawingFilter(),
                                            .options = ofPathMustExist});
        // No value means that no file was chosen, and the name in the edit stays.
        if (chosen)
            ui_.edNewFile->SetValueText(*chosen);
    }

    Ui::fmMvRmDupl ui_;
};

} // namespace

bool TMvRemoveDuplObj::Execute(TRemoveDuplOptions& options)
{
    TfmMvRmDupl form(options);
    const bool confirmed = form.ShowModal();
    // The form still exists after its modal loop has ended, so its controls can be read here.
    // Without confirmation the caller's options stay untouched.
    if (confirmed)
        form.Read(options);
    return confirmed;
}

} // namespace mv
