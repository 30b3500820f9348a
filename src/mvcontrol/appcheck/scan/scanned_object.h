#pragma once

#include "platform/database/dataset.h"
#include "sdk/geolib.h"

#include <functional>

namespace mv {

// An object of a drawing file with the database rows of its name. Good during the handler's call only.
struct ScannedObject {
    platform::Dataset& ParselData;
    platform::Dataset& MalikData;
    const TObjectRec& Rec;
    PPlinetype* Geometry;
    // As the scanned file has it; the current drawing may number its layers differently.
    const ShortText& LayerName;
    // Its place among the objects of the file, from 1: what names it when it has no name.
    std::int32_t Number;

    // Of the PARSEL row; 0 for NULL and when there is no row.
    double Float(std::string_view field) const { return ParselData.FieldByName(field).AsFloat(); }
    std::int32_t Integer(std::string_view field) const { return ParselData.FieldByName(field).AsInteger(); }
};

using TParcelEvent = std::function<void(const ScannedObject&)>;

} // namespace mv
