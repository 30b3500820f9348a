/*
 * Builds a row of buttons from a constant table and turns each click into a dataset action. The
 * widget does not run the action: it passes it to onAction, whose owner decides what happens to
 * the text being typed. The owner must set onAction before the first click, and call
 * EnableButtonsFor after the dataset has moved or changed, since nothing here watches it.
 */
#include "mvcontrol/projectdb/data_navigator.h"

#include "mvcontrol/frame/handlers.h"
#include "mvcontrol/resources/strings.h"
#include "platform/qt_text.h"

#include <QBoxLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>

namespace mv {

using platform::Dataset;

namespace {

constexpr int kWidth = 270;

// What happens to a text still being typed when the button is pressed. Only KeepsTyping has it
// taken over: AsksFirst drops it just as DropsTyping does, after the user has agreed.
enum class Manner { KeepsTyping, DropsTyping, AsksFirst };

struct Button {
    const char* name;
    const char* glyph;
    TableText hint;
    bool (*enabled)(Dataset&);
    void (*action)(Dataset&);
    Manner manner = Manner::KeepsTyping;
};

bool Always(Dataset&)
{
    return true;
}

bool HasRow(Dataset& rows)
{
    return !rows.IsEmpty();
}

bool HasPrior(Dataset& rows)
{
    // Record numbers start at 1. At record 1 of 5 there is nothing before, and HasNext holds
    // because 1 is less than 5.
    return rows.RecNo() > 1;
}

bool HasNext(Dataset& rows)
{
    return rows.RecNo() < rows.RecordCount();
}

// Post and Cancel are always there, because the dataset does not know of a text that is still being typed.
constexpr Button kButtons[] = {
    {"btnFirst", "|◂", strings::kNavigatorFirst, HasPrior, [](Dataset& rows) { rows.First(); }},
    {"btnPrior", "◂", strings::kNavigatorPrior, HasPrior, [](Dataset& rows) { rows.SetRecNo(rows.RecNo() - 1); }},
    {"btnNext", "▸", strings::kNavigatorNext, HasNext, [](Dataset& rows) { rows.SetRecNo(rows.RecNo() + 1); }},
    {"btnLast", "▸|", strings::kNavigatorLast, HasNext, [](Dataset& rows) { rows.SetRecNo(rows.RecordCount()); }},
    {"btnInsert", "+", strings::kNavigatorInsert, Always, [](Dataset& rows) { rows.Append(); }},
    {"btnDelete", "−", strings::kNavigatorDelete, HasRow, [](Dataset& rows) { rows.Delete(); }, Manner::AsksFirst},
    {"btnEdit", "✎", strings::kNavigatorEdit, HasRow, [](Dataset& rows) { rows.Edit(); }},
    {"btnPost", "✓", strings::kNavigatorPost, Always,
     [](Dataset& rows) { rows.Editing() ? rows.Post() : void(); }},
    {"btnCancelEdit", "✕", strings::kNavigatorCancel, Always, [](Dataset& rows) { rows.Cancel(); },
     Manner::DropsTyping},
    {"btnRefresh", "↻", strings::kNavigatorRefresh, Always, [](Dataset& rows) { rows.Refresh(); }},
};

} // namespace

DataNavigator::DataNavigator(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    setMinimumWidth(kWidth);
    for (const Button& entry : kButtons) {
        // Added in the order of kButtons, because EnableButtonsFor matches button and entry by
        // index.
        auto* button = buttons_.emplace_back(new QToolButton(this));
        button->setObjectName(entry.name);
        button->setText(entry.glyph);
        button->setToolTip(ToQt(entry.hint()));
        // A click must not take the focus from the cell editor, or the typing could be closed
        // before onAction decides about it.
        button->setFocusPolicy(Qt::NoFocus);
        // With the glyph's own width ignored, the buttons share the row evenly.
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        layout->addWidget(button);
        // Holding the entry by reference is sound because kButtons lives as long as the program.
        OnSignal(button, &QToolButton::clicked, this, [this, &entry] {
            if (entry.manner != Manner::AsksFirst || ConfirmDelete())
                onAction(entry.action, entry.manner == Manner::KeepsTyping);
        });
    }
}

void DataNavigator::EnableButtonsFor(Dataset& dataset)
{
    for (std::size_t i = 0; i < buttons_.size(); ++i)
        buttons_[i]->setEnabled(kButtons[i].enabled(dataset));
}

bool DataNavigator::ConfirmDelete()
{
    QMessageBox question(QMessageBox::Question, window()->windowTitle(), ToQt(strings::kNavigatorDeleteQuestion()),
                         QMessageBox::NoButton, this);
    const QPushButton* yes = question.addButton(ToQt(strings::kNavigatorYes()), QMessageBox::YesRole);
    // No is the default, so a stray Enter deletes nothing. As the only button with NoRole it also
    // answers for Escape and for closing the box.
    question.setDefaultButton(question.addButton(ToQt(strings::kNavigatorNo()), QMessageBox::NoRole));
    question.exec();
    return question.clickedButton() == yes;
}

} // namespace mv
