/*
 * Holds one reference to the host's highlighter for the whole module; marking and clearing go
 * through it and turn into nothing while it is null.
 */
#include "mvcontrol/datacheck/highlighter.h"

#include "mvcontrol/frame/host_access.h"

namespace mv {

namespace {

Ref<IObjectHighlighter> highlighter;

} // namespace

IObjectHighlighter* ObjectHighlighter()
{
    return highlighter.Get();
}

void AcquireHighlighter()
{
    // A repeated call keeps the highlighter already held, while a call after a null result asks
    // the host again.
    if (highlighter)
        return;
    if (const auto source = Morvat3::GetHighlighterSource())
        highlighter = Ask(*source, &IHighlighterSource::CreateHighlighter, kReserved);
}

void ReleaseHighlighter(bool clearFirst) noexcept
{
    if (highlighter && clearFirst)
        Ignore(highlighter->ClearHighlight());
    highlighter = nullptr;
}

void HighlightObject(const TObjectRec& rec, PPlinetype* geometry)
{
    bool bringIntoView = true;
    if (highlighter)
        Check(highlighter->Highlight(bringIntoView, kDefault, kReserved, rec, geometry, kReserved));
}

void ClearHighlight()
{
    if (highlighter && HasHost())
        Check(highlighter->ClearHighlight());
}

} // namespace mv
