// The shares that the owners of several parcels have in the one parcel made of them. Each owner's Weight is the
// area of the parcel that the owner comes from.
#pragma once

#include "mvcontrol/projectdb/owner_list.h"

namespace mv {

// Both recompute the list in place, over a common denominator that `correction` makes finer, so that the shares
// make exactly the whole parcel. They answer false and leave the list as it was when it is missing or empty, when
// there is no area, or, with a message, when a share cannot be computed or would not fit its column.
bool MergeShares(IMorvatMalikList* owners, double area, double correction);
// An owner who is listed more than once gets one share, the sum.
bool MergeSharesBySameOwner(IMorvatMalikList* owners, double area, double correction);

// Makes the shareholders' numerators add up to the denominator of the last, which all of them share: what they
// fall short of it or pass it by, through rounding or an area that is not the sum of theirs, goes to them in
// proportion to their shares. A list with a negative share is left as it is.
void DistributeShareRemainder(OwnerRecords& owners);

} // namespace mv
