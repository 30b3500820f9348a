/*
 * Turns objects into the fixed-size records that modules get, and records back into objects. What
 * does not fit, such as vertices, texts and long names, stays with the host, and the record
 * carries a ticket with the number of a store and an index in it. FindBody follows the ticket to
 * the drafts, the innermost loan or the drawing. Giving a store a new number makes all its earlier
 * tickets run out at once.
 */
#include "host/services/records.h"

#include "host/drawing/names.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace mv::host {

namespace {

struct Ticket {
    std::uint64_t store = 0; // 0 when the record holds all of its object
    std::int64_t index = 0;
};

Ticket TicketOf(const TObjectRec& rec)
{
    Ticket ticket;
    // Copied byte by byte, because the record's field is plain storage and holds no Ticket to
    // point at.
    std::memcpy(static_cast<void*>(&ticket), rec.Host156, sizeof ticket);
    return ticket;
}

std::array<TGeoPoint3D, 3> CornersOf(const Shape& shape)
{
    // A shape with fewer than three vertices repeats its last one: a, b becomes a, b, b. There has
    // to be at least one.
    const auto corner = [&](std::size_t i) { return shape.vertices[std::min(i, shape.vertices.size() - 1)]; };
    return {corner(0), corner(1), corner(2)};
}

void Describe(const Object& object, const Ticket& ticket, TObjectRec& rec)
{
    // Replaces the whole record, so the triangle's vertices and the ticket can only be written
    // after it. Z is narrowed to float here.
    rec = {.ObjectType = object.type,
           .Layer = object.layer,
           .X = object.position.X,
           .Y = object.position.Y,
           .Z = static_cast<float>(object.position.Z),
           .SingleAttr = object.lineWidth,
           .ShortAttr = object.lineStyle,
           .Extent = object.extent,
           .Code = object.code,
           .CodeExtra = object.codeExtra,
           .Name = ToRecord<ObjectName::kCapacity>(object.name),
           .PointExtra = object.pointExtra,
           .Flags = object.flags,
           .DeedArea = object.deedArea};
    // An unnamed text shows its beginning in the name field. NameOf recognises this and does not
    // take it for a name.
    if (object.inscription && object.name.empty())
        rec.Name = ToRecord<ObjectName::kCapacity>(object.inscription->text);
    if (object.type == ObjectKind::Triangle && object.shape)
        SetTriangleVertices(rec, CornersOf(*object.shape));
    std::memcpy(rec.Host156, &ticket, sizeof ticket);
}

// Without its place.
Object AttributesOf(const TObjectRec& rec)
{
    Object object{.type = rec.ObjectType,
                  .layer = rec.Layer,
                  .code = rec.Code,
                  .codeExtra = rec.CodeExtra,
                  .lineStyle = rec.ShortAttr,
                  .lineWidth = LineWidthOf(rec.SingleAttr),
                  .flags = kClosedFlag};
    // These fields are not read from a triangle's record, so it gets no name and stays closed.
    if (object.type != ObjectKind::Triangle) {
        object.name = FromRecord(rec.Name);
        object.pointExtra = rec.PointExtra;
        object.flags = rec.Flags;
        object.deedArea = rec.DeedArea;
    }
    return object;
}

} // namespace

void Records::Read(Handle handle, TObjectRec& rec) const
{
    Describe(drawing_[handle], {drawingStore_, handle}, rec);
}

// An object gets a ticket only if the record would lose something: a shape, an inscription, or a
// name that does not come back the same from the name field. Otherwise the store stays 0 and the
// record is good without end.
TObjectRec Records::Draft(const Object& object)
{
    Ticket ticket;
    if (object.shape || object.inscription ||
        FromRecord(ToRecord<ObjectName::kCapacity>(object.name)) != object.name) {
        // The index is taken before the push, so it is that of the new entry.
        ticket = {draftStore_, std::ssize(drafts_)};
        drafts_.push_back({object.shape, object.inscription, object.name});
    }
    TObjectRec rec;
    Describe(object, ticket, rec);
    return rec;
}

void Records::ForgetDrafts()
{
    drafts_.clear();
    // Indices start at 0 again, and the new number keeps an old ticket for draft 0 from finding
    // the new draft 0.
    draftStore_ = ++lastStore_;
}

std::optional<Records::BodyRef> Records::FindBody(const TObjectRec& rec) const
{
    // Static, because the result refers to its members after the return.
    static const Body kNone;
    const auto of = [](const auto& body) { return BodyRef{body.shape, body.inscription, body.name}; };
    const auto [store, index] = TicketOf(rec);
    if (store == 0)
        return of(kNone);
    if (store == draftStore_)
        return index >= 0 && index < std::ssize(drafts_) ? std::optional(of(drafts_[index])) : std::nullopt;
    // Only the innermost loan is looked at, so the record of an outer one leads nowhere until the
    // inner one ends.
    if (loan_ && store == loan_->store_)
        return of(loan_->object_);
    if (store != drawingStore_ || index < 0 || index >= drawing_.Count())
        return std::nullopt;
    return of(drawing_[static_cast<Handle>(index)]);
}

// Copies what the ticket leads to, so the result outlasts later changes of the drafts. Throws when
// the ticket has run out.
Records::Body Records::BodyOf(const TObjectRec& rec) const
{
    const std::optional<BodyRef> body = FindBody(rec);
    if (!body)
        throw Error("Obje kaydı artık geçerli değil.");
    return {body->shape, body->inscription, body->name};
}

SharedShape Records::ShapeOf(const TObjectRec& rec) const
{
    if (rec.ObjectType != ObjectKind::Triangle)
        return HasVertices(rec.ObjectType) ? BodyOf(rec).shape : nullptr;
    // A triangle needs no ticket, since its corners are in the record. The first is repeated to
    // close the ring.
    const auto [a, b, c] = TriangleVertices(rec);
    return std::make_shared<const Shape>(Shape{{a, b, c, a}});
}

// Never throws for a ticket that has run out, but falls back on the record's own name field. That
// field also wins when the module has written another name into it.
std::string Records::NameOf(const TObjectRec& rec) const
{
    if (rec.ObjectType == ObjectKind::Triangle)
        return {};
    const std::optional<BodyRef> body = FindBody(rec);
    // The record only lent its name field to the text.
    if (HasInscription(rec.ObjectType) && body && body->inscription && body->name.empty() &&
        rec.Name == ToRecord<ObjectName::kCapacity>(body->inscription->text))
        return {};
    // A name that the record could not hold whole is the object's own as long as the record has not changed it.
    if (body && !body->name.empty() && rec.Name == ToRecord<ObjectName::kCapacity>(body->name))
        return body->name;
    return FromRecord(rec.Name);
}

Object Records::ObjectOf(const TObjectRec& rec, SharedShape shape) const
{
    Object object = AttributesOf(rec);
    // Replaces the name read from the record, which may be cut short or borrowed from the text.
    object.name = NameOf(rec);
    if (HasInscription(object.type))
        object.inscription = BodyOf(rec).inscription;

    if (HasVertices(object.type))
        object.SetShape(shape && !shape->vertices.empty() ? std::move(shape) : ShapeOf(rec));
    else
        object.SetPosition({rec.X, rec.Y, rec.Z});
    return object;
}

// Loans form a chain through outer_, so they have to end in the reverse order of their making. The
// object is only referred to and has to outlive the loan.
Records::Loan::Loan(Records& records, const Object& object)
    : records_(records), object_(object), store_(++records.lastStore_), outer_(records.loan_)
{
    Describe(object, {store_}, rec_);
    // Comes last: if Describe throws, no destructor runs to take the loan out of the chain again.
    records.loan_ = this;
}

} // namespace mv::host
