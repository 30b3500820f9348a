#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace mv {

// How many things a command passed over, and the first few of them by name, for a message that names them once.
struct FirstFew {
    static constexpr std::size_t kNamed = 5;

    int count = 0;
    std::vector<std::string> named;

    void Add(std::string name)
    {
        if (++count <= static_cast<int>(kNamed))
            named.push_back(std::move(name));
    }
    bool Empty() const { return count == 0; }
    // "101/1, 101/2 …"
    std::string Named() const
    {
        std::string text;
        for (const std::string& name : named)
            text += (text.empty() ? "" : ", ") + name;
        return count > static_cast<int>(named.size()) ? text + " …" : text;
    }
};

} // namespace mv
