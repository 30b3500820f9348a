#pragma once

#include "mvcontrol/controls/form.h"

#include <QPushButton>

#include <string_view>

namespace mv {

// A button of the OK / Cancel / Help panel.
class PanelButton : public QPushButton {
public:
    // `glyph` names a picture of two squares side by side: the normal look and the disabled one.
    PanelButton(const char* name, std::string_view caption, const char* glyph, QWidget* panel);

    // Just what the glyph and the caption take in the present font; the style's own hint is far more generous.
    QSize NeededSize() const;

    TModalResult ModalResult = mrNone;
};

} // namespace mv
