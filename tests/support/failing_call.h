// Makes a guarded call fail, for the tests of what a failure leaves behind.
#pragma once

#include <string>

namespace mv::test {

// The next guarded call of this name throws, once.
void FailNextCall(std::string method);

} // namespace mv::test
