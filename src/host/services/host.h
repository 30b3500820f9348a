// The host without its window: the current drawing and every service that a module can ask for.
#pragma once

#include "host/drawing/drawing.h"
#include "host/services/user_interface.h"
#include "sdk/module.h"
#include "sdk/owners.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace mv::host {

// It has to outlive the module's calls. Neither its constructor nor its destructor calls the user interface.
class Host {
public:
    explicit Host(UserInterface& user);
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    // Always the same object, whichever file it holds.
    const Drawing& CurrentDrawing() const;
    // False when the user would rather keep the current drawing. A failure throws and keeps it too.
    bool Open(std::string_view path);
    void Save();
    void SaveAs(std::string_view path);

    Ref<IMorvat> Api() const;
    // For a module's entry point. It answers for the host that gave it out last.
    TMorvatHostProc HostProc();
    // Calls every subscriber, and then throws the first failure.
    void RaiseEvent(std::string_view name);
    // Lets go of the module's subscriptions, ribbons and services, so that it can be unloaded.
    void DropModule() noexcept;
    // What modules have said of themselves, in order.
    const std::vector<std::string>& Announcements() const;

    // What IRolvexUtils::GetOwnerService answers.
    void SetOwnerService(Ref<IMorvatMalikUtils> service);
    // From now on the host has another object of that name, or none.
    void Substitute(std::string_view name, Ref<IUnknown> object);
    void Withhold(std::string_view name) { Substitute(name, nullptr); }

private:
    struct Parts;

    std::unique_ptr<Parts> parts_;
};

} // namespace mv::host
