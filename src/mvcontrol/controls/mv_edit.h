// The edit for numbers with a unit, and for texts. In a form definition the data type comes first:
//
//     <widget class="mv::TMvEdit" name="edPath">
//      <property name="Mv_DataType"><enum>mv::edtString</enum></property>
//      <property name="MaxLength"><number>250</number></property>
//      <property name="Mv_ShowButton"><bool>true</bool></property>
//     </widget>
//
// A form hears of changes through textChanged, and of the button, here "edPathButton", through OnButtonClick.
#pragma once

#include "mvcontrol/controls/edit_label.h"
#include "mvcontrol/controls/edit_model.h"

#include <QLineEdit>
#include <QPointer>
#include <QTimer>

#include <memory>

class QToolButton;

namespace mv {

// The setters of stored properties are named as the form compiler calls them.
class TMvEdit : public QLineEdit {
    Q_OBJECT

public:
    // The maximum length of a QLineEdit that has none.
    static constexpr int kNoLimit = 32767;

    explicit TMvEdit(QWidget* parent = nullptr);
    ~TMvEdit() override;

    // UTF-8. A text that is set is never cut, and a path is best passed on through ShortPath.
    std::string GetValueText() const { return model_.GetValueText(); }
    void SetValueText(std::string_view text);
    // In the base unit of the kind, whatever unit is shown.
    double GetBaseValue() const { return model_.GetBaseValue(); }
    void SetBaseValue(double value);
    void ChangeUnit(std::string_view name);

    // Checks the value, as leaving the edit does. Returns the message for a value that will not do.
    std::optional<std::string> ValidateEdit();
    // Checks the value and, when it will not do, says so at once and takes the focus. A complaint that leaving
    // the edit has left for later is then not made again.
    bool AcceptValue();

    const EditModel& Model() const { return model_; }
    const TMvButtonEditProperties& Properties() const { return model_.Properties; }
    void SetProperties(const TMvButtonEditProperties& properties);

    TMvEditDataType Mv_DataType() const { return model_.Shape().DataType(); }
    void setMv_DataType(TMvEditDataType type);
    int MaxLength() const { return model_.Shape().MaxLength(); }
    void setMaxLength(int length);
    TMvUnitType Mv_UnitType() const { return model_.Shape().UnitType(); }
    void setMv_UnitType(TMvUnitType type);
    const std::string& Mv_PictureMask() const { return model_.Shape().PictureMask(); }
    void setMv_PictureMask(const QString& picture);
    TUnitAndPrecision MV_UnitAndPrecision() const { return model_.Shape().UnitAndPrecision(); }
    void setMV_UnitAndPrecision(TUnitAndPrecision source);

    // The unit is the settings' to choose, whatever a form asks for.
    bool Mv_AllowChangeUnit() const { return false; }
    void setMv_AllowChangeUnit(bool) {}
    bool Mv_ShowButton() const;
    void setMv_ShowButton(bool shown);
    void setTrimBlanks(bool trim) { model_.Properties.TrimBlanks = trim; }
    void setInputRequired(bool required) { model_.Properties.InputRequired = required; }
    void setUseThousandSeperator(bool use);

    // Null once somebody has deleted it.
    TEditLabel* SubLabel() const { return label_; }
    TLabelType LabelType() const { return labelType_; }
    void setLabelType(TLabelType type);
    void setLabelPosition(TUnitLabelPosition position);
    void setLabelSpacing(int spacing);
    QString LabelCustomCaption() const { return label_ ? label_->text() : QString(); }
    void setLabelCustomCaption(const QString& caption);

signals:
    void OnButtonClick();
    void OnEnter();
    void OnUnitChange(const QString& fromUnit, const QString& toUnit);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void CreateButton();
    void PlaceButton();
    void UnitChanged(const std::string& oldUnit);
    void TakeText();
    void ApplyMask();
    void ShowValue();
    void Complain();

    EditModel model_;
    std::unique_ptr<QValidator> validator_;
    QToolButton* button_ = nullptr;
    QPointer<TEditLabel> label_;
    TLabelType labelType_ = ltShort;
    bool editing_ = false; // has the focus, or has lent it to a menu or another window
    bool showing_ = false; // the text is being set from the value, and not the other way round
    std::string complaint_;
    QTimer complaintTimer_;
};

} // namespace mv
