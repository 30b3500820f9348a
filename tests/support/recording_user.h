// The window's part, for tests that run the host in their own process and use the target host_services.
#pragma once

#include "host/services/user_interface.h"

#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace mv::test {

// Answers the host's questions from values that a test sets beforehand, and keeps what the host
// shows so that the test can look at it afterwards. Nothing here waits for input.
struct RecordingUser : host::UserInterface {
    // What the user will do. Each pick takes the next list of points; an empty or missing one cancels it.
    std::deque<std::vector<TGeoPoint>> picks;
    std::optional<int> stopAfter; // objects of each file scan
    bool dropsChanges = true;

    // What the user has seen.
    std::string status;
    std::vector<std::string> statuses, prompts, reportTitles, reportLines, reportErrors, warnings;
    std::vector<host::Object> drawn, marked;
    std::optional<host::Object> highlighted;
    bool zoomed = false;
    std::vector<std::pair<std::string, std::int32_t>> helps;
    std::vector<host::Ribbon> ribbons;
    int replacements = 0;

    void ShowStatus(std::string_view text) override
    {
        // An empty text clears the current status but leaves no entry in the history.
        status = text;
        if (!text.empty())
            statuses.emplace_back(text);
    }

    std::vector<TGeoPoint> PickRegion(std::string_view prompt) override
    {
        // The prompt is noted before the list of picks is looked at, so a cancelled question can
        // be checked too.
        prompts.emplace_back(prompt);
        if (picks.empty())
            return {};
        auto points = std::move(picks.front());
        picks.pop_front();
        return points;
    }
    std::optional<TGeoPoint> PickPoint(std::string_view prompt) override
    {
        // A point uses up a whole entry of picks, of which the first point counts and the rest are
        // dropped.
        const auto points = PickRegion(prompt);
        return points.empty() ? std::nullopt : std::optional(points.front());
    }
    std::optional<TGeoPoint> PickPlacement(std::string_view prompt, const host::Object&) override
    {
        return PickPoint(prompt);
    }

    void DrawTemporary(const host::Object& object, std::int32_t) override { drawn.push_back(object); }
    void Mark(const host::Object& object, std::int32_t) override { marked.push_back(object); }
    void Highlight(const host::Object& object, std::int32_t, bool) override { highlighted = object; }
    void ClearHighlight() override { highlighted.reset(); }
    void Show(const host::Object& object, bool zoom) override
    {
        // Shares its field with Highlight, so ClearHighlight forgets a shown object as well, while
        // zoomed keeps its last value.
        highlighted = object;
        zoomed = zoom;
    }

    void BeginReport(std::string_view title) override { reportTitles.emplace_back(title); }
    void AddReportLine(ReportLineKind kind, std::string_view text) override
    {
        (kind == ReportLineKind::Error ? reportErrors : reportLines).emplace_back(text);
    }
    void EndReport() override {}

    void Warn(std::string_view text) override { warnings.emplace_back(text); }
    void ShowHelp(std::string_view file, std::int32_t context) override { helps.emplace_back(file, context); }

    // The count starts anew with each scan, so stopAfter applies to each one separately.
    void BeginFileScan() override { asked_ = 0; }
    // With stopAfter at 2, the first two questions find 0 and 1 and let the scan go on, and the
    // third finds 2 and stops it. Without a value the scan is not stopped.
    bool StopRequested() override { return stopAfter && asked_++ >= *stopAfter; }
    void EndFileScan() noexcept override {}

    void AddRibbon(const host::Ribbon& ribbon) override { ribbons.push_back(ribbon); }

    void DrawingChanged() override {}
    void DrawingReplaced() override { ++replacements; }
    bool MayDropDrawing() override { return dropsChanges; }

private:
    int asked_ = 0;
};

} // namespace mv::test
