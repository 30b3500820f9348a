// Counted interfaces: their root, the pointer that holds them, and a base for classes that implement them.
#pragma once

#include "sdk/guid.h"
#include "sdk/status.h"

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace mv {

struct IUnknown {
    static constexpr Guid kId{"00000000-0000-0000-C000-000000000046"};

    // On success the caller owns one reference to `object`.
    virtual Status QueryInterface(const Guid& id, void*& object) noexcept = 0;
    virtual std::int32_t _AddRef() noexcept = 0;
    virtual std::int32_t _Release() noexcept = 0;

protected:
    ~IUnknown() = default;
};

template <class T> class Ref {
public:
    constexpr Ref() noexcept = default;
    constexpr Ref(std::nullptr_t) noexcept {}
    explicit Ref(T* object) noexcept : object_(object)
    {
        if (object_)
            object_->_AddRef();
    }
    Ref(const Ref& other) noexcept : Ref(other.object_) {}
    Ref(Ref&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other)
    noexcept : Ref(other.Get()) {}
    ~Ref()
    {
        if (object_)
            object_->_Release();
    }

    Ref& operator=(Ref other) noexcept
    {
        std::swap(object_, other.object_);
        return *this;
    }

    // Takes over a reference that is already counted.
    static Ref Adopt(T* object) noexcept
    {
        Ref adopted;
        adopted.object_ = object;
        return adopted;
    }

    T* Get() const noexcept { return object_; }
    T* operator->() const noexcept { return object_; }
    T& operator*() const noexcept { return *object_; }
    explicit operator bool() const noexcept { return object_ != nullptr; }
    friend bool operator==(const Ref&, const Ref&) = default;

    // Another interface of the same object. Nothing stays nothing; an object that lacks it is an error.
    template <class Interface> Ref<Interface> As() const;

private:
    T* object_ = nullptr;
};

template <class Interface, class Object> Ref<Interface> Cast(Object& object)
{
    void* found = nullptr;
    Check(object.QueryInterface(Interface::kId, found));
    return Ref<Interface>::Adopt(static_cast<Interface*>(found));
}

// An extension, which the object may lack: then nothing. Any other failure is an error.
template <class Interface, class Object> Ref<Interface> Extension(Object& object)
{
    void* found = nullptr;
    const Status status = object.QueryInterface(Interface::kId, found);
    if (status.GetCode() == Status::Code::NoInterface)
        return nullptr;
    Check(status);
    return Ref<Interface>::Adopt(static_cast<Interface*>(found));
}

template <class T> template <class Interface> Ref<Interface> Ref<T>::As() const
{
    return object_ ? Cast<Interface>(*object_) : nullptr;
}

template <class T, class... Arguments> Ref<T> MakeRef(Arguments&&... arguments)
{
    return Ref<T>(new T(std::forward<Arguments>(arguments)...));
}

// QueryInterface for a class with these interfaces. The first one also answers for IUnknown.
template <class First, class... Others, class Object>
Status QueryAmong(Object& self, const Guid& id, void*& object) noexcept
{
    object = nullptr;
    if (id == IUnknown::kId)
        object = static_cast<IUnknown*>(static_cast<First*>(&self));
    else if (id == First::kId)
        object = static_cast<First*>(&self);
    else
        (void)((id == Others::kId && (object = static_cast<Others*>(&self))) || ...);
    if (!object)
        return Status::NoInterface();
    self._AddRef();
    return {};
}

// The base of the host's and the companion libraries' objects, which never leave the user-interface thread.
template <class... Interfaces> class Implements : public Interfaces... {
public:
    Implements(const Implements&) = delete;
    Implements& operator=(const Implements&) = delete;

    Status QueryInterface(const Guid& id, void*& object) noexcept override
    {
        return QueryAmong<Interfaces...>(*this, id, object);
    }
    std::int32_t _AddRef() noexcept override { return ++references_; }
    // Out of line, or the compiler takes every second release for a use after free.
    [[gnu::noinline]] std::int32_t _Release() noexcept override
    {
        const std::int32_t left = --references_;
        if (left == 0)
            delete this;
        return left;
    }

protected:
    Implements() = default;
    virtual ~Implements() = default;

private:
    std::int32_t references_ = 0;
};

} // namespace mv
