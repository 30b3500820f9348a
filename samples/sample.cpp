/*
 * Writes the parts of the sample and enters their paths in the registry as first choices for the
 * dialogs. Write and OfferInDialogs take the paths from the same Sample methods, so they agree
 * when the folder is the same. The command-line program writes through one Sample on a staging
 * folder and offers through another on the final one.
 */
#include "samples/sample.h"

#include "platform/paths.h"
#include "platform/registry.h"
#include "sdk/short_string.h"

#include <span>

namespace mv::samples {

namespace {

void OfferText(const platform::RegistryKey& key, std::string_view name, const std::string& path)
{
    // A missing value and an empty one are treated alike; a value with text in it is left alone.
    if (key.ReadAs<std::string>(name).value_or("").empty())
        key.Write(name, path);
}

// A form keeps an edit's text as a short string of the edit's length.
void OfferEditText(const platform::RegistryKey& key, std::string_view name, const ShortString<250>& path)
{
    const auto stored = key.ReadAs<platform::Binary>(name);
    // The whole slot is written, not just the characters in use. Its first byte is the text's
    // length, so a stored 0 there means an empty edit.
    const auto slot = std::as_bytes(std::span(&path, 1));
    if (!stored || stored->empty() || stored->front() == std::byte{0})
        key.Write(name, platform::Binary(slot.begin(), slot.end()));
}

platform::RegistryKey FormValuesKey(std::string_view formName)
{
    // Characters are weighted by position, so their order counts: ab gives 1 * 97 + 2 * 98 = 293
    // and ba gives 292.
    std::size_t formKey = 0;
    for (std::size_t i = 0; i < formName.size(); ++i)
        formKey += (i + 1) * formName[i];
    return platform::RegistryKey("MorvatWindowSettings").SubKey(std::to_string(formKey)).SubKey("FormValues");
}

} // namespace

void Sample::Write(int parcels) const
{
    WriteNeighbourhood(Neighbourhood(), parcels, Faults::Planted);
    WriteZoning(Zoning(), parcels);
    WriteConsolidation(Consolidation(), parcels);
    WriteExpropriation(Expropriation(), parcels);
    WriteTerrain(Terrain(), parcels);
    WriteSheets(Sheets(), parcels);
}

void Sample::OfferInDialogs() const
{
    const platform::RegistryKey choices("Morvat6\\Mvcontrol");
    for (const auto& [section, drawing] : {std::pair("SelPrj_0", Zoning()), {"SelPrj_1", Consolidation()}}) {
        OfferText(choices.SubKey(section), "AfterPrj", drawing);
        OfferText(choices.SubKey(section), "MetaXml", MetadataFileOf(drawing));
    }
    OfferText(choices.SubKey("Sel2Prj"), "AfterPrj", Expropriation());

    const platform::RegistryKey duplicates = FormValuesKey("fmMvRmDupl");
    OfferEditText(duplicates, "edPath", Sheets());
    OfferEditText(duplicates, "edNewFile", Cleaned());
}

// Imar/Imar.MVZ gives Imar/METAVERI_Imar.xml.
std::string MetadataFileOf(const std::string& drawing)
{
    return platform::ExtractFilePath(drawing) + "METAVERI_" +
           platform::ChangeFileExt(platform::ExtractFileName(drawing), ".xml");
}

} // namespace mv::samples
