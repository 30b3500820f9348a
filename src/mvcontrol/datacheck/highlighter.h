// The module's one hold on the host's highlighter. Its windows share it: the first to close lets go for all.
#pragma once

#include "sdk/services.h"

namespace mv {

// Null until it is acquired, and when the host has none.
IObjectHighlighter* ObjectHighlighter();

void AcquireHighlighter();
// Lets go even when the host fails to remove the highlight.
void ReleaseHighlighter(bool clearFirst) noexcept;

// Marks the object and brings it into view. Does nothing without a highlighter.
void HighlightObject(const TObjectRec& rec, PPlinetype* geometry);
// So that the drawing shows no object beside a line that has nothing to do with it. Does nothing without a
// highlighter, or once the module has let go of the host.
void ClearHighlight();

} // namespace mv
