// What the services need from a window. Texts are UTF-8; a method may throw, which fails the module's call.
#pragma once

#include "host/drawing/object.h"
#include "sdk/services.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mv::host {

struct Ribbon {
    std::string file;
    std::string name;
    // Runs the module's command of that index. After Host::DropModule it does nothing.
    std::function<void(std::int32_t command)> execute;
};

// An object that is handed over may be kept, also beyond the host. Its layer need not exist in the drawing.
class UserInterface {
public:
    virtual ~UserInterface() = default;

    // An empty text ends the status.
    virtual void ShowStatus(std::string_view text) = 0;

    // A cancelled pick gives nothing.
    virtual std::optional<TGeoPoint> PickPoint(std::string_view prompt) = 0;
    virtual std::vector<TGeoPoint> PickRegion(std::string_view prompt) = 0;
    // Where the object's position is to go.
    virtual std::optional<TGeoPoint> PickPlacement(std::string_view prompt, const Object& object) = 0;

    // On the screen only. A colour is one as layers have it, or kDefault.
    virtual void DrawTemporary(const Object& object, std::int32_t color) = 0;
    virtual void Mark(const Object& object, std::int32_t color) = 0;
    // One object at a time.
    virtual void Highlight(const Object& object, std::int32_t color, bool bringIntoView) = 0;
    virtual void ClearHighlight() = 0;
    // Highlights it and brings it into view.
    virtual void Show(const Object& object, bool zoom) = 0;

    virtual void BeginReport(std::string_view title) = 0;
    virtual void AddReportLine(ReportLineKind kind, std::string_view text) = 0;
    virtual void EndReport() = 0;

    // What the user should know before going on with a drawing. It waits until the user has read it.
    virtual void Warn(std::string_view text) = 0;

    // An empty file is the host's own help.
    virtual void ShowHelp(std::string_view file, std::int32_t context) = 0;

    // A stop request counts from the beginning of a file scan to its end. It is asked for at every object.
    virtual void BeginFileScan() = 0;
    virtual bool StopRequested() = 0;
    virtual void EndFileScan() noexcept = 0;

    virtual void AddRibbon(const Ribbon& ribbon) = 0;

    // Added to, changed or saved. It is told for every single object, so it should do no more than take note.
    virtual void DrawingChanged() = 0;
    virtual void DrawingReplaced() = 0;
    // Asked before a drawing with unsaved changes is replaced. The user may save it first.
    virtual bool MayDropDrawing() = 0;
    // Asked before a save replaces the drawing's file, which another program has saved over since; its work would
    // then be kept as `backup`. Without a user to ask, nothing is replaced.
    virtual bool MayReplaceOtherWork(std::string_view /*path*/, std::string_view /*backup*/) { return false; }
};

// The user chose not to go on. The text says what was not done, for a caller that did not ask him itself.
class Declined : public Error {
public:
    using Error::Error;
};

} // namespace mv::host
