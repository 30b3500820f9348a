#pragma once

namespace mv {

// Asks for the limit and the layers, and marks the stretches of road that are steeper.
void RunRoadSlopeCheck();

} // namespace mv
