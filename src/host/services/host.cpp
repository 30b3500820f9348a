#include "host/services/host.h"

#include "host/drawing/warnings.h"

#include "host/services/module_services.h"
#include "host/services/services.h"

#include <algorithm>

namespace mv::host {

namespace {

// A module is handed a plain function, which has no other way to know its host.
Host* answeringHost = nullptr;

Status AnswerModule(Ref<IUnknown>& object, HostObject code, std::int32_t reserved, const ShortText& name) noexcept
{
    return Guard([&] {
        object =
            answeringHost ? Ask(*answeringHost->Api(), &IMorvat::GetNamedObject, code, reserved, name) : nullptr;
    });
}

struct NamedObject {
    template <class Interface> NamedObject(const Ref<Interface>& named) : name(Interface::kName), object(named) {}
    NamedObject(std::string_view objectName, Ref<IUnknown> named) : name(objectName), object(std::move(named)) {}

    ShortText name;
    Ref<IUnknown> object;
};

const NamedObject* Among(const std::vector<NamedObject>& objects, const ShortText& name)
{
    const auto found = std::ranges::find(objects, name, &NamedObject::name);
    return found == objects.end() ? nullptr : &*found;
}

} // namespace

struct Host::Parts {
    explicit Parts(UserInterface& user) : workspace{user} {}

    Ref<IUnknown> Find(const ShortText& name)
    {
        if (const NamedObject* substitute = Among(substitutes, name))
            return substitute->object;
        if (name.Bytes() == IMorvatSelectionSet::kName)
            return NewSelectionSet(workspace);
        const NamedObject* const service = Among(services, name);
        return service ? service->object : nullptr;
    }

    Workspace workspace;
    Ref<IMorvat> api = NewApi(workspace, [this](const ShortText& name) { return Find(name); });
    Ref<EventManager> events = MakeRef<EventManager>();
    Ref<RibbonManager> ribbons = MakeRef<RibbonManager>(workspace);
    std::vector<NamedObject> services{api,
                                      events,
                                      ribbons,
                                      NewStatusReport(workspace),
                                      NewStatistics(),
                                      NewSortService(),
                                      NewRegistration(),
                                      NewElevationReader(workspace),
                                      NewLandRegistry(workspace),
                                      NewDataProjectManager(),
                                      {IHighlighterSource::kId.Text(), NewHighlighterSource(workspace)}};
    std::vector<NamedObject> substitutes;
};

Host::Host(UserInterface& user) : parts_(std::make_unique<Parts>(user)) {}

Host::~Host()
{
    DropModule();
    if (answeringHost == this)
        answeringHost = nullptr;
}

const Drawing& Host::CurrentDrawing() const
{
    return parts_->workspace.drawing;
}

bool Host::Open(std::string_view path)
{
    if (!parts_->workspace.MayDropDrawing())
        return false;
    parts_->workspace.Replace(Drawing::Open(path));
    for (const std::string& warning : WarningsAbout(CurrentDrawing()))
        parts_->workspace.user.Warn(warning);
    return true;
}

void Host::Save()
{
    SaveAs(CurrentDrawing().Path());
}

void Host::SaveAs(std::string_view path)
{
    parts_->workspace.SaveAs(path);
}

Ref<IMorvat> Host::Api() const
{
    return parts_->api;
}

TMorvatHostProc Host::HostProc()
{
    answeringHost = this;
    return AnswerModule;
}

void Host::RaiseEvent(std::string_view name)
{
    parts_->events->Raise(name);
}

void Host::DropModule() noexcept
{
    parts_->events->DropModule();
    parts_->ribbons->DropModule();
    parts_->workspace.ownerService = nullptr;
    parts_->workspace.records.ForgetDrafts();
}

const std::vector<std::string>& Host::Announcements() const
{
    return parts_->workspace.announcements;
}

void Host::SetOwnerService(Ref<IMorvatMalikUtils> service)
{
    parts_->workspace.ownerService = std::move(service);
}

void Host::Substitute(std::string_view name, Ref<IUnknown> object)
{
    parts_->substitutes.emplace(parts_->substitutes.begin(), name, std::move(object));
}

} // namespace mv::host
