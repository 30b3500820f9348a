#include "mvcontrol/frame/application_hooks.h"

#include "mvcontrol/frame/host_access.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace mv {

namespace {

constexpr char kModuleWindow[] = "mvModuleWindow";

// The keypad's decimal key is told by its place on the keyboard, as the X and Wayland key code gives it
// (evdev's KEY_KPDOT + 8): what it types is the layout's choice, a comma in the Turkish ones, and the keypad's
// separate comma key types a comma as well.
constexpr quint32 kKeypadDecimalKey = 91;

bool IsKeypadDecimal(const QKeyEvent& key)
{
    // With NumLock off it is Delete.
    return key.nativeScanCode() == kKeypadDecimalKey && key.key() != Qt::Key_Delete && key.key() != Qt::Key_Period;
}

bool IsInModuleWindow(const QObject& receiver)
{
    const auto* widget = qobject_cast<const QWidget*>(&receiver);
    return widget && widget->window()->property(kModuleWindow).toBool();
}

class KeypadFilter : public QObject {
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
            return false;
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (!IsKeypadDecimal(key) || !IsInModuleWindow(*receiver))
            return false;

        // Without a key code of its own, which also keeps it from coming by here again.
        QKeyEvent period(key.type(), Qt::Key_Period, key.modifiers() & ~Qt::KeypadModifier, ".",
                         key.isAutoRepeat(), static_cast<quint16>(key.count()));
        QCoreApplication::sendEvent(receiver, &period);
        return true;
    }
};

} // namespace

THelpClass::THelpClass() : keypadFilter_(std::make_unique<KeypadFilter>())
{
    QCoreApplication::instance()->installEventFilter(keypadFilter_.get());
}

THelpClass::~THelpClass() = default;

void THelpClass::ApplicationHelp(std::int32_t context)
{
    if (HasHost())
        Check(MorvatApi().ShowHelp({}, context));
}

void MarkAsModuleWindow(QWidget& window)
{
    window.setProperty(kModuleWindow, true);
}

} // namespace mv
