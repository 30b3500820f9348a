/*
 * Runs one scan of a drawing file through a TMvzScanCallBack and keeps the metadata that it
 * gathered.
 */
#include "mvcontrol/appcheck/scan/project_iterator.h"

#include "mvcontrol/appcheck/scan/scan_callback.h"
#include "mvcontrol/frame/dialogs.h"
#include "mvcontrol/frame/host_access.h"
#include "platform/paths.h"

namespace mv {

bool TMvProjectIterator::ScanFile(const ShortText& path, const ShortText& layerFilter, ObjectTypes typeSet,
                                  TParcelEvent onParcel)
{
    if (!platform::FileExists(path.Utf8())) {
        UtilityMessageDlg(MessageKind::Warning, strings::kProjectFileMissing(path));
        return false;
    }

    // Declared outside the lambda so that its metadata can be read even after a failed scan. It
    // stays null when its constructor throws.
    Ref<TMvzScanCallBack> callback;
    const bool scanned = ShowingFailure(strings::kProjectScanFailed(path), [&] {
        callback = MakeRef<TMvzScanCallBack>(path, layerFilter, typeSet, std::move(onParcel));
        Ask(MorvatApi(), &IMorvat::ScanDrawingFile, WideString(kScanPrefix) + path.Wide(), *callback);
    });
    projectMetadataXml_ = callback ? callback->ProjectMetadataXml() : WideString();
    // `scanned` is tested first: when it is true, the callback was made.
    return scanned && callback->Complete();
}

} // namespace mv
