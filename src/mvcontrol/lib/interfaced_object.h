// The base of every counted object of the module.
#pragma once

#include "sdk/module.h"
#include "sdk/ref.h"

#include <atomic>
#include <cstdint>

namespace mv {

class TMorvatInterfacedObject : public IMorvatClassInfo, public IMorvatObjectInfo {
public:
    TMorvatInterfacedObject() = default;
    // Complains when somebody still holds a reference.
    virtual ~TMorvatInterfacedObject();

    Status QueryInterface(const Guid& id, void*& object) noexcept override;
    std::int32_t _AddRef() noexcept override;
    std::int32_t _Release() noexcept override;

    Status GetClassName(ShortText& name) noexcept override;
    Status GetRefCount(std::int32_t& count) noexcept override;
    Status GetModuleFileName(ShortText& name) noexcept override;
    Status GetModuleInstance(ModuleInstance& instance) noexcept override;

private:
    std::atomic<std::int32_t> refCount_ = 0;
};

// A TMorvatInterfacedObject that implements these interfaces too.
template <class... Interfaces> class Interfaced : public TMorvatInterfacedObject, public Interfaces... {
public:
    Status QueryInterface(const Guid& id, void*& object) noexcept override
    {
        return QueryAmong<IMorvatClassInfo, IMorvatObjectInfo, Interfaces...>(*this, id, object);
    }
    std::int32_t _AddRef() noexcept override { return TMorvatInterfacedObject::_AddRef(); }
    std::int32_t _Release() noexcept override { return TMorvatInterfacedObject::_Release(); }
};

// While one lives, it is told of every object that gets a reference or loses its last.
class ObjectTracker {
public:
    ObjectTracker(const ObjectTracker&) = delete;
    ObjectTracker& operator=(const ObjectTracker&) = delete;

    virtual void RegisterObject(TMorvatInterfacedObject& object) = 0;
    virtual void UnregisterObject(TMorvatInterfacedObject& object) = 0;

protected:
    ObjectTracker();
    ~ObjectTracker();
};

} // namespace mv
