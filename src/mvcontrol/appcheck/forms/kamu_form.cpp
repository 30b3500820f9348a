/*
 * Shows old parcels as top rows of a tree with the new ones below them, and passes the current
 * row's parcel on to be shown in the drawing. The window owns neither the tables nor the two
 * lists; it refers to the caller's and reads the lists again at each refill. It acquires the
 * highlighter at the end of construction and releases it on destruction, once the tree can no
 * longer call back.
 */
#include "mvcontrol/appcheck/forms/kamu_form.h"

#include "mvcontrol/appcheck/checks/kamu_check.h"
#include "mvcontrol/appcheck/checks/project_tables.h"
#include "mvcontrol/appcheck/forms/help.h"
#include "mvcontrol/controls/form_settings.h"
#include "mvcontrol/datacheck/highlighter.h"
#include "mvcontrol/frame/handlers.h"
#include "mvcontrol/frame/host_access.h"
#include "mvcontrol/projectdb/connections.h"
#include "mvcontrol/resources/forms/ui_expropriation.h"
#include "platform/desktop.h"

namespace mv {

namespace {

class KamuWindow : public Form {
public:
    KamuWindow(ProjectTables& tables, const ParcelList& list1, const ParcelList& list2)
        : tables_(tables), list1_(list1), list2_(list2)
    {
        Load(ui_);
        new TMVFrmSet(this);
        Connect();
        FillTreeList(false);
        resize(std::max(width(), ui_.TL->FitColumns({120, 75, 20, 120, 75, 85})), height());
        AcquireHighlighter();
    }

    ~KamuWindow() override
    {
        // The tree outlives this part of the form.
        ui_.TL->disconnect(this);
        ReleaseHighlighter(true);
    }

private:
    void Connect()
    {
        PopupMenu& menu = ui_.TL->Menu();
        menu.addSeparator();
        // Both entries rebuild the rows from the lists already held, without another scan.
        menu.AddItem("mnHatali", strings::kOnlyWrongParcels(), [this] { FillTreeList(true); });
        menu.AddItem("mnTumu", strings::kAllParcels(), [this] { FillTreeList(false); });
        // Moving to a row shows its parcel at the present scale; a double click also zooms.
        OnSignal(ui_.TL, &QTreeWidget::currentItemChanged, this, [this] { ShowParcel(false); });
        OnSignal(ui_.TL, &QTreeWidget::doubleClicked, this, [this] { ShowParcel(true); });
        OnSignal(ui_.OCHPanel1, &TOCHPanel::ochOnHelpClick, this,
                 [] { Check(MorvatApi().ShowHelp(kResultHelpFile, kKamuHelp)); });
    }

    void FillTreeList(bool onlyErrors)
    {
        ui_.TL->Fill([&] { return CompareParcels(list1_, list2_, onlyErrors); });
    }

    void ShowParcel(bool zoom)
    {
        const QTreeWidgetItem* const row = ui_.TL->currentItem();
        // There is no current item when the tree is empty, for instance.
        if (!row)
            return;
        // A failure becomes a message, so the form stays usable for the other parcels.
        try {
            // A row with a parent is a new parcel and has its name in another column than an old
            // one.
            const int column = row->parent() ? expropriation::clParsel2 : expropriation::clParsel;
            tables_.ShowParcel(row->text(column).toStdString(), zoom);
        } catch (const std::exception& failure) {
            platform::ShowMessage(strings::kShowParcelFailed(failure.what()));
        }
    }

    ProjectTables& tables_;
    const ParcelList& list1_;
    const ParcelList& list2_;
    Ui::fmKontFunc_Kamu ui_;
};

} // namespace

bool TfmKontFunc_Kamu::Execute(TdmMap& dmMap, const ShortText& projectPath, const ParcelList& list1,
                               const ParcelList& list2)
{
    // Declared before the window, which keeps a reference to it, and so destroyed after it.
    ProjectTables tables(dmMap, GetMDBFileName(projectPath));
    return KamuWindow(tables, list1, list2).ShowModal();
}

} // namespace mv
