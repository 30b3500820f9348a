#include "mvcontrol/controls/form_settings.h"

#include "mvcontrol/controls/form_placement.h"
#include "mvcontrol/controls/och_panel.h"
#include "mvcontrol/controls/transfer.h"
#include "mvcontrol/frame/debug_mode.h"
#include "mvcontrol/frame/handlers.h"
#include "mvcontrol/frame/host_access.h"
#include "mvcontrol/frame/settings.h"
#include "mvcontrol/lib/module_info.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include <algorithm>

namespace mv {

namespace {

constexpr std::int32_t kFaintest = 25;
constexpr std::int32_t kOpaque = 255;

constexpr char kWindowSettings[] = "MorvatWindowSettings";
constexpr char kFormValues[] = "FormValues";

// Holds, under a form's key, the values file to replay at its next show.
platform::RegistryKey ReplayKey()
{
    return platform::RegistryKey(kWindowSettings).SubKey("FormValueFileNames");
}

std::string NameOf(const QObject& component)
{
    return component.objectName().toStdString();
}

} // namespace

TMVFrmSet::TMVFrmSet(Form* form) : QObject(form), form_(*form)
{
    setObjectName("MVFrmSet1");
    SetAlphaBlendMode(AB_Settings);
    timer_.setSingleShot(true);
    timer_.setInterval(1);
    OnSignal(&timer_, &QTimer::timeout, this, [this] { ReplayTimer(); });
    OnSignal(form, &Form::BeforeShow, this, [this] { FormShowHook(); });
    OnSignal(form, &Form::AfterShow, this, [this] { timer_.start(); });
    OnSignal(form, &Form::BeforeClose, this, [this] { FormCloseHook(); });
    OnSignal(form, &Form::BeforeDestroy, this, [this] { FormCloseHook(); });
    // Keys go to the control with the focus, so only the application sees them all.
    if (IsDebugMode())
        QCoreApplication::instance()->installEventFilter(this);
    SeedPlacement(form_, PlacementKey());
}

void TMVFrmSet::SetAlfaBlendValue(std::int32_t value)
{
    alfaBlendValue_ = std::clamp(value, kFaintest, kOpaque);
    form_.setWindowOpacity(alphaBlendMode_ == AB_Disabled ? 1 : double(alfaBlendValue_) / kOpaque);
}

void TMVFrmSet::SetAlphaBlendMode(TAlphaBlendMode mode)
{
    alphaBlendMode_ = mode;
    if (mode != AB_User)
        SetAlfaBlendValue(mode == AB_Settings ? MorvatGuiStyle::GetAlphaBlendValue() : kOpaque);
}

void TMVFrmSet::SaveValuesToFile(const std::string& path) const
{
    std::vector<ControlValue> values;
    for (QObject* control : TMVTransfer(form_).CollectControls())
        values.push_back({NameOf(*control), TMVTransfer::ControlToText(*control)});
    WriteValuesFile(path, Identity(), values);
}

bool TMVFrmSet::LoadValuesFromFile(const std::string& path) const
{
    const std::optional<ValuesFile> file = ValuesFile::Open(path);
    if (!file)
        return false;
    for (QObject* control : TMVTransfer(form_).CollectControls())
        if (const auto text = file->ValueOf(NameOf(*control)))
            TMVTransfer::TextToControl(*control, *text);
    return true;
}

bool TMVFrmSet::eventFilter(QObject* receiver, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::WindowDeactivate && receiver == &form_)
        keysDown_.clear();
    // A key that its control ignores comes by again for each of the control's parents.
    if ((type != QEvent::KeyPress && type != QEvent::KeyRelease) ||
        receiver != (form_.focusWidget() ? form_.focusWidget() : &form_))
        return false;

    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (type == QEvent::KeyPress)
        RunHandler([&] { FormKeyDownHook(key); });
    else
        keysDown_.erase(key.key());
    return false;
}

void TMVFrmSet::FormShowHook()
{
    shown_ = true;
    if (LoadPlacement(form_, PlacementKey()))
        RefreshBlending();
    if (autoValues_)
        LoadValuesFromRegistry();
    if (mvStats_)
        HookPopupMenus();

    const std::string replayFile = ReplayKey().ReadAs<std::string>(GetFormKey()).value_or("");
    replayPending_ = !replayFile.empty();
    if (replayPending_)
        LoadValuesFromFile(replayFile);
}

void TMVFrmSet::FormCloseHook()
{
    timer_.stop();
    if (form_.isVisible())
        SavePlacement(form_, PlacementKey());
    // A form that was never shown holds its designed values, which must not replace the user's.
    if (autoValues_ && shown_)
        SaveValuesToRegistry();
}

void TMVFrmSet::FormKeyDownHook(const QKeyEvent& key)
{
    keysDown_.insert(key.key());
    const bool control = key.modifiers().testFlag(Qt::ControlModifier) || key.key() == Qt::Key_Control;
    const bool save = keysDown_.contains(Qt::Key_S);
    const bool load = keysDown_.contains(Qt::Key_L);
    if (!control || !keysDown_.contains(Qt::Key_Q) || (!save && !load))
        return;

    // The keys will be let go in the file dialog, where they are not seen.
    keysDown_.clear();
    const FormIdentity form = Identity();
    const auto request = [&](const TableText& title, TOpenOptions options) {
        return FileRequest{form.DefaultValuesFileName(), title(), kValuesFileExtension, form.ValuesFileFilter(),
                           options};
    };
    if (const auto path = save ? SaveFileDialog(request(strings::kSaveValuesTitle, 0)) : std::nullopt)
        SaveValuesToFile(*path);
    if (const auto path =
            load ? OpenFileDialog(request(strings::kLoadValuesTitle, ofFileMustExist)) : std::nullopt)
        LoadValuesFromFile(*path);
}

void TMVFrmSet::MenuItemClickHook(const QAction& item, int index, const PopupMenu::Command& command) const
{
    const auto report = [&](auto step) {
        const Ref<IMvStat> statistics = mvStats_ ? GetMvStat() : nullptr;
        if (!statistics)
            return;
        const WideString module = ToWide(GetModuleName());
        Check(statistics->SetModule(module, module, IMvStat::kPlugIn));
        Ask(*statistics, step, item.text().toStdU16String(), ToWide(statFormCaption_), 0, index, 0);
    };
    report(&IMvStat::BeginCommand);
    command();
    report(&IMvStat::EndCommand);
}

FormIdentity TMVFrmSet::Identity() const
{
    return {NameOf(form_), form_.windowTitle().toStdString()};
}

platform::RegistryKey TMVFrmSet::PlacementKey() const
{
    return platform::RegistryKey(kWindowSettings).SubKey(GetFormKey());
}

// A changed setting reaches a form that is blended already, and does not begin to blend one that is not.
void TMVFrmSet::RefreshBlending()
{
    if (alphaBlendMode_ != AB_Settings || alfaBlendValue_ == kOpaque)
        return;
    if (const std::int32_t value = MorvatGuiStyle::GetAlphaBlendValue(); value >= kFaintest && value <= kOpaque)
        form_.setWindowOpacity(double(value) / kOpaque);
}

void TMVFrmSet::SaveValuesToRegistry() const
{
    const platform::RegistryKey values = PlacementKey().SubKey(kFormValues);
    for (QObject* control : TMVTransfer(form_).CollectControls())
        if (const platform::Binary record = TMVTransfer::ControlsToBuffer({&control, 1}); !record.empty())
            values.Write(NameOf(*control), record);
}

void TMVFrmSet::LoadValuesFromRegistry() const
{
    const platform::RegistryKey values = PlacementKey().SubKey(kFormValues);
    for (QObject* control : TMVTransfer(form_).CollectControls()) {
        const auto record = values.ReadAs<platform::Binary>(NameOf(*control));
        if (record && record->size() <= TMVTransfer::ControlDataSize(*control))
            TMVTransfer::BufferToControls({&control, 1}, *record);
    }
}

void TMVFrmSet::HookPopupMenus()
{
    statFormCaption_ = form_.windowTitle().left(ShortText::kCapacity).toStdString();
    for (QMenu* menu : form_.findChildren<QMenu*>())
        if (auto* popup = dynamic_cast<PopupMenu*>(menu))
            popup->SetHook(std::bind_front(&TMVFrmSet::MenuItemClickHook, this));
}

void TMVFrmSet::ReplayTimer()
{
    if (!std::exchange(replayPending_, false))
        return;
    ReplayKey().Write(GetFormKey(), std::string());
    PressOk();
}

void TMVFrmSet::PressOk() const
{
    for (QObject* component : form_.Components())
        if (const auto* panel = qobject_cast<TOCHPanel*>(component))
            return panel->OkButton()->click();
    form_.SetModalResult(mrOk);
}

} // namespace mv
