// The OK / Cancel / Help bar of every form. In a form definition it is the last item of the form's box layout:
//
//     <widget class="mv::TOCHPanel" name="OCHPanel1">
//      <property name="ochWantHelpButton"><bool>false</bool></property>
//     </widget>
//
// A layout given to the panel fills the room that the buttons leave, and needs no margins of its own.
#pragma once

#include "mvcontrol/controls/panel_button.h"
#include "mvcontrol/frame/look_and_feel.h"

#include <QBoxLayout>
#include <QFrame>
#include <QPointer>

#include <cstdint>
#include <vector>

namespace mv {

enum TOCHPanelAlignment : std::uint8_t { ochBottom, ochRight, ochLeft, ochTop };

// The setters of stored properties are named as the form compiler calls them.
class TOCHPanel : public QFrame {
    Q_OBJECT

public:
    explicit TOCHPanel(QWidget* parent = nullptr);

    // These three move the buttons and leave the panel's size. A button grows when its caption needs it.
    int ochButtonSpacing() const { return metrics_.spacing; }
    void setOchButtonSpacing(int spacing);
    int ochButtonHeight() const { return metrics_.button.height(); }
    void setOchButtonHeight(int height);
    int ochButtonWidth() const { return metrics_.button.width(); }
    void setOchButtonWidth(int width);

    TOCHPanelAlignment ochPanelAlignment() const { return alignment_; }
    void setOchPanelAlignment(TOCHPanelAlignment alignment);

    // Of the last click on OK or Cancel.
    TModalResult ModalResult() const { return modalResult_; }
    void setModalResult(TModalResult result) { modalResult_ = result; }

    bool ochWantHelpButton() const { return helpButton_ != nullptr; }
    void setOchWantHelpButton(bool wanted);
    bool ochWantCancelButton() const { return cancelButton_ != nullptr; }
    void setOchWantCancelButton(bool wanted);

    bool ochModalBehaviour() const { return modalBehaviour_; }
    void setOchModalBehaviour(bool modal);

    bool ochOkEnabled() const { return okButton_->isEnabledTo(this); }
    void setOchOkEnabled(bool enabled) { okButton_->setEnabled(enabled); }

    // A caption in a form definition is ignored, so that it cannot override the language in force.
    QString ochOkButtonCaption() const { return okButton_->text(); }
    void setOchOkButtonCaption(const QString& caption);

    // The topic that Help shows while nothing is connected to ochOnHelpClick; 0 is none.
    void setHelpContext(std::int32_t context) { helpContext_ = context; }

    // Named "OkButton", "CancelButton" and "HelpButton"; null when not wanted.
    PanelButton* OkButton() const { return okButton_; }
    PanelButton* CancelButton() const { return cancelButton_; }
    PanelButton* HelpButton() const { return helpButton_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    // The form's modal result is already set. It closes afterwards, unless a handler sets mrNone.
    void ochOnOkClick();
    void ochOnCancelClick();
    void ochOnHelpClick();

protected:
    bool event(QEvent* event) override;

private:
    struct Metrics {
        int spacing = 5;
        QSize button{75, 25};
    };

    void CreateOkButton();
    void CreateCancelButton();
    void CreateHelpButton();
    void ButtonClick(TModalResult result, void (TOCHPanel::*notification)());
    void HelpButtonClick();

    bool IsBar() const { return alignment_ == ochBottom || alignment_ == ochTop; }
    std::vector<PanelButton*> Buttons() const;
    QSize ButtonSize(const Metrics& metrics) const;
    void SizeToAlignment();
    void Dock();
    void ArrangeButtons();
    void CaptionsChanged();

    QPointer<QBoxLayout> contents_; // the form's other items, once the panel has docked
    Metrics metrics_;
    Metrics sizedFor_; // as they were when the panel last took its size
    TOCHPanelAlignment alignment_ = ochBottom;
    TModalResult modalResult_ = mrNone;
    bool modalBehaviour_ = false;
    std::int32_t helpContext_ = 0;
    LookAndFeelController lookAndFeel_;
    PanelButton* okButton_ = nullptr;
    PanelButton* cancelButton_ = nullptr;
    PanelButton* helpButton_ = nullptr;
};

} // namespace mv
