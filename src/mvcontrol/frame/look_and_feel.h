#pragma once

#include <cstdint>
#include <memory>

class QStyle;
class QWidget;

namespace mv {

enum TLookAndFeelKind : std::int32_t { lfFlat, lfStandard, lfUltraFlat, lfOffice11 };

// The widget style for a kind of look and feel. It is set on the module's own widgets, never on the host's.
class LookAndFeelController {
public:
    // Of the kind that the settings choose.
    LookAndFeelController();
    ~LookAndFeelController();

    TLookAndFeelKind Kind() const { return kind_; }
    // To the widget and all that is in it.
    void Apply(QWidget& widget) const;

private:
    TLookAndFeelKind kind_;
    std::unique_ptr<QStyle> style_;
};

// The look and feel of the module's forms, from its initialisation to its shutdown.
class TPrepareDevExpressForModule {
public:
    TPrepareDevExpressForModule();
    ~TPrepareDevExpressForModule();

    LookAndFeelController Controller;
};

// Does nothing while there is no TPrepareDevExpressForModule.
void ApplyLookAndFeel(QWidget& form);

} // namespace mv
