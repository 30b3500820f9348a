/*
 * Keeps one armed method name, which the observer clears before it throws, so that one call fails.
 */
#include "tests/support/failing_call.h"

#include "sdk/status.h"

namespace {

std::string failingCall;

} // namespace

extern "C" void MvObserveCall(const char* method)
{
    if (failingCall == method) {
        failingCall.clear();
        throw mv::Error("arıza");
    }
}

void mv::test::FailNextCall(std::string method)
{
    failingCall = std::move(method);
}
