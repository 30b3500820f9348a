// "-debug" on the host's command line turns debug mode on. The log, which at the end lists every counted object
// that is still alive, also needs the module's key set to 1 in the switch file DEBUG\MV32.debug.
#pragma once

#include "mvcontrol/lib/interfaced_object.h"

#include <fstream>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>

namespace mv {

class TDebugClass final : public ObjectTracker {
public:
    explicit TDebugClass(std::fstream log);
    ~TDebugClass();

    void WriteLine(std::string_view text);
    void RegisterObject(TMorvatInterfacedObject& object) override;
    // Throws for an object that is not registered.
    void UnregisterObject(TMorvatInterfacedObject& object) override;

private:
    void ListSurvivors();

    std::fstream log_;
    std::unordered_map<TMorvatInterfacedObject*, std::size_t> liveObjects_; // with their order of arrival
    std::size_t arrivals_ = 0;
};

class DebugMode {
public:
    explicit DebugMode(std::span<const std::string> hostParameters);
    ~DebugMode();

private:
    std::optional<TDebugClass> log_;
};

// The debug level; 0 without the switch.
std::int32_t InitDebugMode(std::span<const std::string> hostParameters);
bool IsDebugMode();

} // namespace mv
