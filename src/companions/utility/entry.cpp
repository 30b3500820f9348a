/*
 * Exports the entry point that gives a caller the utility object, through which progress, dialogs,
 * report lists and list matchers are reached. Progress and dialogs belong to that object and are
 * handed out again on each request, while lists and matchers are made anew.
 */
#include "companions/utility/objects.h"

namespace mv::utility {

namespace {

class Utils final : public Implements<IMorvatUtils> {
public:
    // Every caller is served alike.
    Status SetCallerModule(WideView) noexcept override
    {
        return Guard([] {});
    }
    Status GetProgress(Ref<IMorvatProgress>& progress) noexcept override
    {
        return Guard([&] { progress = progress_; });
    }
    Status NewReportList(Ref<IMorvatReportList>& list) noexcept override
    {
        return Guard([&] { list = MakeReportList(); });
    }
    Status NewListMatcher(WideView filter, std::int32_t, Ref<IMorvatListMatcher>& matcher) noexcept override
    {
        return Guard([&] { matcher = MakeListMatcher(filter); });
    }
    Status GetDialogs(Ref<IMorvatDialogFactory>& dialogs) noexcept override
    {
        return Guard([&] { dialogs = dialogs_; });
    }

private:
    // Callers ask anew for each call, and expect to find what the last one left.
    Ref<IMorvatProgress> progress_ = MakeProgress();
    // One factory for all requests, so a stay-on-top option set through it still holds after the
    // next GetDialogs.
    Ref<IMorvatDialogFactory> dialogs_ = MakeDialogFactory();
};

} // namespace

extern "C" [[gnu::visibility("default")]] Status _GetMorvatUtils(Ref<IMorvatUtils>& utils) noexcept
{
    // Each call makes a separate object, with its own progress and its own dialog option.
    return Guard([&] { utils = MakeRef<Utils>(); });
}

static_assert(std::is_same_v<decltype(_GetMorvatUtils), UtilityFactory>);

} // namespace mv::utility
