// How failures travel: as a Status across a shared object's edge, as an exception on either side of it.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

// No program of ours defines this. A test does, to see each guarded call and to fail it by throwing.
extern "C" [[gnu::weak, gnu::visibility("default")]] void MvObserveCall(const char* method);

namespace mv {

// A failure whose text, in UTF-8, is fit to show to the user.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What an interface method answers. Success is the default and allocates nothing.
class [[nodiscard]] Status {
public:
    enum class Code : std::uint32_t { Ok = 0, NoInterface = 0x80004002, Failed = 0x80004005 };

    Status() = default;

    static Status NoInterface() noexcept { return {Code::NoInterface, nullptr}; }
    static Status Failure(std::string_view message) noexcept
    {
        return {Code::Failed, std::make_unique<std::string>(message)};
    }

    bool Ok() const noexcept { return code_ == Code::Ok; }
    Code GetCode() const noexcept { return code_; }
    std::string Message() const
    {
        if (code_ == Code::NoInterface)
            return "Arayüz desteklenmiyor.";
        return message_ ? *message_ : std::string();
    }

private:
    Status(Code code, std::unique_ptr<std::string> message) : code_(code), message_(std::move(message)) {}

    Code code_ = Code::Ok;
    std::unique_ptr<std::string> message_;
};

// The caller's side: a failure becomes an exception with the callee's message.
inline void Check(const Status& status)
{
    if (!status.Ok()) [[unlikely]]
        throw Error(status.Message());
}

// For clean-up calls in destructors, where a failure has nowhere to go.
inline void Ignore(const Status&) noexcept {}

// The callee's side: the body of every method that returns a Status runs inside one Guard.
template <class Body> Status Guard(Body&& body, const char* method = __builtin_FUNCTION()) noexcept
{
    try {
        if (MvObserveCall) [[unlikely]]
            MvObserveCall(method);
        std::forward<Body>(body)();
        return {};
    } catch (const std::exception& failure) {
        return Status::Failure(failure.what());
    } catch (...) {
        return Status::Failure("Bilinmeyen hata.");
    }
}

// Calls a method whose last parameter is its answer, and returns that answer:
//     const TDoubleRect extent = Ask(host, &IMorvat::GetDrawingExtent);
template <class Interface, class... Parameters, class... Arguments>
auto Ask(std::type_identity_t<Interface>& object, Status (Interface::*method)(Parameters...) noexcept,
         Arguments&&... arguments)
{
    std::remove_reference_t<std::tuple_element_t<sizeof...(Parameters) - 1, std::tuple<Parameters...>>> answer{};
    Check((object.*method)(std::forward<Arguments>(arguments)..., answer));
    return answer;
}

} // namespace mv
