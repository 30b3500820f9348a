#pragma once

#include <cstdint>
#include <memory>

class QObject;
class QWidget;

namespace mv {

// While one lives, help requests go to the host, and in the module's own windows the keypad's decimal key types a
// period whatever the layout would have it type.
class THelpClass {
public:
    THelpClass();
    ~THelpClass();

    // Opens the host's help at that context; nothing happens without a host.
    static void ApplicationHelp(std::int32_t context);

private:
    std::unique_ptr<QObject> keypadFilter_;
};

// Makes `window` one of the module's own, whose keys the keypad hook may change. The host's windows, and the
// companion libraries', keep their keys.
void MarkAsModuleWindow(QWidget& window);

} // namespace mv
