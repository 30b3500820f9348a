// Draws the terrain between pairs of picked points, each profile as a block.
#pragma once

#include "mvcontrol/tools/profile_drawing.h"
#include "sdk/records.h"

#include <random>

namespace mv {

// Lives as long as the module, because a run starts from some of the last one's choices.
class QuickProfile {
public:
    void RunQuickProfile();

private:
    bool AskOptions();
    void AddProfile(const TGeoPoint& from, const TGeoPoint& to);
    ShortText NewBlockName();

    ProfileScales scales_{.textHeight = 1.5};
    bool alongPoints_ = true;
    bool interactive_ = true;
    bool showOriginal_ = true;
    // Seeded, or every session would begin with the names that the last one left in the drawing.
    std::mt19937 random_{std::random_device()()};
};

} // namespace mv
