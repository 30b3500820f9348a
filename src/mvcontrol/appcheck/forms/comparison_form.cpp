/*
 * Shows received and computed totals in one table and turns two check boxes into RegisterOptions.
 * Execute fills the table first and applies the limits on registration second, because filling
 * ticks the register box when all differences are zero and the limits may have to clear it again.
 * The options are read only if the user confirms.
 */
#include "mvcontrol/appcheck/forms/comparison_form.h"

#include "mvcontrol/controls/form_settings.h"
#include "mvcontrol/frame/handlers.h"
#include "mvcontrol/frame/host_access.h"
#include "mvcontrol/resources/forms/ui_comparison.h"
#include "platform/qt_text.h"

namespace mv {

namespace {

constexpr int kValueColumnWidth = 100;

class ComparisonWindow : public Form {
public:
    explicit ComparisonWindow(const ComparisonForm& design) : Form(Border::Dialog), design_(design)
    {
        Load(ui_);
        setObjectName(design.name);
        setWindowTitle(ToQt(design.title()));
        ui_.cbTescileGonder->setText(ToQt(design.registerCaption()));
        new TMVFrmSet(this);

        // The clear box follows the register box: ticking one enables and ticks the other, and
        // unticking reverses both. The user can still untick clearing alone. Connecting before the
        // table is filled lets the tick set there carry over.
        connect(ui_.cbTescileGonder, &QCheckBox::toggled, ui_.cbClearTescil, &QCheckBox::setEnabled);
        connect(ui_.cbTescileGonder, &QCheckBox::toggled, ui_.cbClearTescil, &QCheckBox::setChecked);
        OnSignal(ui_.OCHPanel1, &TOCHPanel::ochOnHelpClick, this,
                 [this] { Check(MorvatApi().ShowHelp(kResultHelpFile, design_.helpContext)); });
    }

    void FillTreeList(const TXMLObject& received, const TXMLObject& computed, const Shortfalls& shortfalls)
    {
        const bool filled = ui_.TL->Fill([&] { return CompareValues(received, computed, shortfalls); });
        // A failed fill must not leave the box ticked, since its rows prove no match.
        ui_.cbTescileGonder->setChecked(filled && AllDifferencesZero(ui_.TL->Rows()));

        const int needed =
            ui_.TL->FitColumns({design_.typeColumnWidth, kValueColumnWidth, kValueColumnWidth, kValueColumnWidth});
        // The window grows to fit the columns but does not shrink below the design's width.
        resize(std::max(design_.width, needed), height());
    }

    void AllowRegistration(bool allowed, const std::string& whyOff)
    {
        ui_.cbTescileGonder->setEnabled(allowed && whyOff.empty());
        if (!whyOff.empty()) {
            ui_.cbTescileGonder->setChecked(false);
            ui_.cbTescileGonder->setText(ToQt(design_.registerCaption() + " (" + whyOff + ")"));
        }
    }

    RegisterOptions Options() const
    {
        // Disabling a box does not untick it, so with nothing counted it may still be ticked; both
        // states have to be tested.
        const bool registers = ui_.cbTescileGonder->isEnabled() && ui_.cbTescileGonder->isChecked();
        return {registers, registers && ui_.cbClearTescil->isChecked()};
    }

private:
    // Only a reference, so the design must outlive the window. Execute passes itself and destroys
    // the window before it returns.
    const ComparisonForm& design_;
    Ui::fmComparison ui_;
};

} // namespace

std::optional<RegisterOptions> ComparisonForm::Execute(const TXMLObject& received, const TXMLObject& computed,
                                                       const Shortfalls& shortfalls, bool anythingCounted,
                                                       const std::string& registrationOff) const
{
    ComparisonWindow window(*this);
    window.FillTreeList(received, computed, shortfalls);
    window.AllowRegistration(anythingCounted, registrationOff);
    return window.ShowModal() ? std::optional(window.Options()) : std::nullopt;
}

} // namespace mv
