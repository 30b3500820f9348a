// The base of the module's forms. A form's constructor goes like this:
//
//     TfmExample::TfmExample() : Form(Border::Dialog)
//     {
//         Load(ui_);
//         move(283, 217); // without a designed position it is centred
//         new TMVFrmSet(this);
//         OnSignal(ui_.OCHPanel1, &TOCHPanel::ochOnOkClick, this, [this] {
//             if (ui_.edName->GetValueText().empty())
//                 SetModalResult(mrNone); // stays open
//         });
//     }
#pragma once

#include <QDialog>
#include <QScopedValueRollback>

#include <cstdint>
#include <functional>
#include <vector>

namespace mv {

enum TModalResult : std::int32_t { mrNone, mrOk, mrCancel };

// A form has no Qt parent, so only its maker deletes it. On the screen a modal one belongs to the modal window, or
// else the host's window, of the moment at which it is shown.
class Form : public QDialog {
    Q_OBJECT

public:
    // With a dialog's border the form keeps its designed size, or as much more as its captions need.
    enum class Border { Sizeable, Dialog };

    explicit Form(Border border = Border::Sizeable);
    ~Form() override;

    // The form that `control` stands on; null when there is none.
    static Form* Of(const QWidget& control);

    // Builds the controls of a form definition.
    template <class Ui> void Load(Ui& ui)
    {
        const QScopedValueRollback loading(loading_, true);
        ui.setupUi(this);
    }
    bool IsLoading() const { return loading_; }
    bool IsSizeable() const { return border_ == Border::Sizeable; }

    // What has been put on the form, in the order of its definition, without the inner parts of the controls.
    std::vector<QObject*> Components() const;

    // True when the form was closed with OK.
    bool ShowModal();

    TModalResult ModalResult() const { return modalResult_; }
    // Anything but mrNone closes the form, as accept and reject do. mrOk closes it only when every unit-aware
    // edit that the user can reach holds a value that will do; the first that does not is complained of.
    void SetModalResult(TModalResult result);
    // Sets the result, and closes the form after `handler` unless that has taken the result back. With mrOk the
    // edits are checked first, and the handler does not run while one of them will not do.
    void Propose(TModalResult result, const std::function<void()>& handler);

    using QDialog::focusNextPrevChild;
    void setVisible(bool visible) override;
    // Where OK, Cancel, Esc and the window's own button all arrive.
    void done(int code) override;

signals:
    // For the components on the form.
    void BeforeShow();
    void AfterShow();
    void BeforeClose();
    void BeforeDestroy();

protected:
    // What these throw is shown to the user.
    virtual void FormShow() {}
    // False, or a failure, keeps the form open.
    virtual bool FormCloseQuery() { return true; }
    virtual void FormClose() {}

private:
    void FitContents();
    void JoinOwner();
    bool EditsAccept();

    Border border_;
    TModalResult modalResult_ = mrNone;
    bool loading_ = false;
    bool proposing_ = false;
};

} // namespace mv
