#pragma once

#include "sdk/host.h"

#include <iterator>

namespace mv {

// One scan of the current drawing, as a range of records that is walked once. It is ended however it is left.
// As for the host, a null area is the whole drawing and an empty set is every layer or type.
class ObjectScan {
public:
    ObjectScan(PDoubleRect area, const TLayerSet& layers, ObjectTypes types);
    ~ObjectScan();
    ObjectScan(const ObjectScan&) = delete;
    ObjectScan& operator=(const ObjectScan&) = delete;

    class Iterator {
    public:
        explicit Iterator(ObjectScan& scan) : scan_(scan) { scan_.Advance(); }
        const TObjectRec& operator*() const { return scan_.current_; }
        void operator++() { scan_.Advance(); }
        bool operator==(std::default_sentinel_t) const { return !scan_.more_; }

    private:
        ObjectScan& scan_;
    };

    Iterator begin() { return Iterator(*this); }
    std::default_sentinel_t end() const { return {}; }

    // Of the record that the walk stands on, while no inner scan is open.
    Handle CurrentHandle() const { return Ask(host_, &IMorvat::CurrentObjectHandle); }

private:
    void Advance() { Check(host_.NextObject(current_, more_)); }

    IMorvat& host_;
    TObjectRec current_{};
    bool more_ = false;
};

} // namespace mv
