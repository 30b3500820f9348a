#include "mvcontrol/frame/frame.h"

namespace mv {

Frame::Frame(std::span<const std::string> hostParameters)
    : language_(GetLanguageFileName()), debugMode_(hostParameters), unitConverter_("DLL\\"),
      debugMonitor_("DebugMon.dll")
{}

} // namespace mv
