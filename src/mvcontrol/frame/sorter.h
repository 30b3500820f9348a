#pragma once

#include "mvcontrol/lib/interfaced_object.h"
#include "sdk/services.h"

#include <cstdint>

namespace mv {

// Sorts through the host's sort service, which calls the three steps back from inside Sort.
class TSorter : public TMorvatInterfacedObject {
protected:
    TSorter();

    // Throws when the host has no sort service, and passes on the first failure of a step.
    void Sort(std::int32_t elementSize);

    // Hands every element over with Add.
    virtual void FillItems() = 0;
    // Reads them back with GetNext until Eof.
    virtual void CollectSorted() = 0;
    virtual bool IsLess(const void* a, const void* b) const noexcept = 0;

    void Add(const void* item) { sorter_->Add(item); }
    void GetNext(void* item) { sorter_->GetNext(item); }
    bool Eof() { return sorter_->Eof(); }

private:
    Ref<IMorvatSorter> sorter_;
};

} // namespace mv
