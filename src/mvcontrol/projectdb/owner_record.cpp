/*
 * Moves an owner between a dataset row and a TMalikRecord, field by field under the column names,
 * and answers questions about identity and share from the record alone. Reading covers MALIKID,
 * while writing leaves it out.
 */
#include "mvcontrol/projectdb/owner_record.h"

namespace mv {

namespace {

// Values of MALIKTIP.
constexpr std::int32_t kCitizen = 1;
constexpr std::int32_t kTaxpayer = 2;

} // namespace

TMalikRecord ReadOwnerRecord(platform::Dataset& dataset)
{
    // The initializers below must follow the order in which TMalikRecord declares its members, as
    // C++ requires. Weight is no column here; whoever needs it sets it after the read.
    const auto field = [&](std::string_view name) { return dataset.FieldByName(name); };
    return {
        .MALIKID = field("MALIKID").AsInteger(),
        .ADAPARSEL = field("ADAPARSEL").AsString(),
        .ADI = field("ADI").AsString(),
        .SOYADI = field("SOYADI").AsString(),
        .BABAADI = field("BABAADI").AsString(),
        .CINSIYETI = field("CINSIYETI").AsString(),
        .HISSEN = field("HISSEN").AsFloat(),
        .HISSED = field("HISSED").AsFloat(),
        .TCKIMLIK = field("TCKIMLIK").AsString(),
        .VERGIDR = field("VERGIDR").AsString(),
        .VERGINO = field("VERGINO").AsString(),
        .DOGYERI = field("DOGYERI").AsString(),
        .DOGTARIHI = field("DOGTARIHI").AsDateTime(),
        .ACIKLAMA = field("ACIKLAMA").AsString(),
        .OBJECTID = field("OBJECTID").AsInteger(),
        .ORGID = field("ORGID").AsInteger(),
        .MALIKTIP = field("MALIKTIP").AsInteger(),
        .HISSETIP = field("HISSETIP").AsInteger(),
        .KIMDEN = field("KIMDEN").AsInteger(),
        .ISTIRAKID = field("ISTIRAKID").AsInteger(),
        .BAGIS = field("BAGIS").AsFloat(),
        .NEREDEN = field("NEREDEN").AsString(),
    };
}

void WriteOwnerRecord(const TMalikRecord& record, platform::Dataset& dataset)
{
    if (!dataset.Editing())
        return;
    // By value: a member of a packed record has no address that a reference could hold.
    const auto set = [&](std::string_view name, auto value) { dataset.FieldByName(name).Set(std::move(value)); };
    set("ADAPARSEL", record.ADAPARSEL.Utf8());
    set("ADI", record.ADI.Utf8());
    set("SOYADI", record.SOYADI.Utf8());
    set("BABAADI", record.BABAADI.Utf8());
    set("CINSIYETI", record.CINSIYETI.Utf8());
    set("HISSEN", static_cast<double>(record.HISSEN));
    set("HISSED", static_cast<double>(record.HISSED));
    set("TCKIMLIK", record.TCKIMLIK.Utf8());
    set("VERGIDR", record.VERGIDR.Utf8());
    set("VERGINO", record.VERGINO.Utf8());
    set("DOGYERI", record.DOGYERI.Utf8());
    // A NULL date reads as 0, so skipping it keeps an unknown date from being written as a real
    // one. The field then keeps whatever it held.
    if (record.DOGTARIHI > 0)
        set("DOGTARIHI", record.DOGTARIHI);
    set("ACIKLAMA", record.ACIKLAMA.Utf8());
    set("OBJECTID", record.OBJECTID);
    set("ORGID", record.ORGID);
    set("MALIKTIP", record.MALIKTIP);
    set("HISSETIP", record.HISSETIP);
    set("KIMDEN", record.KIMDEN);
    set("NEREDEN", record.NEREDEN.Utf8());
    set("ISTIRAKID", record.ISTIRAKID);
    set("BAGIS", record.BAGIS);
}

// The type decides which number counts. With MALIKTIP 1 and an empty TCKIMLIK the key is ADI, even
// if VERGINO is filled.
ShortText OwnerIdentityKey(const TMalikRecord& record)
{
    if (record.MALIKTIP == kCitizen && !record.TCKIMLIK.empty())
        return record.TCKIMLIK;
    if (record.MALIKTIP == kTaxpayer && !record.VERGINO.empty())
        return record.VERGINO;
    return record.ADI;
}

bool SameOwner(const TMalikRecord& a, const TMalikRecord& b)
{
    // Only the keys are compared, not the types: two owners without a usable number are the same
    // when their ADI is equal.
    return OwnerIdentityKey(a) == OwnerIdentityKey(b);
}

bool ShareIsEmpty(const TMalikRecord& record)
{
    // One zero is enough: 0 and 4 is empty, and so is 1 and 0, while 1 and 4 is a share. NULL
    // reads as 0 and therefore counts as empty too.
    return record.HISSEN == 0 || record.HISSED == 0;
}

bool HasShare(const TMalikRecord& record)
{
    return !ShareIsEmpty(record);
}

} // namespace mv
