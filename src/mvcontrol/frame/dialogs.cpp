/*
 * Puts messages, file choices, parameter forms and progress bars on screen through the host's
 * utility library. Calls that fail there throw, except on the paths that report a failure or clean
 * up, which fall back to a plain message box or ignore the result. A parameter form is filled
 * field by field and then executed once; its rules are judged by the dialog itself where it can,
 * and otherwise after it has closed.
 */
#include "mvcontrol/frame/dialogs.h"

#include "mvcontrol/frame/utility_library.h"
#include "mvcontrol/lib/interfaced_object.h"
#include "platform/desktop.h"
#include "platform/paths.h"
#include "sdk/records.h"

namespace mv {

namespace {

using ExecuteFileDialog = decltype(&IMorvatFileDialog::ExecuteOpen);

// Holds a field's rule for the dialog, which asks it at OK.
class FieldRule final : public Interfaced<IMorvatFieldCheck> {
public:
    FieldRule(NumberRule number, TextRule text) : number_(std::move(number)), text_(std::move(text)) {}

    Status CheckNumber(double value, WideString& complaint) noexcept override
    {
        // Guard turns an exception from the rule into a status, since nothing may be thrown out of
        // a noexcept method.
        return Guard([&] { complaint = Judge(number_, value); });
    }
    Status CheckText(const ShortText& text, WideString& complaint) noexcept override
    {
        return Guard([&] { complaint = Judge(text_, text); });
    }

private:
    static WideString Judge(const auto& rule, const auto& value)
    {
        // A missing rule and a rule without complaint both give an empty text.
        return rule ? ToWide(rule(value).value_or(std::string())) : WideString();
    }

    NumberRule number_;
    TextRule text_;
};

// Opening and saving differ only in the method passed as `execute`. No dialog and a cancelled one
// both give nullopt.
std::optional<std::string> AskForFile(const FileRequest& request, ExecuteFileDialog execute)
{
    const auto dialog = Ask(*GetDialogFactory(), &IMorvatDialogFactory::NewFileDialog);
    if (!dialog)
        return std::nullopt;
    Check(dialog->SetDefaultExt(ToWide(request.defaultExt)));
    Check(dialog->SetTitle(ToWide(request.title)));
    Check(dialog->SetFilter(ToWide(request.filter)));
    Check(dialog->SetOptions(request.options));
    // A folder that does not exist is left out, and the dialog chooses where to start.
    if (const std::string folder = platform::ExtractFilePath(request.fileName); platform::FolderExists(folder))
        Check(dialog->SetInitialDir(ToWide(folder)));

    WideString name = ToWide(platform::ExtractFileName(request.fileName));
    std::int32_t filterIndex = request.filterIndex ? *request.filterIndex : 1;
    if (Ask(*dialog, execute, name, filterIndex) == 0)
        return std::nullopt;
    // Written back only after a file was chosen, so cancelling leaves the caller's filter as it
    // was.
    if (request.filterIndex)
        *request.filterIndex = filterIndex;
    return ToUtf8(name);
}

} // namespace

void UtilityMessageDlg(MessageKind kind, std::string_view text, bool stayOnTop)
{
    // The option is set on the factory and not passed with the message, so it has to come first.
    Check(GetDialogFactory()->SetDialogOption(stayOnTop));
    Check(GetDialogFactory()->MessageDlg(kind, ToWide(text)));
}

void UtilityMessageDlgLines(MessageKind kind, std::string_view first, std::string_view second, bool stayOnTop)
{
    // This joins the lines with a backslash and the letter n, not with a line feed.
    UtilityMessageDlg(kind, std::string(first).append("\\n").append(second), stayOnTop);
}

void ShowFailure(std::string_view context, const std::exception& failure) noexcept
{
    try {
        if (context.empty())
            UtilityMessageDlg(MessageKind::Error, failure.what());
        else
            UtilityMessageDlgLines(MessageKind::Error, context, failure.what());
    } catch (const std::exception&) {
        // The utility library could not show the message, so the plain box does, without the
        // context.
        platform::ShowMessage(failure.what());
    }
}

// A failure to create the dialog is shown here and gives null, which callers must expect. A
// failure to set the caption is thrown.
Ref<IMorvatBaseDialog> BaseDlgCreate(const ShortText& caption, bool stayOnTop)
{
    Ref<IMorvatBaseDialog> dialog;
    try {
        Check(GetDialogFactory()->SetDialogOption(stayOnTop));
        dialog = Ask(*GetDialogFactory(), &IMorvatDialogFactory::NewBaseDialog);
    } catch (const std::exception& failure) {
        platform::ShowMessage(Printf("BaseDlgCreate: %s", failure.what()));
    }
    if (dialog)
        Check(dialog->SetCaption(caption.Wide()));
    return dialog;
}

bool ExecuteBaseDialog(Ref<IMorvatBaseDialog>& dialog)
{
    // Taking the reference away from the caller first means that a dialog runs once: it is
    // released on return even when Execute throws, and a second call gives false.
    const Ref<IMorvatBaseDialog> running = std::exchange(dialog, nullptr);
    return running && Ask(*running, &IMorvatBaseDialog::Execute) != 0;
}

ParameterDialog::ParameterDialog(const ShortText& caption) : dialog_(BaseDlgCreate(caption))
{
    // Stays null when the dialog does not offer the extension, and SetRule then falls back to
    // judging afterwards.
    if (dialog_)
        checks_ = Extension<IMorvatBaseDialogChecks>(*dialog_);
}

bool ParameterDialog::Execute()
{
    if (!ExecuteBaseDialog(dialog_))
        return false;
    // Reached after the dialog has closed, so a complaint cannot send the user back to the field:
    // the first one is shown and the whole entry counts as refused.
    for (const Judgement& judge : afterwards_)
        if (const std::optional<std::string> complaint = judge()) {
            UtilityMessageDlg(MessageKind::Warning, *complaint);
            return false;
        }
    return true;
}

void ParameterDialog::SetRule(IUnknown& field, NumberRule number, TextRule text, Judgement afterwards)
{
    // Each rule takes just one of the two ways, so no complaint is made twice.
    if (checks_)
        Check(checks_->SetFieldCheck(field, *MakeRef<FieldRule>(std::move(number), std::move(text))));
    else
        afterwards_.push_back(std::move(afterwards));
}

void ParameterDialog::AddRadioGroup(std::string_view caption, std::int32_t& index, std::string_view items)
{
    if (dialog_)
        Ask(*dialog_, &IMorvatBaseDialog::AddRadioGroup, ToWide(caption), index, ToWide(items), kReserved);
}

void ParameterDialog::AddCheckBox(std::string_view caption, bool& checked)
{
    if (dialog_)
        Ask(*dialog_, &IMorvatBaseDialog::AddCheckBox, ToWide(caption), checked, kReserved);
}

void ParameterDialog::AddFloatEdit(std::string_view caption, double& value, std::int32_t width,
                                   std::int32_t decimals, NumberRule rule)
{
    if (!dialog_)
        return;
    const auto field =
        Ask(*dialog_, &IMorvatBaseDialog::AddFloatEdit, ToWide(caption), value, width, decimals, kReserved);
    // The judgement holds a reference to the caller's value, to see what was typed and not what
    // the field began with. The value must therefore outlive Execute.
    if (rule)
        SetRule(*field, rule, TextRule(), [rule, &value] { return rule(value); });
}

void ParameterDialog::AddTextEdit(std::string_view caption, ShortText& text, std::int32_t maxLength,
                                  std::int32_t width, TextRule rule)
{
    if (!dialog_)
        return;
    const auto field =
        Ask(*dialog_, &IMorvatBaseDialog::AddTextEdit, ToWide(caption), text, maxLength, width, kReserved);
    // As with numbers, `text` is held by reference and has to live until Execute returns.
    if (rule)
        SetRule(*field, NumberRule(), rule, [rule, &text] { return rule(text); });
}

std::optional<std::string> OpenFileDialog(const FileRequest& request)
{
    return AskForFile(request, &IMorvatFileDialog::ExecuteOpen);
}

std::optional<std::string> SaveFileDialog(const FileRequest& request)
{
    return AskForFile(request, &IMorvatFileDialog::ExecuteSave);
}

Progress::Progress(std::int32_t max, bool secondBar, const ShortText& caption)
    : progress_(Ask(*GetUtilityObject(), &IMorvatUtils::GetProgress))
{
    // If Start fails, the constructor throws and the destructor does not run, so Finish is not
    // called for a bar that never started.
    Check(progress_->Start(max, 0, secondBar, caption));
}

Progress::~Progress()
{
    // May run while an exception unwinds the stack, where a second one would end the program.
    Ignore(progress_->Finish());
}

} // namespace mv
