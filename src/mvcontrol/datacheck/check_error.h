#pragma once

#include "sdk/records.h"

#include <cstdint>
#include <deque>

namespace mv {

// One line of the error list.
struct TVKBaseError {
    ShortText Category; // the caption of the check that found it
    ShortText Text;
    mv::Handle Handle = kNoHandle;
    ShortText Name;
    std::int32_t Code = -1;

    // Highlights the object in the drawing, if there is one and it can still be found; else clears the highlight.
    void ShowObject() const;
};

// A run may find hundreds of thousands, too many to move about as the list grows.
using ErrorList = std::deque<TVKBaseError>;

// Its type and its name or place: how an error names an object that need not have a name.
ShortText ObjectDescription(const TObjectRec& rec);

} // namespace mv
