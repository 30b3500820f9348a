#include "mvcontrol/lib/interfaced_object.h"

#include "mvcontrol/lib/module_info.h"
#include "mvcontrol/resources/strings.h"
#include "platform/desktop.h"
#include "platform/system.h"

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include <cxxabi.h>

namespace mv {

namespace {

ObjectTracker* tracker = nullptr;

std::string UnqualifiedName(const std::type_info& type)
{
    const std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    const std::string name = demangled ? demangled.get() : type.name();
    return name.substr(name.rfind(':', name.find('<')) + 1);
}

} // namespace

TMorvatInterfacedObject::~TMorvatInterfacedObject()
{
    if (refCount_ == 0)
        return;
    platform::ShowMessage(strings::kInvalidPointer());
    if (tracker)
        Ignore(Guard([&] { tracker->UnregisterObject(*this); }));
}

Status TMorvatInterfacedObject::QueryInterface(const Guid& id, void*& object) noexcept
{
    return QueryAmong<IMorvatClassInfo, IMorvatObjectInfo>(*this, id, object);
}

std::int32_t TMorvatInterfacedObject::_AddRef() noexcept
{
    if (tracker)
        tracker->RegisterObject(*this);
    return ++refCount_;
}

std::int32_t TMorvatInterfacedObject::_Release() noexcept
{
    if (const std::int32_t left = --refCount_; left != 0)
        return left;
    // The caller may be the host, so the tracker's complaint is shown here rather than thrown.
    try {
        if (tracker)
            tracker->UnregisterObject(*this);
    } catch (const Error& complaint) {
        platform::ShowMessage(complaint.what());
    }
    delete this;
    return 0;
}

Status TMorvatInterfacedObject::GetClassName(ShortText& name) noexcept
{
    return Guard([&] { name = UnqualifiedName(typeid(*this)); });
}

Status TMorvatInterfacedObject::GetRefCount(std::int32_t& count) noexcept
{
    return Guard([&] { count = refCount_; });
}

Status TMorvatInterfacedObject::GetModuleFileName(ShortText& name) noexcept
{
    return Guard([&] { name = ShortPath(GetModuleFileNameStr()); });
}

Status TMorvatInterfacedObject::GetModuleInstance(ModuleInstance& instance) noexcept
{
    return Guard([&] { instance = platform::ThisModuleInstance(); });
}

ObjectTracker::ObjectTracker()
{
    tracker = this;
}

ObjectTracker::~ObjectTracker()
{
    tracker = nullptr;
}

} // namespace mv
