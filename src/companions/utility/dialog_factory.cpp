/*
 * Hands out message boxes, list viewers and dialogs through one factory object. Its only state is
 * the stay-on-top option, which goes along with each request.
 */
#include "companions/utility/objects.h"
#include "companions/utility/windows.h"
#include "platform/qt_text.h"

namespace mv::utility {

namespace {

class DialogFactory final : public Implements<IMorvatDialogFactory> {
public:
    Status MessageDlg(MessageKind kind, WideView text) noexcept override
    {
        // A backslash followed by an n, two characters in the caller's text, becomes one real line
        // break.
        return Guard([&] { ShowMessageBox(kind, ToQt(text).replace("\\n", "\n"), stayOnTop_); });
    }
    Status NewListViewer(Ref<IMorvatListViewer>& viewer) noexcept override
    {
        return Guard([&] { viewer = MakeListViewer(stayOnTop_); });
    }
    Status NewFormattedListViewer(Ref<IMorvatFormattedListViewer>& viewer) noexcept override
    {
        return Guard([&] { viewer = MakeFormattedListViewer(stayOnTop_); });
    }
    Status NewBaseDialog(Ref<IMorvatBaseDialog>& dialog) noexcept override
    {
        return Guard([&] { dialog = MakeParameterDialog(stayOnTop_); });
    }
    Status NewFileDialog(Ref<IMorvatFileDialog>& dialog) noexcept override
    {
        return Guard([&] { dialog = MakeFileDialog(stayOnTop_); });
    }
    Status SetDialogOption(bool stayOnTop) noexcept override
    {
        // File dialogs and formatted list viewers get the option by value when they are made, so a
        // change reaches only later ones.
        return Guard([&] { stayOnTop_ = stayOnTop; });
    }

private:
    bool stayOnTop_ = false;
};

} // namespace

Ref<IMorvatDialogFactory> MakeDialogFactory()
{
    return MakeRef<DialogFactory>();
}

} // namespace mv::utility
