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

    // Kept when it is the first of a sought key.
    void Offer(const std::string& key, const DrawingObject& object)
    {
        if (const auto sought = matches_.find(key); sought != matches_.end() && !sought->second)
            sought->second = object;
    }

    // Of a key that was sought.
    const std::optional<Culprit>& Of(const std::string& key) const { return matches_.at(key); }

private:
    std::unordered_map<std::string, std::optional<Culprit>> matches_;
};

} // namespace mv
