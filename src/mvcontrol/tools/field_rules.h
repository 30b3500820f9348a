// What the parameter dialogs of the drawing tools refuse at OK, each rule naming its field.
#pragma once

#include "mvcontrol/frame/dialogs.h"

namespace mv::rules {

// Zero passes.
NumberRule NotNegative(std::string caption);
NumberRule Positive(std::string caption);
// Of a profile, a map scale's denominator. Below 1 a drawing outgrows the ground, and beyond a milliard its
// heights and labels outgrow what a coordinate can hold.
NumberRule Scale(std::string caption);
// Of a label, in millimetres of the printed sheet. Above a metre it would outgrow the largest sheet, and far
// above, its place and size would outgrow what a coordinate can hold.
NumberRule TextHeight(std::string caption);
// A layer that objects are put on.
TextRule LayerName(std::string caption);

} // namespace mv::rules
