// Temporary files and text files.
#pragma once

#include "platform/system.h"

#include <fstream>
#include <string>
#include <string_view>

namespace mv {

// While it lives, the module has a temporary folder. The names in it are predictable, so the folder is private.
// A folder that cannot be made is reported at once, naming where it was to be, and the module goes on without it.
// At the end the module's scratch files go, and its reports stay: a browser may still be showing one.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();

private:
    platform::PrivateFolder folder_;
};

// With the final separator; empty when there is none.
std::string GetTempPathStr();

// "SM000000", then "SM000001", …
std::string TempNameStem();

namespace FileUtils {

// The next name that no file has. `extension` is without its dot.
std::string NewTempFileName(std::string_view extension);
// A free name under which a file can be created; the caller creates it. Throws when there is none.
std::string CreateTempFile();

} // namespace FileUtils

enum class FileMode : char {
    Append = 'A', // creates a missing file
    New = 'N',
    Open = 'O',
    OpenOrNew = 'U'
};

// The stream tells whether the file is open.
std::fstream OpenTextFile(std::string_view name, FileMode mode);
std::fstream OpenTextFileW(WideView name, FileMode mode);
// Tries the mode. A file that the trial creates anew is deleted again.
bool TestFileAccess(std::string_view name, FileMode mode);

} // namespace mv
