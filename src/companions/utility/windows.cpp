/*
 * Gives the dialogs their owner, their modal run and their common widgets. A dialog is created
 * with Owner as its parent, filled with the widgets made here and passed to RunModal, which
 * decides whether it must stay on top and waits for the answer. Message boxes take the same path.
 * Button boxes belong to the dialog from the start, while headings and lists have no parent until
 * a layout takes them.
 */
#include "companions/utility/windows.h"

#include "platform/desktop.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeWidget>

namespace mv::utility {

namespace {

// Null counts as not on screen, so Owner can pass its candidates without testing them.
bool IsOnScreen(const QWidget* window)
{
    return window && window->isVisible() && !window->isMinimized();
}

bool StaysOnTop(const QWidget* window)
{
    return IsOnScreen(window) && window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

std::pair<QMessageBox::Icon, const char*> LookOf(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Warning:
        return {QMessageBox::Warning, "Uyarı"};
    case MessageKind::Error:
        return {QMessageBox::Critical, "Hata"};
    default:
        return {QMessageBox::Information, "Bilgi"};
    }
}

} // namespace

QWidget* Owner()
{
    // A minimised owner would take its dialog off the screen with it.
    for (QWidget* window : {platform::DialogOwner(nullptr), QApplication::activeWindow()})
        if (IsOnScreen(window))
            return window;
    // Qt's list also holds hidden widgets and popups such as menus, so only a visible main window
    // will do.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(window) && window->isVisible())
            return window;
    return nullptr;
}

bool RunModal(QDialog& dialog, bool stayOnTop)
{
    // Behind a form that stays on top, a modal dialog would make the program look frozen.
    if (stayOnTop || std::ranges::any_of(QApplication::topLevelWidgets(), StaysOnTop))
        dialog.setWindowFlag(Qt::WindowStaysOnTopHint);
    // The flag has to be set before this call, since changing the flags of a window on show hides
    // it.
    return dialog.exec() == QDialog::Accepted;
}

void ShowMessageBox(MessageKind kind, const QString& text, bool stayOnTop)
{
    const auto [icon, title] = LookOf(kind);
    QMessageBox box(icon, title, text, QMessageBox::NoButton, Owner());
    // Texts may contain file names or user input; as plain text, a '<' is shown and not read as
    // markup.
    box.setTextFormat(Qt::PlainText);
    box.addButton("Tamam", QMessageBox::AcceptRole)->setObjectName("ok");
    RunModal(box, stayOnTop);
}

QDialogButtonBox* NewButtonBox(QDialog& dialog)
{
    auto* box = new QDialogButtonBox(&dialog);
    box->setObjectName("buttons");
    // accept is virtual, so a dialog that overrides it, as the parameter form does, can test its
    // fields here and stay open.
    QObject::connect(box, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(box, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    return box;
}

QPushButton* AddButton(QDialogButtonBox& box, const char* name, const char* caption,
                       QDialogButtonBox::ButtonRole role)
{
    QPushButton* button = box.addButton(caption, role);
    button->setObjectName(name);
    return button;
}

QDialogButtonBox* NewOkCancelBox(QDialog& dialog)
{
    QDialogButtonBox* box = NewButtonBox(dialog);
    // The default button is also pressed by the Enter key.
    AddButton(*box, "ok", "Tamam", QDialogButtonBox::AcceptRole)->setDefault(true);
    AddButton(*box, "cancel", "İptal", QDialogButtonBox::RejectRole);
    return box;
}

QLabel* NewHeading(const QString& text)
{
    auto* heading = new QLabel(text);
    heading->setObjectName("heading");
    heading->setTextFormat(Qt::PlainText);
    heading->setWordWrap(true);
    QFont font = heading->font();
    font.setBold(true);
    heading->setFont(font);
    return heading;
}

QTreeWidget* NewList()
{
    auto* list = new QTreeWidget;
    list->setObjectName("list");
    list->setRootIsDecorated(false);
    // The view may then measure one row and use its height for the rest, which holds only while
    // the rows are equally high.
    list->setUniformRowHeights(true);
    list->setAlternatingRowColors(true);
    return list;
}

} // namespace mv::utility
