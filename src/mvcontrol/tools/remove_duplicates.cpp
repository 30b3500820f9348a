/*
 * Merges the drawings of a folder into one new drawing and leaves out objects already written to
 * it. Run lists the files, opens the target and copies file after file; an object is either
 * written and entered in writtenIndex_, or counted as removed. The lookup reads written objects
 * back by handle, so the target must stay the current drawing until the copying is done. The
 * counts and ticks gathered on the way feed ShowReport, which therefore comes last.
 */
#include "mvcontrol/tools/remove_duplicates.h"

#include "mvcontrol/frame/dialogs.h"
#include "mvcontrol/frame/host_access.h"
#include "mvcontrol/frame/utility_library.h"
#include "mvcontrol/lib/text.h"
#include "mvcontrol/tools/drawing_files.h"
#include "mvcontrol/tools/object_collector.h"
#include "mvcontrol/tools/source_file.h"
#include "platform/paths.h"
#include "platform/system.h"

namespace mv {

namespace {

constexpr std::int32_t kObjectsPerProgressStep = 10;

void SaveDrawing()
{
    Ask(MorvatApi(), &IMorvat::RunHostCommand, kSaveCommand);
}

// The host refuses a target that could not be written before the work begins. It writes nothing before the
// drawing is saved at the end, so that a run that does not finish, however it ends, leaves the file of that name
// as it was, or no file where there was none.
void OpenTarget(const ShortText& newFile)
{
    Check(MorvatApi().NewDrawingFile(DrawingKind::Standard, newFile.Wide()));
}

// A host that cannot carry the system over saves the new drawing with none, and that is said once.
void TakeSystemOf(const std::filesystem::path& source, bool first)
{
    if (const Ref<IMorvat3> host = GetHostApi3())
        Check(host->TakeSystemOf(ToWide(source.native())));
    else if (first)
        UtilityMessageDlg(MessageKind::Warning, strings::kNoSystemCarried());
}

} // namespace

bool TMvRemoveDuplObj::Run(const TRemoveDuplOptions& options)
{
    if (options.NewFile.empty())
        throw Error(strings::kNoNewFileName());
    startTick_ = platform::TickCount();
    bool scanned = false;
    // With nothing listed, no target is opened and nothing is saved. The end tick is still set, so
    // ShowReport has its figures.
    if (ListFiles(options.Folder, options.SubDirs)) {
        OpenTarget(options.NewFile);
        scanned = CopyFiles(options.NewFile.Utf8(), options.TypeSet);
    }
    endTick_ = platform::TickCount();
    return scanned;
}

bool TMvRemoveDuplObj::ListFiles(const ShortText& folder, bool subDirs)
{
    const std::string dir = ExcludeTrailingBackslashes(folder).Utf8();
    ShowingFailure(strings::kFolderScanFailed(dir), [&] {
        DrawingFiles found = ListDrawingFiles(dir, subDirs);
        fileList_ = std::move(found.paths);
        // Entries that could not be read bring only a warning; the run goes on with the paths that
        // were found.
        if (!found.unread.Empty())
            UtilityMessageDlg(MessageKind::Warning,
                              strings::kEntriesUnread(found.unread.count, found.unread.Named()));
    });
    return !fileList_.empty();
}

bool TMvRemoveDuplObj::CopyFiles(const std::string& newFile, ObjectTypes types)
{
    const auto fileCount = static_cast<std::int32_t>(fileList_.size());
    Progress progress(fileCount - 1, true, strings::kScanningDrawings());
    bool scanned = false;
    for (std::int32_t number = 1; number <= fileCount; ++number) {
        const std::filesystem::path& path = fileList_[number - 1];
        // A file may have gone since it was listed, and the target itself may lie in the scanned
        // folder. Neither is read.
        if (!std::filesystem::exists(path) || platform::SameFile(path.native(), newFile))
            continue;
        progress.Step(number, strings::kScanningFile(path.native(), number, fileCount));
        SourceFile source(path, types);
        // Comes after SourceFile, which throws for an unreadable file before its system is taken.
        TakeSystemOf(path, !scanned);
        // `scanned` is still false for the first file that is really read, so that one is copied
        // whole, even if files before it were skipped.
        CopyObjects(source, !scanned, number, progress);
        scanned = true;
    }
    SaveDrawing();
    return scanned;
}

void TMvRemoveDuplObj::CopyObjects(SourceFile& source, bool keepAll, std::int32_t fileNumber, Progress& progress)
{
    const std::int32_t count = source.Count();
    scannedCount_ += count;
    progress.SetSecondMax(count - 1);
    Pline geometry;
    for (std::int32_t index = 0; index < count; ++index) {
        if (index % kObjectsPerProgressStep == 0)
            progress.Step(fileNumber,
                          strings::kScanningFileObject(fileNumber, fileList_.size(), index + 1, count));
        const TObjectRec rec = source.Read(index, geometry);
        const std::string name = WholeName(rec);
        // keepAll skips the search but not the indexing: if the first file holds a point twice,
        // both are written, and a third copy in a later file is removed. Objects of a later file
        // are also compared with those already written from that same file.
        if (keepAll || writtenIndex_.FindWrittenObject(rec, name, geometry) == kNoHandle)
            WriteTargetObject(source, rec, name, geometry);
        else
            ++removedCount_;
    }
}

void TMvRemoveDuplObj::WriteTargetObject(SourceFile& source, TObjectRec rec, std::string_view name,
                                         const Pline& geometry)
{
    // `rec` is a copy, so the new layer number stays in here. The index does not compare layers:
    // the same kind, name and geometry on two layers counts as a repeat.
    rec.Layer = source.TargetLayer(rec.Layer);
    writtenIndex_.AddIndexEntry(Ask(MorvatApi(), &IMorvat::WriteObject, rec, geometry.Get()), rec, name, geometry);
}

void TMvRemoveDuplObj::ShowReport() const
{
    const auto viewer = Ask(*GetDialogFactory(), &IMorvatDialogFactory::NewFormattedListViewer);
    Check(viewer->SetTitle(strings::kRemovalTitle()));
    Check(viewer->SetColumns(strings::kRemovalColumns()));
    Check(viewer->SetSeparator("|"));
    // The ticks are unsigned, so their difference survives one wrap: from 4294967000 to 704 is
    // 1000, which gives 1 second. The division drops fractions.
    for (const std::string& line :
         {strings::kFilesScanned(fileList_.size()), strings::kObjectsScanned(scannedCount_),
          strings::kObjectsRemoved(removedCount_), strings::kObjectsKept(scannedCount_ - removedCount_),
          strings::kSecondsTaken((endTick_ - startTick_) / 1000)})
        Check(viewer->AddLine(line));
    Check(viewer->Show());
}

void RunRemoveDuplicates()
{
    TRemoveDuplOptions options;
    if (!TMvRemoveDuplObj::Execute(options))
        return;
    TMvRemoveDuplObj removal;
    // The result is not used: the report is shown even when no file was scanned.
    removal.Run(options);
    removal.ShowReport();
}

} // namespace mv
