#include "mvcontrol/frame/sorter.h"

#include "mvcontrol/frame/host_access.h"

#include <exception>

namespace mv {

TSorter::TSorter() : sorter_(GetSortService()) {}

void TSorter::Sort(std::int32_t elementSize)
{
    if (!sorter_)
        throw Error(strings::kServiceMissing(IMorvatSortService::kName));

    // An exception must not pass through the host, so it waits here until the host has returned.
    std::exception_ptr failure;
    const auto run = [&](void (TSorter::*step)()) {
        try {
            if (!failure)
                (this->*step)();
        } catch (...) {
            failure = std::current_exception();
        }
    };
    sorter_->Sort(
        elementSize, [&] { run(&TSorter::FillItems); }, [&] { run(&TSorter::CollectSorted); },
        [this](const void* a, const void* b) { return IsLess(a, b); });
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace mv
