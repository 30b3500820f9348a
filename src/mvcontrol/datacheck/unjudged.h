// What a run tells at its end of what its checks could not judge. Each tells it once, and gives true when it did.
#pragma once

#include "mvcontrol/datacheck/catalogue.h"
#include "mvcontrol/datacheck/check_frame.h"

namespace mv {

// Objects that lie nowhere, which no scan of an area finds, on the layers of these kinds.
bool TellObjectsWithoutGeometry(const CheckScope& scope, std::uint16_t kinds);

// The parcels of the check area that no check set against a block.
bool TellParcelsInNoBlock(const CheckScope& scope, const RunMemory& memory);

// When the check area holds no object of any of these kinds.
bool TellNothingToCheck(const CheckScope& scope, std::uint16_t kinds);

} // namespace mv
