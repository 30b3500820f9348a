// Copies the points and polylines of a folder of drawings into one new drawing, without those that repeat.
#pragma once

#include "mvcontrol/tools/written_objects.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace mv {

class Progress;
class SourceFile;

struct TRemoveDuplOptions {
    ShortText Folder;
    ShortText NewFile;
    ObjectTypes TypeSet{ObjectKind::Point, ObjectKind::Polyline};
    bool SubDirs = false;
};

// Lives for one command.
class TMvRemoveDuplObj {
public:
    // The options dialog. True when the user confirmed it, and only then are the options changed.
    static bool Execute(TRemoveDuplOptions& options);

    // The new drawing becomes the current one. True when a file was scanned.
    bool Run(const TRemoveDuplOptions& options);
    void ShowReport() const;

private:
    bool ListFiles(const ShortText& folder, bool subDirs);
    bool CopyFiles(const std::string& newFile, ObjectTypes types);
    void CopyObjects(SourceFile& source, bool keepAll, std::int32_t fileNumber, Progress& progress);
    void WriteTargetObject(SourceFile& source, TObjectRec rec, std::string_view name, const Pline& geometry);

    std::vector<std::filesystem::path> fileList_;
    TWriteObjectList writtenIndex_;
    std::int32_t scannedCount_ = 0;
    std::int32_t removedCount_ = 0;
    std::uint32_t startTick_ = 0;
    std::uint32_t endTick_ = 0;
};

void RunRemoveDuplicates();

} // namespace mv
