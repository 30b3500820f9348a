#pragma once

#include "mvcontrol/lib/names.h"
#include "sdk/records.h"

#include <string>
#include <unordered_set>
#include <vector>

namespace mv {

struct TControlParselItem {
    ObjectName Key;
    double Value = 0;
};

using ParcelList = std::vector<TControlParselItem>;

// The keys to which a check is restricted, with a to z in any letter case. An empty list is no restriction.
class KeyFilter {
public:
    void Add(std::string_view key) { keys_.insert(NameKey(key)); }
    bool Admits(const ObjectName& key) const { return keys_.empty() || keys_.contains(NameKey(key)); }

private:
    std::unordered_set<std::string> keys_;
};

} // namespace mv
