#pragma once

#include "mvcontrol/datacheck/check_frame.h"

#include <optional>
#include <string>
#include <unordered_map>

namespace mv {

// For each of a few keys, the first of many objects that has it, found in one pass over them.
class FirstMatches {
public:
    void Seek(std::string key) { matches_.try_emplace(std::move(key)); }

    // True when the object is the first of a sought key.
    bool Offer(const std::string& key, const DrawingObject& object)
    {
        const auto sought = matches_.find(key);
        if (sought == matches_.end() || sought->second)
            return false;
        sought->second = object;
        return true;
    }

    // Of a key that was sought.
    const std::optional<Culprit>& Of(const std::string& key) const { return matches_.at(key); }

private:
    std::unordered_map<std::string, std::optional<Culprit>> matches_;
};

} // namespace mv
