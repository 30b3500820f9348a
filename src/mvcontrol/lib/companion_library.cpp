#include "mvcontrol/lib/companion_library.h"

namespace mv {

TDLL::TDLL(std::string_view path) : path_(path), library_(path)
{
    if (!library_)
        throw Error(strings::kLibraryMissing(path));
}

} // namespace mv
