#pragma once

#include <memory>
#include <vector>

namespace mv {

// Owns objects of any type, and frees them from the last to the first.
class ObjectList {
public:
    ObjectList() = default;
    ~ObjectList() { Clear(); }
    ObjectList(const ObjectList&) = delete;
    ObjectList& operator=(const ObjectList&) = delete;

    template <class T> void Add(std::unique_ptr<T> object) { objects_.emplace_back(std::move(object)); }

    void Clear()
    {
        while (!objects_.empty())
            objects_.pop_back();
    }

private:
    std::vector<std::shared_ptr<void>> objects_;
};

using TDbOperationList = ObjectList;
using TFuncUtilsList = ObjectList;

} // namespace mv
