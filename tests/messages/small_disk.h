// A disk of its own for a test, to be filled or made read-only.
#pragma once

#include <string>
#include <string_view>

namespace mv::test {

class SmallDisk {
public:
    // A file system of that size in the sandbox, for as long as this lives. Only root may make one.
    SmallDisk(std::string_view name, int kilobytes);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    // False where the system refuses: the test is then to be skipped.
    bool Mounted() const { return mounted_; }
    std::string Path(std::string_view name) const;
    // What it holds stays readable.
    void MakeReadOnly() const;

private:
    std::string folder_;
    bool mounted_ = false;
};

} // namespace mv::test
