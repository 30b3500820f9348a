/*
 * Opens the sample form, often as a modal dialog, and checks how it closes, who owns its window,
 * how it sizes itself and how its button panel behaves. Closing runs along one path: a button, a
 * key or the program proposes a modal result, the edits and then the OK handler may refuse it, and
 * so may the close query. ShowModalTo runs a function while the form is open and tells whether it
 * ended with OK. The three suites are names for one fixture class.
 */
#include "mvcontrol/controls/form_style.h"
#include "mvcontrol/frame/handlers.h"
#include "platform/desktop.h"
#include "sample_form.h"

#include <QApplication>
#include <QLayout>
#include <QWindow>

namespace mv::test {
namespace {

using testing::ElementsAre;
using Forms = ModuleTest;
using Panel = ModuleTest;
using Style = ModuleTest;

TEST_F(Forms, EveryWayOutReachesTheSameClosing)
{
    SampleForm form;
    // The ways are taken in turn on one form, so it has to be reusable after closing; Return and
    // Escape are sent to an edit and have to take effect on the form from there.
    const std::pair<std::function<void()>, TModalResult> ways[] = {
        {[&] { Click(form.OCHPanel1->OkButton()); }, mrOk},
        {[&] { Click(form.OCHPanel1->CancelButton()); }, mrCancel},
        {[&] { QTest::keyClick(form.edPath, Qt::Key_Return); }, mrOk},
        {[&] { QTest::keyClick(form.edPath, Qt::Key_Escape); }, mrCancel},
        {[&] { form.SetModalResult(mrOk); }, mrOk},
        {[&] { form.windowHandle()->close(); }, mrCancel}};
    for (int closings = 0; const auto& [way, result] : ways) {
        EXPECT_EQ(form.ShowModalTo(way), result == mrOk);
        EXPECT_EQ(form.ModalResult(), result);
        EXPECT_EQ(form.closings, ++closings);
    }
}

TEST_F(Forms, AHandlerOrAFailedCloseQueryKeepsTheFormOpen)
{
    SampleForm form;
    OnSignal(form.OCHPanel1, &TOCHPanel::ochOnOkClick, &form, [&] {
        // The result is already set when the handler runs, so the handler can take it back.
        EXPECT_EQ(form.ModalResult(), mrOk);
        form.SetModalResult(mrNone);
    });
    form.Open();
    Click(form.OCHPanel1->OkButton());
    EXPECT_TRUE(form.isVisible());

    // An exception in the query is shown as a message and counts as a refusal; the result has to
    // return to mrNone, or the form would claim to be cancelled while it stays open.
    form.onCloseQuery = []() -> bool { throw Error("Kaydedilemedi"); };
    Click(form.OCHPanel1->CancelButton());
    EXPECT_FALSE(form.close());
    EXPECT_EQ(form.ModalResult(), mrNone);
    EXPECT_EQ(form.closings, 0);
    EXPECT_THAT(messages.Take(), ElementsAre("2\tKaydedilemedi", "2\tKaydedilemedi"));
}

TEST_F(Forms, OkWaitsForEveryEditToHoldAValueThatWillDo)
{
    SampleForm form;
    form.edAngle->SetProperties({.MinValue = 1, .MaxValue = 10});
    int accepted = 0;
    OnSignal(form.OCHPanel1, &TOCHPanel::ochOnOkClick, &form, [&] { ++accepted; });
    const std::function<void()> ways[] = {[&] { Click(form.OCHPanel1->OkButton()); },
                                          [&] { QTest::keyClick(form.edPath, Qt::Key_Return); },
                                          [&] { form.SetModalResult(mrOk); }};
    for (const auto& way : ways) {
        const bool closed = form.ShowModalTo([&] {
            form.edAngle->setFocus();
            form.edAngle->selectAll();
            Type(form.edAngle, "11");
            // The edit loses the focus with a bad value just before OK is tried, and yet a single
            // complaint is expected.
            form.edPath->setFocus();
            way();
            QCoreApplication::processEvents();
            EXPECT_TRUE(form.isVisible());
            EXPECT_EQ(form.focusWidget(), form.edAngle);
            EXPECT_THAT(messages.Take(), ElementsAre("2\tLütfen 1.00 ile 10.00 arasında bir değer giriniz."));

            form.edAngle->SetValueText("5");
            way();
        });
        EXPECT_TRUE(closed);
    }
    // Three ways but two calls: click and Return pass through the OK button and its handler, while
    // setting the result directly does not raise it, and neither do the refused tries.
    EXPECT_EQ(accepted, 2);
    EXPECT_THAT(messages.Take(), testing::IsEmpty());
}

TEST_F(Forms, TakeTheKeypadsDecimalKeyForAPeriod)
{
    SampleForm form;
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        constexpr quint32 kKeypadDecimalKey = 91;
        QKeyEvent comma(type, Qt::Key_Comma, Qt::NoModifier, kKeypadDecimalKey, 0, 0, ",");
        QApplication::sendEvent(form.edPath, &comma);
    }
    EXPECT_EQ(form.edPath->GetValueText(), ".");
}

TEST_F(Forms, BelongToTheWindowOfTheMomentWhichNeverDeletesThem)
{
    SampleForm outer, inner;
    {
        QWidget hostWindow;
        hostWindow.show();
        platform::SetApplicationWindow(platform::HandleOf(&hostWindow));
        outer.ShowModalTo([&] {
            EXPECT_EQ(outer.windowHandle()->transientParent(), hostWindow.windowHandle());
            inner.ShowModalTo([&] {
                // While outer is open it is the window of the moment, so a nested form belongs to
                // it and not to the host.
                EXPECT_EQ(inner.windowHandle()->transientParent(), outer.windowHandle());
                inner.reject();
            });
            outer.reject();
        });
        inner.Open();
        EXPECT_EQ(inner.windowHandle()->transientParent(), nullptr) << "minimising it could take the host along";
    }
    // hostWindow is gone by now, and Qt deletes a widget's children with it; that outer opens
    // again shows it was not left as one.
    EXPECT_TRUE(outer.ShowModalTo([&] { outer.accept(); }));
}

// Owned by the host's window, it would open underneath a form that stays on top, out of the user's reach.
TEST_F(Forms, ComeAboveAFormThatStaysOnTop)
{
    QWidget hostWindow, onTop(nullptr, Qt::Window | Qt::WindowStaysOnTopHint);
    hostWindow.show();
    onTop.show();
    platform::SetApplicationWindow(platform::HandleOf(&hostWindow));
    SampleForm form;
    form.ShowModalTo([&] {
        EXPECT_EQ(form.windowHandle()->transientParent(), onTop.windowHandle());
        EXPECT_TRUE(form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        form.reject();
    });
    // hostWindow ends with this test, so the application must not keep its handle.
    platform::SetApplicationWindow(nullptr);
}

// Below what its layout needs, a form would cut off its controls, such as the ticks at the right of a tree.
TEST_F(Forms, AreNeverSmallerThanTheirLayoutNeeds)
{
    SampleForm form;
    form.setMinimumSize(10, 10);
    // The larger font raises what the layout needs above the 10 by 10 allowed and asked for here.
    form.setFont(QFont(form.font().family(), 30));
    form.Open();
    form.resize(10, 10);
    QApplication::processEvents();
    const QSize needed = form.QWidget::layout()->totalMinimumSize();
    EXPECT_GE(form.width(), needed.width());
    EXPECT_GE(form.height(), needed.height());
}

TEST_F(Forms, GrowUntilTheirCaptionsFitALargeFont)
{
    SampleForm form(Form::Border::Dialog);
    form.setFont(QFont(form.font().family(), 30));
    form.OCHPanel1->setOchPanelAlignment(ochRight);
    form.Open();
    EXPECT_GE(form.cbSubDir->width(), form.cbSubDir->sizeHint().width());
    // A dialog border means a fixed size, so the user could not make room for a caption cut off on
    // opening.
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
    for (const PanelButton* button :
         {form.OCHPanel1->OkButton(), form.OCHPanel1->CancelButton(), form.OCHPanel1->HelpButton()}) {
        EXPECT_GT(button->width(), button->fontMetrics().horizontalAdvance(button->text()) + 16);
        EXPECT_GT(button->height(), button->fontMetrics().height());
        EXPECT_TRUE(form.rect().contains(QRect(button->mapTo(&form, QPoint()), button->size())));
    }
}

TEST_F(Panel, LaysItsButtonsOutByItsShape)
{
    QWidget parent;
    QFont small = parent.font();
    // Small enough that no caption widens a button beyond its 75 by 25.
    small.setPixelSize(9);
    parent.setFont(small);
    TOCHPanel panel(&parent);
    parent.show();
    // Three buttons of 75 with four gaps of 5 make 245; the height is 25 with a gap above and
    // below. Help starts at 5 + 2 * 80 = 165.
    EXPECT_EQ(panel.size(), QSize(245, 35));
    EXPECT_EQ(panel.OkButton()->geometry(), QRect(5, 5, 75, 25));
    EXPECT_EQ(panel.HelpButton()->geometry(), QRect(165, 5, 75, 25));

    panel.resize(200, 200);
    EXPECT_EQ(panel.CancelButton()->pos(), QPoint(5, 35));
    panel.setOchPanelAlignment(ochLeft);
    // Stacked, the panel is 5 + 75 + 5 = 85 wide and 5 + 3 * 30 = 95 high.
    EXPECT_EQ(panel.size(), QSize(85, 95));

    panel.setOchPanelAlignment(ochTop);
    panel.setOchWantHelpButton(false);
    panel.setOchWantCancelButton(false);
    panel.setOchButtonWidth(100);
    // A lone button keeps the panel's width and moves to the right end: 245 - 5 - 100 = 140.
    EXPECT_EQ(panel.sizeHint(), QSize(245, 35));
    EXPECT_EQ(panel.OkButton()->geometry(), QRect(140, 5, 100, 25));
    EXPECT_EQ(panel.findChildren<QPushButton*>().size(), 1);
}

TEST_F(Panel, DocksToItsEdgeAndLeavesRoomForOtherControls)
{
    SampleForm form;
    auto* extra = new QPushButton(QString(70, 'W'));
    (new QHBoxLayout(form.OCHPanel1))->addWidget(extra);
    form.OCHPanel1->setOchPanelAlignment(ochTop);
    form.Open();
    EXPECT_LT(form.OCHPanel1->y(), form.edPath->y());
    EXPECT_GE(extra->width(), extra->sizeHint().width());
    EXPECT_LT(extra->geometry().right(), form.OCHPanel1->OkButton()->x());
}

TEST_F(Panel, DocksAloneAndLeavesTheOtherControlsAsTheyStand)
{
    SampleForm form;
    const std::vector<QWidget*> controls{form.edPath, form.edAngle, form.cbSubDir, form.lbKinds};
    // By alignment: whether the panel lies beyond the others at that edge.
    const auto docked = [&](QRect panel, QRect others) {
        // The order of the four has to follow the values of TOCHPanelAlignment, since the index is
        // compared with the alignment below.
        return std::array{panel.top() > others.bottom(), panel.left() > others.right(),
                          panel.right() < others.left(), panel.bottom() < others.top()};
    };
    form.Open();
    // ochLeft comes twice, once after ochRight and once after ochBottom, which checks that docking
    // does not depend on the edge left behind.
    for (const TOCHPanelAlignment alignment : {ochRight, ochLeft, ochTop, ochBottom, ochLeft}) {
        form.OCHPanel1->setOchPanelAlignment(alignment);
        QCoreApplication::processEvents();
        QRect others;
        for (std::size_t i = 0; i < controls.size(); ++i) {
            others |= controls[i]->geometry();
            // The controls share one left edge and stand one below the other, which has to survive
            // each move.
            EXPECT_EQ(controls[i]->x(), form.edPath->x()) << alignment;
            if (i > 0) {
                EXPECT_GT(controls[i]->y(), controls[i - 1]->geometry().bottom()) << alignment;
            }
        }
        const auto edges = docked(form.OCHPanel1->geometry(), others);
        for (std::size_t edge = 0; edge < edges.size(); ++edge)
            EXPECT_EQ(edges[edge], edge == alignment) << alignment;
    }
}

TEST_F(Panel, IgnoresAStoredCaptionButNotOneSetLater)
{
    SampleForm form;
    const QIcon glyphs = form.OCHPanel1->OkButton()->icon();
    EXPECT_FALSE(glyphs.isNull());
    EXPECT_EQ(form.OCHPanel1->ochOkButtonCaption(), "Tamam");
    form.OCHPanel1->setOchOkButtonCaption("Seç");
    EXPECT_EQ(form.OCHPanel1->OkButton()->text(), "Seç");
}

TEST_F(Panel, WorksWithoutAFormAndPrefersAHandlerToItsHelpContext)
{
    TOCHPanel panel;
    int clicks = 0;
    OnSignal(&panel, &TOCHPanel::ochOnOkClick, &panel, [&] { ++clicks; });
    Click(panel.OkButton());
    EXPECT_EQ(panel.ModalResult(), mrOk);

    Click(panel.HelpButton());
    panel.setHelpContext(35);
    Click(panel.HelpButton());
    OnSignal(&panel, &TOCHPanel::ochOnHelpClick, &panel, [&] { ++clicks; });
    Click(panel.HelpButton());
    EXPECT_EQ(clicks, 2);
    // Of three clicks on Help one gets through: the first has no context yet, and the last goes to
    // the handler instead.
    EXPECT_THAT(user.helps, ElementsAre(testing::Pair("", 35)));
}

TEST_F(Style, EnterAndTheArrowsMoveOnAndEscCancels)
{
    SampleForm form;
    // Takes over the edits that exist at this moment, so the one created next stays outside: it
    // keeps ValidateOnEnter, and an arrow key does not move away from it.
    new TMV_Style(&form);
    auto* later = new TMvEdit(&form);
    form.Open();
    EXPECT_FALSE(form.edPath->Properties().ValidateOnEnter);
    EXPECT_TRUE(later->Properties().ValidateOnEnter);

    const std::pair<Qt::Key, QWidget*> moves[] = {
        {Qt::Key_Return, form.edAngle}, {Qt::Key_Up, form.edPath}, {Qt::Key_Down, form.edAngle}};
    for (const auto& [key, reached] : moves) {
        QTest::keyClick(form.focusWidget(), key);
        EXPECT_EQ(form.focusWidget(), reached);
    }
    later->setFocus();
    QTest::keyClick(later, Qt::Key_Up);
    EXPECT_EQ(form.focusWidget(), later);

    QTest::keyClick(form.edAngle, Qt::Key_Escape);
    EXPECT_EQ(form.ModalResult(), mrCancel);
    EXPECT_EQ(form.closings, 1);
}

} // namespace
} // namespace mv::test
