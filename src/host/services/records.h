// Between objects and the records that modules get. A record has no room for vertices or a text, so it carries a
// ticket that tells where they are.
#pragma once

#include "host/drawing/drawing.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>

namespace mv::host {

class Records {
public:
    explicit Records(const Drawing& drawing) : drawing_(drawing) {}

    // Good while the drawing is the current one.
    void Read(Handle handle, TObjectRec& rec) const;
    // Of an object that is in no drawing. Good until the command ends.
    TObjectRec Draft(const Object& object);
    // `shape`, if there is one, takes the place of the record's own vertices.
    Object ObjectOf(const TObjectRec& rec, SharedShape shape = nullptr) const;
    SharedShape ShapeOf(const TObjectRec& rec) const;
    // The object's whole name, of which the record holds only what fits.
    std::string NameOf(const TObjectRec& rec) const;

    void ForgetDrawing() { drawingStore_ = ++lastStore_; }
    void ForgetDrafts();

    // The record of an object of another drawing, good while this lives.
    class Loan {
    public:
        Loan(Records& records, const Object& object);
        ~Loan() { records_.loan_ = outer_; }
        Loan(const Loan&) = delete;
        Loan& operator=(const Loan&) = delete;

        const TObjectRec& Record() const { return rec_; }

    private:
        friend Records;

        Records& records_;
        const Object& object_;
        std::uint64_t store_;
        const Loan* outer_;
        TObjectRec rec_;
    };

private:
    struct Body {
        SharedShape shape;
        std::shared_ptr<const Inscription> inscription;
        std::string name;
    };

    // What a ticket leads to, good until the next change of the drafts or the drawing.
    struct BodyRef {
        const SharedShape& shape;
        const std::shared_ptr<const Inscription>& inscription;
        const std::string& name;
    };

    // Nothing when the ticket has run out.
    std::optional<BodyRef> FindBody(const TObjectRec& rec) const;
    Body BodyOf(const TObjectRec& rec) const;

    const Drawing& drawing_;
    std::deque<Body> drafts_;
    const Loan* loan_ = nullptr;
    // No number is given twice, so a ticket that has run out is never taken for another.
    std::uint64_t lastStore_ = 0;
    std::uint64_t drawingStore_ = ++lastStore_;
    std::uint64_t draftStore_ = ++lastStore_;
};

} // namespace mv::host
