/*
 * Finds the debug switch among the host's parameters, and keeps a log of counted objects when the
 * switch file agrees. Objects enter and leave a table through the tracker interface, and whatever
 * is still in it when the log closes is listed as a survivor. The level is shared by the whole
 * module and lasts until DebugMode is destroyed.
 */
#include "mvcontrol/frame/debug_mode.h"

#include "mvcontrol/frame/settings.h"
#include "mvcontrol/lib/files.h"
#include "mvcontrol/lib/module_info.h"
#include "mvcontrol/lib/profile_file.h"
#include "mvcontrol/resources/table_text.h"
#include "platform/desktop.h"
#include "platform/locale.h"
#include "platform/paths.h"

#include <charconv>
#include <map>

namespace mv {

namespace {

constexpr std::string_view kSwitch = "-debug";

std::int32_t debugLevel = 0;

// "-debug 3" gives 3. No digits, other characters, a zero or a number too large all give 1, so the
// bare switch still turns debug mode on. The parameter must be at least as long as the switch, or
// substr throws.
std::int32_t LevelOf(std::string_view parameter)
{
    std::string digits(parameter.substr(kSwitch.size()));
    std::erase(digits, ' ');
    const char* const end = digits.data() + digits.size();
    std::int32_t level = 0;
    return std::from_chars(digits.data(), end, level).ptr == end && level != 0 ? level : 1;
}

std::string DebugFolder()
{
    return platform::ExtractFilePath(GetParam0()) + "DEBUG\\";
}

// The key is written back either way, so that the switch file always names the module.
bool IsSwitchedOn()
{
    const std::string key = AsciiUpper(platform::ExtractFileName(GetModuleFileNameStr()));
    ProfileFile switches(DebugFolder() + "MV32.debug");
    const bool on = switches.Read("Debug", key) == "1";
    switches.Write("Debug", key, on ? "1" : "0");
    Ignore(Guard([&] { switches.Save(); }));
    return on;
}

} // namespace

TDebugClass::TDebugClass(std::fstream log) : log_(std::move(log))
{
    WriteLine("");
    WriteLine(std::string(50, '-'));
    WriteLine("DEBUG Seansi Basladi  " + platform::NowText());
}

TDebugClass::~TDebugClass()
{
    // Listing asks the objects themselves and can throw, which must not leave a destructor.
    if (!liveObjects_.empty())
        Ignore(Guard([&] { ListSurvivors(); }));
    for (const char* line : {"", "DEBUG Seansi Bitti", ""})
        WriteLine(line);
}

void TDebugClass::WriteLine(std::string_view text)
{
    // std::endl flushes each line, so that the file has what was written before a crash.
    log_ << text << std::endl;
}

void TDebugClass::RegisterObject(TMorvatInterfacedObject& object)
{
    // An object registered twice keeps its first number. The counter moves on regardless, which
    // does no harm, as only the order matters.
    liveObjects_.try_emplace(&object, arrivals_++);
}

void TDebugClass::UnregisterObject(TMorvatInterfacedObject& object)
{
    if (liveObjects_.erase(&object) == 0)
        throw Error("morvat Debug Sistemine Kaydolmamis Sinif Var");
}

void TDebugClass::ListSurvivors()
{
    // The table has no order of its own, so the survivors are sorted by arrival, the oldest first.
    std::map<std::size_t, TMorvatInterfacedObject*> byArrival;
    for (const auto& [object, arrival] : liveObjects_)
        byArrival.emplace(arrival, object);

    WriteLine(Printf("Kalan Sinif Var! count=%d", byArrival.size()));
    for (const auto& [arrival, object] : byArrival)
        WriteLine(
            Printf("Kalan Sinif Var! %s %s ref count=%d", Ask(*object, &IMorvatObjectInfo::GetModuleFileName),
                   Ask(*object, &IMorvatClassInfo::GetClassName), Ask(*object, &IMorvatObjectInfo::GetRefCount)));
}

DebugMode::DebugMode(std::span<const std::string> hostParameters)
{
    // The order matters: without the switch on the command line, the switch file is neither read
    // nor written.
    if (InitDebugMode(hostParameters) == 0 || !IsSwitchedOn())
        return;
    if (std::fstream file = OpenTextFile(DebugFolder() + GetModuleName() + ".TXT", FileMode::Append))
        log_.emplace(std::move(file));
    platform::ShowMessage("Debug Mode Active " + GetModuleFileNameStr());
}

DebugMode::~DebugMode()
{
    // InitDebugMode keeps a level that is not 0, so without this the next start would inherit it.
    debugLevel = 0;
}

std::int32_t InitDebugMode(std::span<const std::string> hostParameters)
{
    // The first parameter with the switch decides; later ones are passed over.
    for (const std::string& parameter : hostParameters)
        if (debugLevel == 0 && parameter.find(kSwitch) != std::string::npos)
            debugLevel = LevelOf(parameter);
    return debugLevel;
}

bool IsDebugMode()
{
    return debugLevel > 0;
}

} // namespace mv
