// The services that are about the user: what is shown, what is asked to stop, and what is used how often.
#include "host/services/services.h"

#include <map>
#include <tuple>

namespace mv::host {

namespace {

// Passes a module's report on to the user interface and numbers its lines. The count runs on from
// one report to the next, and a title takes a number too: a title and two lines get 0, 1 and 2,
// and the next title gets 3.
class StatusReport final : public Implements<IMorvatStatusReport> {
public:
    explicit StatusReport(UserInterface& user) : user_(user) {}

private:
    Status AddLine(ReportLineKind kind, const ShortText& text, std::int32_t& line) noexcept override
    {
        return Guard([&] { line = Add(kind, text); });
    }
    Status AddText(const ShortText& text) noexcept override
    {
        // The line takes a number although the module is not told it, so the next AddLine skips
        // one.
        return Guard([&] { Add(ReportLineKind::Normal, text); });
    }
    Status BeginReport(WideView title, std::int32_t& line) noexcept override
    {
        return Guard([&] {
            user_.BeginReport(ToUtf8(title));
            line = lines_++;
        });
    }
    Status EndReport() noexcept override
    {
        return Guard([&] { user_.EndReport(); });
    }

    std::int32_t Add(ReportLineKind kind, const ShortText& text)
    {
        user_.AddReportLine(kind, text.Utf8());
        // Counted only after the interface has taken the line, so one that throws uses up no
        // number.
        return lines_++;
    }

    UserInterface& user_;
    std::int32_t lines_ = 0;
};

class Highlighter final : public Implements<IObjectHighlighter> {
public:
    explicit Highlighter(Workspace& workspace) : host_(workspace) {}

private:
    Status Highlight(bool& bringIntoView, std::int32_t color, std::int32_t, const TObjectRec& rec,
                     PPlinetype* geometry, std::int32_t) noexcept override
    {
        // ToShow makes an object of the module's record and geometry that the interface may keep
        // after this call.
        return Guard([&] { host_.user.Highlight(host_.ToShow(rec, geometry), color, bringIntoView); });
    }
    Status ClearHighlight() noexcept override
    {
        return Guard([&] { host_.user.ClearHighlight(); });
    }

    Workspace& host_;
};

// Every call makes a new highlighter, but they all share the interface's single highlight:
// clearing through one also removes what another has shown.
class HighlighterSource final : public Implements<IHighlighterSource> {
public:
    explicit HighlighterSource(Workspace& workspace) : host_(workspace) {}

private:
    Status CreateHighlighter(std::int32_t, Ref<IObjectHighlighter>& highlighter) noexcept override
    {
        return Guard([&] { highlighter = MakeRef<Highlighter>(host_); });
    }

    Workspace& host_;
};

class UserBreak final : public Implements<IMorvatUserBreak> {
public:
    explicit UserBreak(UserInterface& user) : user_(user) {}

private:
    Status Requested(bool& stop) noexcept override
    {
        return Guard([&] { stop = user_.StopRequested(); });
    }

    UserInterface& user_;
};

// Counts for as long as the host runs.
class Statistics final : public Implements<IMvStat> {
    Status SetModule(WideView module, WideView, std::int32_t) noexcept override
    {
        // The name becomes part of the key for the commands that follow. Counts under earlier
        // names stay, and commands before the first call count under an empty name.
        return Guard([&] { module_ = module; });
    }
    Status BeginCommand(WideView caption, WideView formCaption, std::int32_t, std::int32_t menuIndex, std::int32_t,
                        std::int32_t& uses) noexcept override
    {
        // A new entry starts at 0, so the first use of a command gives 1.
        return Guard([&] { uses = ++Uses(caption, formCaption, menuIndex); });
    }
    Status EndCommand(WideView caption, WideView formCaption, std::int32_t, std::int32_t menuIndex, std::int32_t,
                      std::int32_t& uses) noexcept override
    {
        // Reads the count without raising it, so it matches what BeginCommand gave for the same
        // module, captions and menu index. A command that was not begun gives 0.
        return Guard([&] { uses = Uses(caption, formCaption, menuIndex); });
    }

    std::int32_t& Uses(WideView caption, WideView formCaption, std::int32_t menuIndex)
    {
        // The same caption on another form, or at another menu index, is counted apart.
        return uses_[{module_, WideString(formCaption), WideString(caption), menuIndex}];
    }

    WideString module_;
    std::map<std::tuple<WideString, WideString, WideString, std::int32_t>, std::int32_t> uses_;
};

} // namespace

Ref<IMorvatStatusReport> NewStatusReport(Workspace& workspace)
{
    return MakeRef<StatusReport>(workspace.user);
}

Ref<IHighlighterSource> NewHighlighterSource(Workspace& workspace)
{
    return MakeRef<HighlighterSource>(workspace);
}

Ref<IMorvatUserBreak> NewUserBreak(Workspace& workspace)
{
    return MakeRef<UserBreak>(workspace.user);
}

Ref<IMvStat> NewStatistics()
{
    return MakeRef<Statistics>();
}

} // namespace mv::host
