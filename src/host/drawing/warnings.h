// What the user should be told of a drawing before checking it: what the file holds that the checks would take
// for something else.
#pragma once

#include "host/drawing/drawing.h"

#include <string>
#include <vector>

namespace mv::host {

std::vector<std::string> WarningsAbout(const Drawing& drawing);

} // namespace mv::host
