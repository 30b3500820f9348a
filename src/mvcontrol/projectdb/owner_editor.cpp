/*
 * Shows a modal form in which a grid and a navigator work on the same owner dataset. Navigator
 * clicks go through the grid's Apply, so typing is dealt with before the dataset moves. The grid
 * calls back after each change, and that refreshes the record count and the buttons. Closing the
 * form stores the last edit.
 */
#include "mvcontrol/projectdb/owner_editor.h"

#include "mvcontrol/controls/form_settings.h"
#include "mvcontrol/frame/handlers.h"
#include "mvcontrol/frame/host_access.h"
#include "mvcontrol/resources/forms/ui_owner_editor.h"
#include "platform/qt_text.h"

namespace mv {

using platform::Dataset;

namespace {

class TfmMalik final : public Form {
public:
    TfmMalik(Dataset& owners, std::vector<OwnerGridRow> rows, const ShortText& parcelKey)
        : owners_(owners), parcelKey_(parcelKey)
    {
        Load(ui_);
        new TMVFrmSet(this);
        ui_.lbParcel->setText(ToQt(parcelKey));
        // Bind calls the callback once before it returns, so the controls must have been loaded by
        // then.
        ui_.vgMalik->Bind(owners, std::move(rows), [this] { dsMalikDataChange(); });
        ui_.cxDBNavigator1->onAction = [this](const DataNavigator::Action& action, bool keepsTyping) {
            // With the editor closed first, Apply finds no typing to commit.
            if (!keepsTyping)
                ui_.vgMalik->DropTyping();
            ui_.vgMalik->Apply(action);
        };
        OnSignal(ui_.cxButton1, &QPushButton::clicked, this, [this] { cxButton1Click(); });
    }

    // The form must run first, because stored_ is set while it closes.
    bool Execute() { return ShowModal() && stored_; }

private:
    bool FormCloseQuery() override
    {
        // Ends a pending edit and remembers whether that worked. The form closes either way, and a
        // refusal shows only in the result of Execute.
        stored_ = ui_.vgMalik->Apply(&Dataset::CheckBrowseMode);
        return true;
    }

    void dsMalikDataChange()
    {
        ui_.lbCount->setText(ToQt(Printf("%d/%d", owners_.RecNo(), owners_.RecordCount())));
        ui_.cxDBNavigator1->EnableButtonsFor(owners_);
    }

    // The share check is the host's own service's.
    void cxButton1Click()
    {
        const auto service = RolvexUtils() ? RolvexUtils()->GetOwnerService() : nullptr;
        // The report is skipped if the typing was refused or the refresh failed.
        if (service && ui_.vgMalik->Apply(&Dataset::Refresh))
            service->ShowShareReport(parcelKey_);
    }

    Ui::fmMalik ui_;
    Dataset& owners_;
    ShortText parcelKey_;
    bool stored_ = false;
};

} // namespace

bool RunOwnerEditor(Dataset& owners, std::vector<OwnerGridRow> rows, const ShortText& parcelKey)
{
    return TfmMalik(owners, std::move(rows), parcelKey).Execute();
}

} // namespace mv
