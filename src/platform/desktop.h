// What a window system offers to code that has no form of its own.
#pragma once

#include "sdk/module.h"

#include <string>
#include <string_view>
#include <vector>

class QWidget;

namespace mv::platform {

// A window handle is a QWidget.
inline WindowHandle HandleOf(QWidget* window)
{
    return reinterpret_cast<WindowHandle>(window);
}

inline QWidget* WindowOf(WindowHandle handle)
{
    return reinterpret_cast<QWidget*>(handle);
}

// The window that owns the dialogs of the caller's shared object; null when it has none.
WindowHandle ApplicationWindow();
void SetApplicationWindow(WindowHandle window);

// The window that a new dialog is to be owned by, so that the window manager keeps it above that one: the modal
// dialog, else the form on the screen that stays on top of the others (a dialog owned by a window below it would
// open underneath it and look as if the program hung), else `fallback`.
QWidget* DialogOwner(QWidget* fallback);

// The plain modal message box, which needs no companion library.
void ShowMessage(std::string_view text);
void Beep();

// Both may be called any number of times, in any order.
void SetHourglassCursor();
void RestoreDefaultCursor();

// Hands a file to the program that the desktop has for it.
bool ShellOpen(std::string_view path);

// The process's parameters, without the program's name.
std::vector<std::string> CommandLineParameters();

} // namespace mv::platform
