/*
 * Binds the module to the host before a test body runs, and drops it while both still exist.
 */
#include "tests/support/module_test.h"

namespace mv::test {

ModuleTest::ModuleTest()
{
    BindHost(host.HostProc());
    FetchRolvexUtils();
}

ModuleTest::~ModuleTest()
{
    host.DropModule();
}

void ModuleTest::Open(const samples::DrawingFile& drawing)
{
    drawing.Write(InSandbox("Proje.MVZ"));
    host.Open(InSandbox("Proje.MVZ"));
}

} // namespace mv::test
