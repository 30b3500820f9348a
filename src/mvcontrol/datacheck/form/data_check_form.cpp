/*
 * Puts the check tree, the error tree and the explanation text in one window and links them to the
 * engine. The button minimises the window and hands the ticked checks to the engine, which calls
 * back through ListErrors with the number of errors to show. A change of focus in either tree
 * brings up the matching explanation; in the error tree it also shows the object in the drawing.
 * The error rows are looked up in the engine's own list, so both must change together.
 */
#include "mvcontrol/controls/form.h"
#include "mvcontrol/controls/form_settings.h"
#include "mvcontrol/controls/popup_menu.h"
#include "mvcontrol/datacheck/engine.h"
#include "mvcontrol/datacheck/form/check_tree.h"
#include "mvcontrol/datacheck/form/error_tree.h"
#include "mvcontrol/datacheck/form/explanation_view.h"
#include "mvcontrol/datacheck/highlighter.h"
#include "mvcontrol/frame/handlers.h"
#include "mvcontrol/frame/host_access.h"
#include "mvcontrol/resources/forms/ui_data_check.h"
#include "platform/desktop.h"

#include <QScopeGuard>

namespace mv {

namespace {

constexpr QPoint kDesignedPosition{253, 196};
// The left pane is at least this wide; FitCaptions widens the form by what goes beyond it.
constexpr int kLeftWidth = 386;

void AddFoldingItems(PopupMenu& menu, QTreeWidget* tree, const char* expandName, const char* collapseName)
{
    menu.AddItem(expandName, strings::kExpandChecks(), [tree] { tree->expandAll(); });
    menu.AddItem(collapseName, strings::kCollapseChecks(), [tree] { tree->collapseAll(); });
}

class TfmVeriKontrol final : public Form, public CheckForm {
public:
    explicit TfmVeriKontrol(TBaseVeriKontrol& engine);
    ~TfmVeriKontrol() override;

    void Present(Page page) override;
    void AddChecks(std::span<const TVKControlItem> items) override { checks_.Fill(items); }
    void ListErrors(std::size_t count) override;

private:
    Ui::fmVeriKontrol LoadControls();
    void AddMenus();
    void FitCaptions();

    void FormShow() override;
    void FormClose() override;
    void btnKontrolClick();
    void mTLChange();
    void TLChange();
    void ShowFocusedError() const;

    TBaseVeriKontrol& engine_;
    // Must stay ahead of the three members below, which bind to its widgets as they are
    // constructed.
    Ui::fmVeriKontrol ui_ = LoadControls();
    CheckTree checks_{*ui_.mTL};
    ErrorTree errors_{*ui_.TL};
    ExplanationView explanation_{*ui_.RE};
    bool fitted_ = false;
};

TfmVeriKontrol::TfmVeriKontrol(TBaseVeriKontrol& engine) : engine_(engine)
{
    // Not a dialog, which a window manager would minimise together with the host's window.
    setWindowFlags((windowFlags() & ~Qt::Dialog) | Qt::Window | Qt::WindowStaysOnTopHint);
    move(kDesignedPosition);
    // Lets the right pane take the extra width when the window grows.
    ui_.cxSplitter1->setStretchFactor(1, 1);
    AddMenus();
    new TMVFrmSet(this);

    OnSignal(ui_.btnKontrol, &QPushButton::clicked, this, [this] { btnKontrolClick(); });
    OnSignal(ui_.mTL, &QTreeWidget::currentItemChanged, this, [this] { mTLChange(); });
    OnSignal(ui_.TL, &QTreeWidget::currentItemChanged, this, [this] { TLChange(); });
    OnSignal(ui_.TL, &QTreeWidget::itemDoubleClicked, this, [this] { ShowFocusedError(); });
}

// The trees outlive the members that their signals would reach.
TfmVeriKontrol::~TfmVeriKontrol()
{
    ui_.mTL->disconnect(this);
    ui_.TL->disconnect(this);
}

Ui::fmVeriKontrol TfmVeriKontrol::LoadControls()
{
    Ui::fmVeriKontrol ui;
    Load(ui);
    return ui;
}

void TfmVeriKontrol::AddMenus()
{
    auto* const errorMenu = new PopupMenu("pmHataListe", ui_.TL);
    errorMenu->AddItem("Yazdr1", strings::kPrintErrors(), [this] { errors_.Print(); });
    errorMenu->addSeparator();
    AddFoldingItems(*errorMenu, ui_.TL, "mAacGster1", "YalnzcaAnaBalklarGster1");
    AddFoldingItems(*new PopupMenu("pmControl", ui_.mTL), ui_.mTL, "mnGster1", "YalnzcaAnaBalklarGster2");
}

void TfmVeriKontrol::Present(Page page)
{
    // Fitted on the first showing only, so that a later one keeps the size the user has given the
    // window.
    if (!std::exchange(fitted_, true))
        FitCaptions();
    show();
    // Clears just the minimised state; a maximised window stays maximised.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    activateWindow();
    ui_.pgControl->setCurrentWidget(page == Page::Errors ? ui_.cxTabSheet2 : ui_.cxTabSheet1);
}

// In a font wider than the designed one, the form grows by what the longest caption needs.
void TfmVeriKontrol::FitCaptions()
{
    // If the tree needs 420, the form grows by 420 - 386 = 34. If it needs 300, the left pane
    // keeps 386 and the form its width.
    const int left = std::max(kLeftWidth, checks_.FullWidth());
    resize(width() + left - kLeftWidth, height());
    ui_.cxSplitter1->setSizes({left, 1});
}

void TfmVeriKontrol::ListErrors(std::size_t count)
{
    errors_.Fill(engine_.Errors(), count);
    // A count of zero empties the tree but leaves the page, so clearing the errors does not take
    // the user away from the checks.
    if (count > 0)
        ui_.pgControl->setCurrentWidget(ui_.cxTabSheet2);
}

void TfmVeriKontrol::FormShow()
{
    AcquireHighlighter();
    ShowingFailure("RootNode", [this] {
        checks_.FocusFirstNode();
        // Called outright, because focusing a node that is already current raises no signal.
        mTLChange();
    });
}

// The form may be closed after the module has let go of the host.
void TfmVeriKontrol::FormClose()
{
    ReleaseHighlighter(HasHost());
}

// The form makes way for the drawing, in which the user may have a region to pick.
void TfmVeriKontrol::btnKontrolClick()
{
    // Returns before the guard exists, so a second press during a run does not bring the window
    // back in the user's way.
    if (engine_.IsBusy())
        return;
    // The size is taken now, before the window is minimised. The guard also restores the window
    // when no region is picked or the run throws.
    const auto comeBack = qScopeGuard([this, before = size()] {
        setWindowState(Qt::WindowNoState);
        resize(before);
    });
    setWindowState(Qt::WindowMinimized);
    engine_.CheckAndReport(checks_.CollectCheckedItems());
}

void TfmVeriKontrol::mTLChange()
{
    // With no node focused, the last explanation stays.
    if (const auto helpFile = checks_.FocusedHelpFile())
        explanation_.Show(*helpFile);
}

void TfmVeriKontrol::TLChange()
{
    try {
        ShowFocusedError();
    } catch (const std::exception& failure) {
        // Caught here so that an object that cannot be shown does not keep the explanation below
        // from appearing.
        platform::ShowMessage(Printf("showerror hata: %s", failure.what()));
    }
    // The two trees are matched by caption: the error's check is looked up in the check tree,
    // which holds the help file. No match leaves the text as it is.
    if (const auto helpFile = checks_.HelpFileOf(errors_.FocusedCheck()))
        explanation_.Show(*helpFile);
}

// A category row shows no object.
void TfmVeriKontrol::ShowFocusedError() const
{
    if (const auto place = errors_.FocusedError())
        engine_.Errors().at(*place).ShowObject();
    else
        ClearHighlight();
}

} // namespace

std::unique_ptr<CheckForm> CreateCheckForm(TBaseVeriKontrol& engine)
{
    // The form keeps a reference to the engine, which must outlive it.
    return std::make_unique<TfmVeriKontrol>(engine);
}

} // namespace mv
