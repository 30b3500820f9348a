// Makes a form remember its place, and on request its values. It is created after Load, since the form's name is
// the key to its settings, and then belongs to the form:
//
//     new TMVFrmSet(this);
//     (new TMVFrmSet(this))->SetAutoValues(true);
//
// It also replays a values file that another program has named for the form, and reports the commands of the
// form's popup menus to the host. In debug mode Ctrl+Q+S saves a values file and Ctrl+Q+L loads one.
#pragma once

#include "mvcontrol/controls/form.h"
#include "mvcontrol/controls/popup_menu.h"
#include "mvcontrol/controls/values_file.h"
#include "platform/registry.h"

#include <QTimer>

#include <cstdint>
#include <set>
#include <string>

namespace mv {

enum TAlphaBlendMode : std::uint8_t { AB_Disabled, AB_Settings, AB_User };

class TMVFrmSet : public QObject {
    Q_OBJECT

public:
    explicit TMVFrmSet(Form* form);

    bool AutoValues() const { return autoValues_; }
    void SetAutoValues(bool on) { autoValues_ = on; }
    bool MvStats() const { return mvStats_; }
    void SetMvStats(bool on) { mvStats_ = on; }

    // From 25 to 255, which is opaque.
    std::int32_t AlfaBlendValue() const { return alfaBlendValue_; }
    void SetAlfaBlendValue(std::int32_t value);
    // AB_Settings unless changed.
    TAlphaBlendMode AlphaBlendMode() const { return alphaBlendMode_; }
    void SetAlphaBlendMode(TAlphaBlendMode mode);

    std::string GetFormKey() const { return Identity().GetFormKey(); }

    void SaveValuesToFile(const std::string& path) const;
    // A control that the file does not mention gets the empty text. False, and no change, without a usable file.
    bool LoadValuesFromFile(const std::string& path) const;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    void FormShowHook();
    void FormCloseHook();
    void FormKeyDownHook(const QKeyEvent& key);
    void MenuItemClickHook(const QAction& item, int index, const PopupMenu::Command& command) const;

    FormIdentity Identity() const;
    platform::RegistryKey PlacementKey() const;
    void RefreshBlending();
    void SaveValuesToRegistry() const;
    void LoadValuesFromRegistry() const;
    void HookPopupMenus();
    void ReplayTimer();
    void PressOk() const;

    Form& form_;
    bool autoValues_ = false;
    bool mvStats_ = true;
    std::int32_t alfaBlendValue_ = 255;
    TAlphaBlendMode alphaBlendMode_ = AB_Settings;
    bool shown_ = false;
    bool replayPending_ = false;
    QTimer timer_;
    std::string statFormCaption_;
    std::set<int> keysDown_;
};

} // namespace mv
