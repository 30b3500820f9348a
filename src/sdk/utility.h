// The utility library: message boxes, progress, lists and small dialogs.
#pragma once

#include "sdk/ref.h"
#include "sdk/short_string.h"

#include <cstdint>

namespace mv {

struct IMorvatProgress : IUnknown {
    static constexpr Guid kId{"6B0C2F51-7E1A-4D38-9C55-0A41D7E3B270"};
    static constexpr std::int32_t kSecondBar = 1;

    virtual Status Start(std::int32_t max, std::int32_t min, bool secondBar,
                         const ShortText& caption) noexcept = 0;
    virtual Status Step(std::int32_t position, const ShortText& text) noexcept = 0;
    virtual Status SetMax(std::int32_t max, std::int32_t bar) noexcept = 0;
    virtual Status Finish() noexcept = 0;
};

// Lines come back in the order added.
struct IMorvatReportList : IUnknown {
    static constexpr Guid kId{"6B0C2F51-7E1A-4D38-9C55-0A41D7E3B271"};

    virtual Status Count(std::int32_t& count) noexcept = 0;
    virtual Status Item(std::int32_t index, WideString& line) noexcept = 0;
    virtual Status Add(WideView line) noexcept = 0;
};

struct IMorvatListMatcher : IUnknown {
    static constexpr Guid kId{"6B0C2F51-7E1A-4D38-9C55-0A41D7E3B272"};

    // The text is one of the filter's names, with a to z folded.
    virtual Status Matches(WideView text, bool& matches) noexcept = 0;
};

enum class ListImage : std::int32_t { Passed = 0, Failed = 2 };

// A modal list with an image on each line.
struct IMorvatListViewer : IUnknown {
    static constexpr Guid kId{"6B0C2F51-7E1A-4D38-9C55-0A41D7E3B273"};

    virtual Status SetTitle(const ShortText& title) noexcept = 0;
    virtual Status SetSubtitle(const ShortText& subtitle) noexcept = 0;
    virtual Status AddItem(ListImage image, const ShortText& text, std::int32_t& index) noexcept = 0;
    // Empty when no line was chosen.
    virtual Status Execute(ShortText& selected) noexcept = 0;
    virtual Status Close() noexcept = 0;
};

// A list in columns. Captions and lines are cut at the separator when the list is shown or printed, and the
// last column takes the rest of its line, separators included.
struct IMorvatFormattedListViewer : IUnknown {
    static constexpr Guid kId{"F49F8F55-A6D8-490D-9A1A-E9BCA3196C28"};

    virtual Status SetTitle(const ShortText& title) noexcept = 0;
    virtual Status SetSubtitle(const ShortText& subtitle) noexcept = 0;
    virtual Status SetSeparator(const ShortText& separator) noexcept = 0;
    virtual Status SetColumns(const ShortText& captions) noexcept = 0;
    virtual Status AddLine(const ShortText& cells) noexcept = 0;
    // Both are modal.
    virtual Status Show() noexcept = 0;
    virtual Status Print() noexcept = 0;
};

// What a caller allows in a field of a parameter dialog, beyond what the field's kind takes. It is asked at OK,
// with the value that the field would write back.
struct IMorvatFieldCheck : IUnknown {
    static constexpr Guid kId{"6B0C2F51-7E1A-4D38-9C55-0A41D7E3B278"};

    // An empty complaint lets the value pass. Each is asked only of its kind of field.
    virtual Status CheckNumber(double value, WideString& complaint) noexcept = 0;
    virtual Status CheckText(const ShortText& text, WideString& complaint) noexcept = 0;
};

// A modal parameter dialog. A field shows its variable when the dialog opens and writes it back when the user
// confirms, so the variable has to outlive Execute.
struct IMorvatBaseDialog : IUnknown {
    static constexpr Guid kId{"6B0C2F51-7E1A-4D38-9C55-0A41D7E3B274"};

    virtual Status SetCaption(WideView caption) noexcept = 0;
    // Not 0 when confirmed.
    virtual Status Execute(std::int32_t& result) noexcept = 0;
    // The items are joined by "|".
    virtual Status AddRadioGroup(WideView caption, std::int32_t& index, WideView items, std::int32_t reserved,
                                 Ref<IUnknown>& field) noexcept = 0;
    virtual Status AddCheckBox(WideView caption, bool& checked, std::int32_t reserved,
                               Ref<IUnknown>& field) noexcept = 0;
    virtual Status AddFloatEdit(WideView caption, double& value, std::int32_t width, std::int32_t decimals,
                                std::int32_t reserved, Ref<IUnknown>& field) noexcept = 0;
    virtual Status AddTextEdit(WideView caption, ShortText& text, std::int32_t maxLength, std::int32_t width,
                               std::int32_t reserved, Ref<IUnknown>& field) noexcept = 0;
};

// An extension of IMorvatBaseDialog, asked for by its own id: a dialog may lack it, and then takes any value
// that a field's kind takes.
struct IMorvatBaseDialogChecks : IUnknown {
    static constexpr Guid kId{"6B0C2F51-7E1A-4D38-9C55-0A41D7E3B279"};

    // An edit of this dialog whose value the check complains of keeps the dialog open at OK, and the complaint is
    // shown. Check boxes and radio groups are not asked.
    virtual Status SetFieldCheck(IUnknown& field, IMorvatFieldCheck& check) noexcept = 0;
};

// Bits of IMorvatFileDialog::SetOptions.
enum TOpenOption : std::uint32_t {
    ofReadOnly = 1U << 0,
    ofOverwritePrompt = 1U << 1,
    ofHideReadOnly = 1U << 2,
    ofNoChangeDir = 1U << 3,
    ofShowHelp = 1U << 4,
    ofNoValidate = 1U << 5,
    ofAllowMultiSelect = 1U << 6,
    ofExtensionDifferent = 1U << 7,
    ofPathMustExist = 1U << 8,
    ofFileMustExist = 1U << 9,
    ofCreatePrompt = 1U << 10,
    ofShareAware = 1U << 11,
    ofNoReadOnlyReturn = 1U << 12,
    ofNoTestFileCreate = 1U << 13,
    ofNoNetworkButton = 1U << 14,
    ofNoLongNames = 1U << 15,
    ofOldStyleDialog = 1U << 16,
    ofNoDereferenceLinks = 1U << 17,
    ofEnableIncludeNotify = 1U << 18,
    ofEnableSizing = 1U << 19,
    ofDontAddToRecent = 1U << 20,
    ofForceShowHidden = 1U << 21
};
using TOpenOptions = std::uint32_t;

// Filters are numbered from 1.
struct IMorvatFileDialog : IUnknown {
    static constexpr Guid kId{"6B0C2F51-7E1A-4D38-9C55-0A41D7E3B275"};

    virtual Status SetInitialDir(WideView folder) noexcept = 0;
    virtual Status SetTitle(WideView title) noexcept = 0;
    // Captions and masks in turn, joined by "|".
    virtual Status SetFilter(WideView filter) noexcept = 0;
    virtual Status SetDefaultExt(WideView extension) noexcept = 0;
    virtual Status SetOptions(TOpenOptions options) noexcept = 0;
    virtual Status ExecuteOpen(WideString& fileName, std::int32_t& filterIndex, std::int16_t& ok) noexcept = 0;
    virtual Status ExecuteSave(WideString& fileName, std::int32_t& filterIndex, std::int16_t& ok) noexcept = 0;
};

enum class MessageKind : std::int32_t { Information = 0, Warning = 1, Error = 2 };

struct IMorvatDialogFactory : IUnknown {
    static constexpr Guid kId{"6B0C2F51-7E1A-4D38-9C55-0A41D7E3B276"};

    // Modal. A backslash followed by "n" breaks the line.
    virtual Status MessageDlg(MessageKind kind, WideView text) noexcept = 0;
    virtual Status NewListViewer(Ref<IMorvatListViewer>& viewer) noexcept = 0;
    virtual Status NewFormattedListViewer(Ref<IMorvatFormattedListViewer>& viewer) noexcept = 0;
    virtual Status NewBaseDialog(Ref<IMorvatBaseDialog>& dialog) noexcept = 0;
    virtual Status NewFileDialog(Ref<IMorvatFileDialog>& dialog) noexcept = 0;
    // Whether the dialogs that follow stay on top of other windows.
    virtual Status SetDialogOption(bool stayOnTop) noexcept = 0;
};

struct IMorvatUtils : IUnknown {
    static constexpr Guid kId{"6B0C2F51-7E1A-4D38-9C55-0A41D7E3B277"};

    // Before every use.
    virtual Status SetCallerModule(WideView fileName) noexcept = 0;
    virtual Status GetProgress(Ref<IMorvatProgress>& progress) noexcept = 0;
    virtual Status NewReportList(Ref<IMorvatReportList>& list) noexcept = 0;
    // The filter is names joined by "+".
    virtual Status NewListMatcher(WideView filter, std::int32_t reserved,
                                  Ref<IMorvatListMatcher>& matcher) noexcept = 0;
    virtual Status GetDialogs(Ref<IMorvatDialogFactory>& dialogs) noexcept = 0;
};

inline constexpr char kUtilityPath[] = "DLL\\MORU6.DLL";
inline constexpr char kUtilityExport[] = "_GetMorvatUtils";
using UtilityFactory = Status(Ref<IMorvatUtils>& utils) noexcept;

} // namespace mv
