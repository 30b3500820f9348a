/*
 * Carries out one step of a script, given as words. Play finds the verb in a table, checks the
 * number of arguments and whether a pick is pending, and calls the method for it, which works on
 * the window that Topmost gives. A command, click or menu may run an event loop of its own, and
 * Play is then entered again before the first call returns. For that reason menuItem_, the one
 * piece of state that changes here, is set before a menu opens and cleared before its item is
 * chosen.
 */
#include "host/script/steps.h"

#include "host/script/controls.h"
#include "host/script/transcript.h"
#include "host/script/trees.h"
#include "host/ui/drawing_view.h"
#include "host/ui/main_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTreeView>

namespace mv::host {

namespace {

constexpr int kAnyNumber = -1;

bool OnOrOff(const QString& word)
{
    if (word != "on" && word != "off")
        throw Error("on ya da off bekleniyor");
    return word == "on";
}

double Coordinate(const QString& word)
{
    bool ok = false;
    const double value = word.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        throw Error("sayı değil: " + word.toStdString());
    return value;
}

std::vector<TGeoPoint> PointsOf(const QStringList& words)
{
    if (words.size() % 2 != 0)
        throw Error("her nokta için iki koordinat gerekli");
    std::vector<TGeoPoint> points;
    // The second coordinate comes first in the script: "10 20 30 40" gives the points X 20, Y 10
    // and X 40, Y 30.
    for (qsizetype i = 0; i < words.size(); i += 2)
        points.push_back({.X = Coordinate(words[i + 1]), .Y = Coordinate(words[i])});
    return points;
}

// A radio item of the group that the user asked for by `name`.
QRadioButton& RadioItem(QWidget& group, const QString& name, const QString& item)
{
    // LookFor and not FindControl, so that the error can name both the group and the missing item.
    if (QWidget* found = LookFor(group, item, {&QRadioButton::staticMetaObject}))
        return static_cast<QRadioButton&>(*found);
    throw Error(name.toStdString() + " denetiminde böyle bir seçenek yok: " + item.toStdString());
}

} // namespace

void Steps::Play(const QStringList& words)
{
    // The first entry with the verb decides. A new step needs its exact argument count here, since
    // the methods index `arguments` without looking at its size.
    static constexpr struct {
        const char* verb;
        int arguments;
        void (Steps::*play)(const QStringList&);
        bool answersPick = false; // may come while the drawing waits for a pick
    } kSteps[] = {
        {"command", 1, &Steps::Command},
        {"click", 1, &Steps::Click},
        {"set", 2, &Steps::Set},
        {"tick", 3, &Steps::Tick},
        {"select", 2, &Steps::Select},
        {"menu", 2, &Steps::Menu},
        {"pick", kAnyNumber, &Steps::PickPoints, true},
        {"dump", 1, &Steps::Dump},
        {"shot", 1, &Steps::Shot, true},
        {"save", 0, &Steps::Save},
    };
    // `words` must not be empty, as the verb is read with front(). "set Name x" leaves two
    // arguments, which is what the entry for "set" asks for.
    const QStringList arguments = words.mid(1);
    for (const auto& step : kSteps) {
        if (words.front() != step.verb)
            continue;
        if (step.arguments != kAnyNumber && step.arguments != arguments.size())
            throw Error("adım " + std::to_string(step.arguments) + " bilgi bekliyor");
        // The forms are out of the way until the pick is over, so the step would look for what is not there.
        if (!step.answersPick && AwaitsPick())
            throw Error("çizimde bir seçim bekleniyor: önce pick adımı gelmeli");
        // May return much later, after other steps were played from inside this one. The table is
        // constant and `arguments` is local, so those calls do not disturb it.
        return (this->*step.play)(arguments);
    }
    throw Error("böyle bir adım yok");
}

QWidget& Steps::Topmost() const
{
    // A modal dialog blocks input to the other windows, so it goes before any form.
    if (QWidget* modal = QApplication::activeModalWidget())
        return *modal;
    QList<QWidget*> forms = OtherWindows(window_);
    forms.removeIf([](const QWidget* form) { return form->isMinimized() || !form->isEnabled(); });
    // Among several usable forms the active one wins, otherwise the first in the list. With no
    // active window the pointer is null, which the list does not contain.
    if (forms.contains(QApplication::activeWindow()))
        return *QApplication::activeWindow();
    return forms.empty() ? window_ : *forms.front();
}

void Steps::Command(const QStringList& arguments)
{
    bool ok = false;
    QAction* const command = window_.Command(arguments[0].toInt(&ok));
    if (!ok || !command)
        throw Error("şeritte böyle bir komut yok");
    // Only after the number has been found valid, so an unknown command is reported as such even
    // while another one runs.
    RequireIdle();
    command->trigger();
}

void Steps::Click(const QStringList& arguments)
{
    Press(Find<QAbstractButton>(Topmost(), arguments[0]));
}

void Steps::Set(const QStringList& arguments)
{
    QWidget& control =
        FindControl(Topmost(), arguments[0],
                    {&QLineEdit::staticMetaObject, &QCheckBox::staticMetaObject, &QGroupBox::staticMetaObject});
    const QString& value = arguments[1];
    if (auto* edit = qobject_cast<QLineEdit*>(&control))
        return Type(*edit, value);
    auto* box = qobject_cast<QCheckBox*>(&control);
    // FindControl allowed three kinds; what is neither an edit nor a check box is a group box, and
    // the value names one of its radio items.
    if (!box)
        return Press(RadioItem(control, arguments[0], value));
    Touch(*box);
    // A click toggles, so the box is pressed only when its state differs: "on" for a checked box
    // does nothing beyond moving the focus.
    if (box->isChecked() != OnOrOff(value))
        Press(*box);
}

void Steps::Tick(const QStringList& arguments)
{
    TickRow(Find<QTreeView>(Topmost(), arguments[0]), arguments[1], OnOrOff(arguments[2]));
}

void Steps::Select(const QStringList& arguments)
{
    SelectRow(Find<QTreeView>(Topmost(), arguments[0]), arguments[1]);
}

void Steps::Menu(const QStringList& arguments)
{
    QWidget& control = Find<QWidget>(Topmost(), arguments[0]);
    // Has to be set before the menu opens. A menu with its own event loop keeps OpenPopupMenu from
    // returning, and the player learns only from AwaitsMenu that the second half is due.
    menuItem_ = arguments[1];
    OpenPopupMenu(control);
}

void Steps::ChooseMenuItem()
{
    // Emptied before anything can throw or open a dialog, or the steps that follow would be taken
    // for the second half of this one. Must be called only while AwaitsMenu is true.
    const QString item = *std::exchange(menuItem_, std::nullopt);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu)
        throw Error("denetimin menüsü yok");
    ChooseItem(*menu, item);
}

bool Steps::AwaitsPick() const
{
    // A modal dialog on top of the pick takes the steps first, so the pick does not count as
    // awaited until it is closed.
    return window_.View().CurrentPick() && !QApplication::activeModalWidget();
}

void Steps::PickPoints(const QStringList& arguments)
{
    Pick* const pick = window_.View().CurrentPick();
    if (!AwaitsPick())
        throw Error("çizimde bir seçim beklenmiyor");
    const std::vector<TGeoPoint> points = PointsOf(arguments);
    // A bare "pick" is the user giving up.
    if (points.empty())
        return pick->Cancel();
    // Both sides are compared as yes or no: one point fits a point pick only, and two or more fit
    // the other kinds only.
    if ((pick->GetKind() == Pick::Kind::Point) != (points.size() == 1))
        throw Error(points.size() == 1 ? "bölge için en az iki nokta gerekli" : "tek bir nokta bekleniyor");
    for (const TGeoPoint& point : points)
        pick->Add(point);
    pick->Close();
}

void Steps::Dump(const QStringList& arguments)
{
    // A named list, because its array lives as long as this variable and both look-ups below use
    // it.
    const ControlKinds readable = {&QTreeView::staticMetaObject, &QCheckBox::staticMetaObject};
    // An edit or a button is there, but holds nothing that dump reads.
    if (!LookFor(Topmost(), arguments[0], readable) &&
        LookFor(Topmost(), arguments[0], {&QWidget::staticMetaObject}))
        throw Error("dump yalnızca bir ağacı, onay kutusunu ya da listeyi okur: " + arguments[0].toStdString());
    QWidget& control = FindControl(Topmost(), arguments[0], readable);
    if (const auto* box = qobject_cast<QCheckBox*>(&control))
        return transcript_.Write(
            {"check", box->isChecked() ? "on" : "off", box->isEnabled() ? "enabled" : "disabled"});
    // The cast holds because FindControl let through only the two kinds in `readable`, and the
    // check box has returned already.
    ForEachRow(static_cast<QTreeView&>(control), [this](int depth, const QStringList& cells) {
        transcript_.Write(QStringList{"row", QString::number(depth)} + cells);
    });
}

void Steps::Shot(const QStringList& arguments)
{
    DrawingView& view = window_.View();
    const bool showsDrawing = &Topmost() == &window_;
    if (showsDrawing)
        view.CompletePicture();
    // The player keeps the drawing's updates off; they are on just for the grab, and only when the
    // main window is the one pictured.
    view.setUpdatesEnabled(showsDrawing);
    const QPixmap picture = Topmost().grab();
    view.setUpdatesEnabled(false);
    if (!picture.save(arguments[0], "PNG"))
        throw Error("dosya yazılamadı");
}

void Steps::Save(const QStringList&)
{
    RequireIdle();
    window_.GetHost().Save();
}

void Steps::RequireIdle() const
{
    // Steps can be played from inside a running command, where starting another or saving would
    // cut into its work.
    if (window_.IsBusy() || QApplication::activeModalWidget())
        throw Error("bir komut sürüyor");
}

} // namespace mv::host
