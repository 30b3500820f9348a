// The three checks of an application project. Each asks for the project, scans it and shows the result.
#pragma once

namespace mv {

class TdmMap;

// Zoning
void RunImarCheck(TdmMap& dmMap);
// Land consolidation
void RunTopluCheck();
// Expropriation
void RunKamuCheck(TdmMap& dmMap);

} // namespace mv
