// What the library's windows have in common. Each lives for one call only, so none can outlive the library.
#pragma once

#include "sdk/utility.h"

#include <QDialogButtonBox>

class QDialog;
class QLabel;
class QPushButton;
class QTreeWidget;

namespace mv::utility {

// The window that the user is working in; null when there is none.
QWidget* Owner();

// True when the user confirms.
bool RunModal(QDialog& dialog, bool stayOnTop);

void ShowMessageBox(MessageKind kind, const QString& text, bool stayOnTop = false);

// The dialog's accepting and rejecting buttons close it.
QDialogButtonBox* NewButtonBox(QDialog& dialog);
QPushButton* AddButton(QDialogButtonBox& box, const char* name, const char* caption,
                       QDialogButtonBox::ButtonRole role);
QDialogButtonBox* NewOkCancelBox(QDialog& dialog);

// The line above a viewer's list, and the list.
QLabel* NewHeading(const QString& text);
QTreeWidget* NewList();

} // namespace mv::utility
