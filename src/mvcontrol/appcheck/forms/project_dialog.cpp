/*
 * One window serves both project dialogs, and a Design says what sets them apart: the name, the
 * section of the settings, the metadata field and the help topic. The fields are filled from the
 * settings when the window is built and written back once it closes, whether confirmed or not.
 * While it is open, a change of the project also rewrites the metadata field, so a metadata file
 * picked by hand lasts only until the project is changed again.
 */
#include "mvcontrol/appcheck/forms/project_dialog.h"

#include "mvcontrol/appcheck/forms/help.h"
#include "mvcontrol/controls/form_settings.h"
#include "mvcontrol/frame/handlers.h"
#include "mvcontrol/frame/host_access.h"
#include "mvcontrol/frame/settings.h"
#include "mvcontrol/lib/text.h"
#include "mvcontrol/resources/forms/ui_select_project.h"
#include "platform/paths.h"
#include "platform/qt_text.h"

namespace mv {

namespace {

// What sets the dialogs apart.
struct Design {
    const char* name;
    // Dialogs with the same section would overwrite each other's remembered files.
    std::string section;
    bool asksForMetadata;
    std::optional<std::int32_t> helpContext;
};

// A file that the dialog asks for.
struct FileField {
    const char* key;
    TableText title;
    const char* defaultExt;
    TableText filter;
};

constexpr FileField kAfterPrj{"AfterPrj", strings::kProjectFileTitle, "MVZ", strings::kProjectFileFilter};
constexpr FileField kMetaXml{"MetaXml", strings::kMetadataFileTitle, "XML", strings::kMetadataFileFilter};

std::string MetadataFileOf(std::string_view project)
{
    // The format puts no separator after the path, so the path must bring its own:
    // "C:\Work\Plan.mvz" gives "C:\Work\METAVERI_Plan.xml".
    return Printf("%sMETAVERI_%s.xml", platform::ExtractFilePath(project),
                  RemoveExtension(platform::ExtractFileName(project)));
}

void Browse(const FileField& field, TMvEdit& edit)
{
    // Cancelling the file dialog leaves the field as it was.
    if (const auto file = OpenFileDialog(
            {edit.GetValueText(), field.title(), field.defaultExt, field.filter(), ofFileMustExist}))
        edit.SetValueText(*file);
}

class ProjectDialog : public Form {
public:
    ProjectDialog(Design design, std::string_view caption) : Form(Border::Dialog), design_(std::move(design))
    {
        Load(ui_);
        setObjectName(design_.name);
        setWindowTitle(ToQt(caption));
        new TMVFrmSet(this);
        OnSignal(ui_.OCHPanel1, &TOCHPanel::ochOnOkClick, this, [this] { RequireProject(); });
        OnSignal(ui_.OCHPanel1, &TOCHPanel::ochOnHelpClick, this, [this] { ShowHelp(); });

        AddField(kAfterPrj, ui_.edAfterPrj);
        if (design_.asksForMetadata)
            AddMetadataField();
        else
            delete ui_.gbMeta;
    }

    std::optional<ProjectChoice> Execute()
    {
        const bool confirmed = ShowModal();
        // Storing comes before the result is looked at, so a cancelled dialog is remembered too.
        // The metadata field is read only if the design asks for it, as its part of the form was
        // deleted otherwise.
        const ProjectChoice choice{Store(kAfterPrj, *ui_.edAfterPrj),
                                   design_.asksForMetadata ? Store(kMetaXml, *ui_.edMeta) : ""};
        return confirmed ? std::optional(choice) : std::nullopt;
    }

private:
    void AddField(const FileField& field, TMvEdit* edit)
    {
        edit->SetValueText(CreateModuleIni().ReadString(design_.section, field.key, {}));
        // The handler keeps a reference to the field, so only descriptions that outlive the window
        // may be passed, such as the two constants above.
        OnSignal(edit, &TMvEdit::OnButtonClick, this, [&field, edit] { Browse(field, *edit); });
    }

    void AddMetadataField()
    {
        AddField(kMetaXml, ui_.edMeta);
        // Connected only after both remembered names are in place. Earlier, restoring the project
        // would already have replaced the remembered metadata file with the derived name.
        OnSignal(ui_.edAfterPrj, &QLineEdit::textChanged, this,
                 [this] { ui_.edMeta->SetValueText(MetadataFileOf(ui_.edAfterPrj->GetValueText())); });
    }

    std::string Store(const FileField& field, const TMvEdit& edit) const
    {
        const std::string file = edit.GetValueText();
        CreateModuleIni().WriteString(design_.section, field.key, file);
        return file;
    }

    void RequireProject()
    {
        if (!ui_.edAfterPrj->GetValueText().empty())
            return;
        // Taking back the OK keeps the dialog open. Only an empty project is refused here; an
        // empty metadata field passes.
        SetModalResult(mrNone);
        UtilityMessageDlgLines(MessageKind::Warning, strings::kChooseProject());
    }

    void ShowHelp() const
    {
        if (design_.helpContext)
            Check(MorvatApi().ShowHelp({}, *design_.helpContext));
    }

    Design design_;
    Ui::fmSelectProject ui_;
};

} // namespace

std::optional<ProjectChoice> TfmSelImarUygPrj::Execute(std::string_view caption, std::int32_t tag)
{
    // Other tags have no help topic, and their help button does nothing.
    const auto helpContext = tag == 0 ? std::optional(kImarHelp) : std::nullopt;
    return ProjectDialog({"fmSelImarUygPrj", Printf("SelPrj_%d", tag), true, helpContext}, caption).Execute();
}

std::optional<ProjectChoice> TfmSel2Prj::Execute(std::string_view caption, std::int32_t helpContext)
{
    return ProjectDialog({"fmSel2Prj", "Sel2Prj", false, helpContext}, caption).Execute();
}

} // namespace mv
