#pragma once

#include <cstdint>
#include <memory>

class QObject;

namespace mv {

// While one lives, help requests go to the host and the keypad's decimal key types a period in every layout.
class THelpClass {
public:
    THelpClass();
    ~THelpClass();

    // Opens the host's help at that context; nothing happens without a host.
    static void ApplicationHelp(std::int32_t context);

private:
    std::unique_ptr<QObject> keypadFilter_;
};

} // namespace mv
