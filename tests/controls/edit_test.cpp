/*
 * Drives the edits of the sample form by keyboard, mouse and program, and checks what they keep
 * apart: the text shown, the text as a value, and a base value that does not depend on the
 * display. At rest the text carries the signs and groups of its unit, with the focus it turns into
 * something to type in, and on leaving it is checked and tidied, so the tests often go in and out
 * between two readings. Units come from the settings, which have to be written before the unit
 * type is set.
 */
#include "mvcontrol/frame/handlers.h"
#include "sample_form.h"

#include <QClipboard>
#include <QToolButton>

namespace mv::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

void ChooseUnit(const char* setting, const char* unit)
{
    CreateSettingsIni("Settings").WriteString("UnitSettings", setting, unit);
}

// The edit under test starts without the focus.
class Edit : public ModuleTest {
protected:
    Edit()
    {
        edit->setMv_UnitType(utNone);
        form.Open();
    }

    void Enter(std::string_view text)
    {
        edit->setFocus();
        edit->selectAll();
        Type(edit, text);
    }

    void Leave()
    {
        QTest::keyClick(edit, Qt::Key_Tab);
        // Runs whatever the loss of focus has queued, so that a test sees the settled state.
        QCoreApplication::processEvents();
    }

    SampleForm form;
    TMvEdit* edit = form.edAngle;
};

TEST_F(Edit, ShowsAnEmptyNumberAsZeroUntilItHasTheFocus)
{
    EXPECT_EQ(edit->Mv_PictureMask(), "################.###");
    EXPECT_EQ(Shown(edit), "0.000");
    Click(edit);
    EXPECT_EQ(Shown(edit), "");
    Leave();
    // The zeros at rest are for show: the value is still empty, and their number follows the mask
    // or the unit type.
    EXPECT_EQ(edit->GetValueText(), "");
    edit->setMv_UnitType(utFlow);
    EXPECT_EQ(Shown(edit), "0.00000");
}

TEST_F(Edit, TakesOnlyWhatItsMaskAllows)
{
    // A comma is taken for the decimal point, and a character that does not fit is dropped while
    // typing goes on: under 99.9, 1234.56 gives 12, loses 3 and 4, then takes .5 and loses the 6.
    // The sign does not use up one of the three places of ###.
    const struct {
        TMvEditDataType type;
        const char *picture, *typed, *shown;
    } cases[] = {{edtFloat, "", "-1a2,34567", "-12.345"},       {edtFloat, "99.9", "1234.56", "12.5"},
                 {edtFloat, "#################.#", "7", "7.0"}, {edtInteger, "###", "-1.2345", "-123"},
                 {edtInteger, "###########", "12345", "123"},   {edtString, "?????", "ığüşi, öç", "ığüşi"}};
    for (const auto& [type, picture, typed, shown] : cases) {
        edit->setMv_DataType(type);
        if (*picture) {
            edit->setMV_UnitAndPrecision(byDesign);
            edit->setMv_PictureMask(picture);
        }
        Enter(typed);
        Leave();
        EXPECT_EQ(Shown(edit), shown) << typed;
    }
}

TEST_F(Edit, LimitsTypingButNeverCutsATextFromTheProgram)
{
    TMvEdit* const path = form.edPath;
    path->setMaxLength(300);
    EXPECT_EQ(path->Mv_PictureMask(), std::string(20, 'X'));
    path->SetValueText("  /çizimler/проект/uygulama sonrası.MVZ ");
    EXPECT_EQ(path->GetValueText(), "/çizimler/проект/uygulama sonrası.MVZ");
    path->setTrimBlanks(false);
    path->SetValueText(" ");
    // The mask has 20 places and the blank takes the first, which leaves 19 for typing. The path
    // of 37 characters set above was kept whole.
    Type(path, std::string(30, 'a'));
    EXPECT_EQ(path->GetValueText(), ' ' + std::string(19, 'a'));
}

TEST_F(Edit, UpperCaseFollowsTurkishRules)
{
    edit->setMv_DataType(edtString);
    edit->SetProperties({.UpperCase = true});
    Enter("iıİIşâ");
    // Pasted text is converted like typed text: i becomes İ and ı becomes I.
    QGuiApplication::clipboard()->setText("ilçe");
    QTest::keySequence(edit, QKeySequence::Paste);
    EXPECT_EQ(edit->GetValueText(), "İIİIŞÂİLÇE");
    // The second round finds the upper-case text already there and still has to convert the same
    // input.
    for (int i = 0; i < 2; ++i) {
        edit->SetValueText("izmir");
        EXPECT_EQ(edit->GetValueText(), "İZMİR");
    }
}

TEST_F(Edit, ComplainsOfABadValueAndKeepsTheFocus)
{
    UseTurkishLocale();
    edit->SetProperties({.MinValue = 1, .MaxValue = 10});
    Enter("11");
    Leave();
    QTest::keyClick(edit, Qt::Key_Return);
    const std::string range = "2\tLütfen 1,00 ile 10,00 arasında bir değer giriniz.";
    EXPECT_THAT(messages.Take(), ElementsAre(range, range));
    EXPECT_EQ(form.focusWidget(), edit);
    EXPECT_TRUE(form.isVisible());

    // Cancel must work while the value is still bad, without a further complaint.
    Click(form.OCHPanel1->CancelButton());
    QCoreApplication::processEvents();
    EXPECT_FALSE(form.isVisible());
    EXPECT_THAT(messages.Take(), IsEmpty());

    // A value from the program is moved to the nearest limit instead of being refused.
    edit->SetBaseValue(11);
    EXPECT_EQ(edit->GetValueText(), "10.000");
}

TEST_F(Edit, ARequiredValueIsNeitherEmptyNorZero)
{
    edit->setInputRequired(true);
    edit->SetValueText("0");
    EXPECT_EQ(edit->ValidateEdit(), "Lütfen bir değer giriniz.");
    form.edPath->setInputRequired(true);
    EXPECT_EQ(form.edPath->ValidateEdit(), "Lütfen bir değer giriniz.");

    ChooseUnit("COORDINATE", "dms");
    edit->setMv_UnitType(utCoorN);
    // A coordinate in dms may be zero, so what counted as missing before now passes; the empty
    // text is refused with a message of its own.
    EXPECT_EQ(edit->ValidateEdit(), std::nullopt);
    edit->SetValueText("");
    edit->setFocus();
    EXPECT_EQ(edit->ValidateEdit(), "Lütfen dms koordinat değerini giriniz.");
}

TEST_F(Edit, ATextThatIsNoNumberIsShownButCountsAsZero)
{
    edit->SetValueText("12 m");
    EXPECT_EQ(Shown(edit), "12 m");
    EXPECT_EQ(edit->GetBaseValue(), 0);
    EXPECT_NE(edit->ValidateEdit(), std::nullopt);
    edit->setFocus();
    EXPECT_EQ(Shown(edit), "");
}

TEST_F(Edit, GivesBackItsBaseValueInEveryDisplayForm)
{
    // Grads are the base of an angle: 50.125 * 0.9 = 45.1125 degrees, which is 45° 6' 45". For
    // -0.5 the degrees come out as 0, so the minus sign has to be written separately.
    const struct {
        TMvUnitType kind;
        const char *setting, *unit;
        double value;
        const char *atRest, *focused;
    } cases[] = {{utAngle, "ANGLE", "grad", 50.125, "50.125", "50.125"},
                 {utAngle, "ANGLE", "dd", 50, "45.000", "45.000"},
                 {utAngle, "ANGLE", "dms", 50.125, "  45° 6'45.000\"", "__45°_6'45.000\""},
                 {utAngle, "ANGLE", "dms", -0.5, "  -0°27' 0.000\"", "__-0°27'_0.000\""},
                 {utCoorE, "COORDINATE", "dms", 32.75, "  32°45' 0.000\"", "__32°45'_0.000\""},
                 {utCoorE, "COORDINATE", "dd", 32.75, "32.750", "32.750"},
                 {utCoorN, "COORDINATE", "m", kNorth + 0.125, "4420000.125", "4420000.125"},
                 {utKm, "KM", "km+", -1250.5, "-1+250.50", "-1250.50"}};
    for (const auto& [kind, setting, unit, value, atRest, focused] : cases) {
        SCOPED_TRACE(atRest);
        ChooseUnit(setting, unit);
        edit->setMv_UnitType(kind);
        edit->SetBaseValue(value);
        EXPECT_EQ(Shown(edit), atRest);
        edit->setFocus();
        EXPECT_EQ(Shown(edit), focused);
        Leave();
        EXPECT_NEAR(edit->GetBaseValue(), value, 1e-9);
        edit->SetValueText(edit->GetValueText());
        EXPECT_NEAR(edit->GetBaseValue(), value, 1e-9);

        // With more digits than are shown, passing through the edit changes nothing.
        edit->SetBaseValue(value / 3);
        // 50.125 / 3 is shown as 16.708; reading that back would lose 0.0003, far beyond the
        // tolerance. The second pass catches a loss that shows up on coming back.
        for (int pass = 0; pass < 2; ++pass) {
            edit->setFocus();
            Leave();
        }
        EXPECT_NEAR(edit->GetBaseValue(), value / 3, 1e-12);
    }
    edit->SetValueText("");
    EXPECT_EQ(edit->GetValueText(), "0+000.00");
}

TEST_F(Edit, ADmsValueIsTypedIntoItsMaskAndTidiedOnLeaving)
{
    ChooseUnit("COORDINATE", "dms");
    edit->setMv_UnitType(utCoorE);
    EXPECT_EQ(Shown(edit), " ");
    Enter("41°65'3,5x");
    EXPECT_EQ(Shown(edit), "41__°65'3_.5__\"");
    Leave();
    // 65 minutes are carried over: 41° 65' becomes 42° 5'. The x was never taken.
    EXPECT_EQ(Shown(edit), "  42° 5' 3.500\"");
}

TEST_F(Edit, GroupsThousandsAsTheLocaleDoesOnlyAtRest)
{
    UseTurkishLocale();
    edit->setUseThousandSeperator(true);
    edit->SetBaseValue(-1234567.5);
    EXPECT_EQ(Shown(edit), "-1.234.567,500");
    EXPECT_EQ(edit->ValidateEdit(), std::nullopt);
    edit->setFocus();
    Leave();
    EXPECT_EQ(edit->GetBaseValue(), -1234567.5);
}

TEST_F(Edit, AnAngleKeepsItsSizeInEveryUnit)
{
    edit->setMv_UnitType(utAngle);
    edit->SetBaseValue(100);
    // Asking for the present unit again must not convert a second time: 100 grads are 90 degrees,
    // and another factor of 0.9 would make 81.
    const std::pair<const char*, const char*> steps[] = {{"dms", "90° 0' 0.000\""},
                                                         {"dms", "90° 0' 0.000\""},
                                                         {"dd", "90.000"},
                                                         {"dms", "90° 0' 0.000\""},
                                                         {"grad", "100.000"}};
    for (const auto& [unit, text] : steps) {
        edit->ChangeUnit(unit);
        EXPECT_EQ(edit->GetValueText(), text);
        EXPECT_DOUBLE_EQ(edit->GetBaseValue(), 100);
    }
    EXPECT_THROW(edit->ChangeUnit("kg"), Error);
    EXPECT_EQ(edit->GetValueText(), "100.000");
}

TEST_F(Edit, ACoordinateIsLostOnlyBetweenMetresAndDms)
{
    edit->setMv_UnitType(utCoorE);
    // Between dd and dms the value is converted, from dd to m the number stays as it is, and
    // between m and dms it is emptied.
    const std::tuple<const char*, const char*, const char*> cases[] = {{"dd", "dms", "32°30' 0.000\""},
                                                                       {"dms", "dd", "32.500"},
                                                                       {"dd", "m", "32.500"},
                                                                       {"m", "dms", ""},
                                                                       {"dms", "m", ""}};
    for (const auto& [from, to, text] : cases) {
        edit->ChangeUnit(from);
        edit->SetBaseValue(32.5);
        edit->ChangeUnit(to);
        EXPECT_EQ(edit->GetValueText(), text) << from << " to " << to;
    }
}

TEST_F(Edit, ItsButtonIsShownOnRequestAndClearOfTheText)
{
    int clicks = 0;
    OnSignal(form.edPath, &TMvEdit::OnButtonClick, &form, [&] { ++clicks; });
    auto* const button = form.findChild<QToolButton*>("edPathButton");
    Click(button);
    EXPECT_EQ(clicks, 1);
    // The text's margin covers the button, so a long path does not run underneath it.
    EXPECT_GE(form.edPath->textMargins().right(), button->width());
    EXPECT_FALSE(form.findChild<QToolButton*>("edAngleButton")->isVisible());
}

TEST_F(Edit, ItsLabelFollowsIt)
{
    // Held here as well as by its parent, so that the test can destroy the edit before the form
    // and watch its label go too.
    auto area = std::make_unique<TMvEdit>();
    area->setParent(&form);
    area->show();
    const QPointer<TEditLabel> label = area->SubLabel();
    area->setMv_UnitType(utArea);
    EXPECT_EQ(label->text(), "m²");
    EXPECT_FALSE(label->isVisible());

    area->setLabelType(ltLong);
    area->setLabelCustomCaption("Alan");
    area->setLabelPosition(lpRight);
    area->setGeometry(100, 50, 80, 40);
    EXPECT_EQ(label->text(), "Metrekare");
    EXPECT_TRUE(label->isVisible());
    // In the form's coordinates the label stands 3 pixels off the edit: 100 + 80 + 3 = 183 to the
    // right, and 50 - 3 = 47 for its lower end when above.
    EXPECT_EQ(label->pos(), QPoint(183, 50 + (40 - label->height()) / 2));
    area->setLabelPosition(lpAbove);
    EXPECT_EQ(label->pos(), QPoint(100, 47 - label->height()));

    area->setEnabled(false);
    area->hide();
    EXPECT_FALSE(label->isEnabled() || label->isVisible());
    area.reset();
    EXPECT_TRUE(label.isNull());
}

TEST(EditWithoutConverter, WorksUnconverted)
{
    TMvEdit edit;
    for (const TMvUnitType kind : {utAngle, utCoorE, utKm}) {
        edit.setMv_UnitType(kind);
        edit.SetBaseValue(12.5);
        // No converter is set up here, so a change of unit neither converts nor throws.
        edit.ChangeUnit("dms");
        EXPECT_EQ(edit.GetBaseValue(), 12.5);
    }
}

} // namespace
} // namespace mv::test
