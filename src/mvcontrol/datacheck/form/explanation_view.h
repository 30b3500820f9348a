#pragma once

#include "sdk/short_string.h"

#include <string>

class QTextEdit;

namespace mv {

// Shows the explanation of a check, an RTF file in the host's help folder.
class ExplanationView {
public:
    explicit ExplanationView(QTextEdit& view);

    // A missing file leaves the view as it is, and a failure is shown.
    void Show(const ShortText& helpFile) noexcept;

private:
    QTextEdit& view_;
    std::string lastHelpFile_;
};

} // namespace mv
