// The columns of a drawing file.
#pragma once

#include <ogr_core.h>

namespace mv::host {

struct Column {
    const char* name;
    OGRFieldType type;
};

namespace column {

// Of objects.
inline constexpr Column kLayer{"layer", OFTString};
inline constexpr Column kName{"name", OFTString};
inline constexpr Column kCode{"code", OFTString};
inline constexpr Column kDeedArea{"deed_area", OFTReal};
inline constexpr Column kLink{"link", OFTInteger64};
inline constexpr Column kType{"type", OFTInteger};
inline constexpr Column kText{"text", OFTString};
inline constexpr Column kBlock{"block", OFTString};

// Of objects too, but of use to this host alone.
inline constexpr Column kGroup{"group_name", OFTString};
inline constexpr Column kCodeExtra{"code_extra", OFTString};
inline constexpr Column kPointExtra{"point_extra", OFTInteger64};
inline constexpr Column kFlags{"object_flags", OFTInteger64};
inline constexpr Column kLineStyle{"line_style", OFTInteger};
inline constexpr Column kLineWidth{"line_width", OFTReal};
inline constexpr Column kAngle{"angle", OFTReal};
inline constexpr Column kTextHeight{"text_height", OFTReal};
inline constexpr Column kTextAnchor{"text_anchor", OFTInteger};
inline constexpr Column kTextStyle{"text_style", OFTInteger};
inline constexpr Column kScaleX{"scale_north", OFTReal};
inline constexpr Column kScaleY{"scale_east", OFTReal};

// Of layers, items and block bases, each of which also has kName.
inline constexpr Column kColor{"color", OFTInteger};
inline constexpr Column kStyle{"style", OFTInteger};
inline constexpr Column kEmphasised{"emphasised", OFTInteger};
inline constexpr Column kLayerWidth{"line_width", OFTInteger};
inline constexpr Column kValue{"value", OFTString};
inline constexpr Column kEasting{"easting", OFTReal};
inline constexpr Column kNorthing{"northing", OFTReal};

} // namespace column

} // namespace mv::host
