// The icons of the window's own commands.
#pragma once

#include <QIcon>

namespace mv::host {

QIcon OpenIcon();
QIcon SaveIcon();
QIcon ExtentIcon();

} // namespace mv::host
