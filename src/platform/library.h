#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace mv::platform {

// A loaded shared object. A relative path is looked up beside the host.
class Library {
public:
    Library() = default;
    explicit Library(std::string_view path);

    explicit operator bool() const { return handle_ != nullptr; }
    // Why the library is not loaded.
    const std::string& Failure() const { return failure_; }

    // Null when the library is not loaded or lacks the export.
    template <class Function> Function* Find(const char* name) const
    {
        return reinterpret_cast<Function*>(FindAddress(name));
    }

private:
    struct Unload {
        void operator()(void* handle) const;
    };

    void* FindAddress(const char* name) const;

    std::unique_ptr<void, Unload> handle_;
    std::string failure_;
};

} // namespace mv::platform
