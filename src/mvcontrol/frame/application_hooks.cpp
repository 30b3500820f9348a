#include "mvcontrol/frame/application_hooks.h"

#include "mvcontrol/frame/host_access.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace mv {

namespace {

class KeypadFilter : public QObject {
    // With NumLock off the key arrives as Delete, and with a layout that has a period there nothing is amiss.
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
            return false;
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (!receiver->isWidgetType() || key.key() != Qt::Key_Comma || !(key.modifiers() & Qt::KeypadModifier))
            return false;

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

} // namespace mv
