// The utility library's dialogs.
#pragma once

#include "sdk/utility.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mv {

void UtilityMessageDlg(MessageKind kind, std::string_view text, bool stayOnTop = false);
void UtilityMessageDlgLines(MessageKind kind, std::string_view first, std::string_view second = {},
                            bool stayOnTop = false);

// An error message of the context, when there is one, and the failure's own text. It is for where a failure has
// nowhere else to go, so it falls back on the plain message box.
void ShowFailure(std::string_view context, const std::exception& failure) noexcept;

// Runs `work` and shows what it throws. True when it threw nothing.
template <class Work> bool ShowingFailure(std::string_view context, Work&& work) noexcept
{
    try {
        std::forward<Work>(work)();
        return true;
    } catch (const std::exception& failure) {
        ShowFailure(context, failure);
        return false;
    }
}

// A failure is shown and gives null.
Ref<IMorvatBaseDialog> BaseDlgCreate(const ShortText& caption, bool stayOnTop = false);
// True when the user confirmed. Lets go of the dialog.
bool ExecuteBaseDialog(Ref<IMorvatBaseDialog>& dialog);

// What a field allows beyond what its kind takes. Nothing lets the value pass; a complaint, which names the field,
// keeps the dialog open at OK.
using NumberRule = std::function<std::optional<std::string>(double)>;
using TextRule = std::function<std::optional<std::string>(const ShortText&)>;

// A parameter dialog, built field by field. Each field edits the variable that it is given. A dialog that cannot
// keep itself open on a complaint takes any value; the rules are then asked after OK, and a complaint is shown and
// counts as a cancel.
class ParameterDialog {
public:
    explicit ParameterDialog(const ShortText& caption);

    // The items are joined by "|".
    void AddRadioGroup(std::string_view caption, std::int32_t& index, std::string_view items);
    void AddCheckBox(std::string_view caption, bool& checked);
    void AddFloatEdit(std::string_view caption, double& value, std::int32_t width, std::int32_t decimals,
                      NumberRule rule = {});
    void AddTextEdit(std::string_view caption, ShortText& text, std::int32_t maxLength, std::int32_t width,
                     TextRule rule = {});

    bool Execute();

private:
    using Judgement = std::function<std::optional<std::string>()>;

    void SetRule(IUnknown& field, NumberRule number, TextRule text, Judgement afterwards);

    Ref<IMorvatBaseDialog> dialog_;
    Ref<IMorvatBaseDialogChecks> checks_;
    std::vector<Judgement> afterwards_;
};

struct FileRequest {
    std::string fileName;
    std::string title;
    std::string defaultExt;
    std::string filter; // captions and masks in turn, joined by "|"
    TOpenOptions options = 0;
    std::int32_t* filterIndex = nullptr; // from 1; changed only when the user confirms
};

// The chosen file; nothing when the user cancels.
std::optional<std::string> OpenFileDialog(const FileRequest& request);
std::optional<std::string> SaveFileDialog(const FileRequest& request);

// The progress display, for the length of a scope.
class Progress {
public:
    Progress(std::int32_t max, bool secondBar, const ShortText& caption);
    ~Progress();
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;

    void Step(std::int32_t position, const ShortText& text) { Check(progress_->Step(position, text)); }
    void SetSecondMax(std::int32_t max) { Check(progress_->SetMax(max, IMorvatProgress::kSecondBar)); }

private:
    Ref<IMorvatProgress> progress_;
};

} // namespace mv
