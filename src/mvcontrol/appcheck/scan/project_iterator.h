#pragma once

#include "mvcontrol/appcheck/scan/scanned_object.h"

namespace mv {

// Scans a project that need not be the current drawing: its drawing file, and the database beside it.
class TMvProjectIterator {
public:
    // Calls `onParcel` for each object of these types on the layers that the filter names, joined by "+".
    // Failures are shown, not thrown. False unless every such object was handled.
    bool ScanFile(const ShortText& path, const ShortText& layerFilter, ObjectTypes typeSet, TParcelEvent onParcel);

    // Of the last file that was scanned; empty when it has none.
    const WideString& ProjectMetadataXml() const { return projectMetadataXml_; }

private:
    WideString projectMetadataXml_;
};

} // namespace mv
