// The string table. A language file replaces an entry by translating its Turkish text in the context "mvcontrol".
#pragma once

#include "mvcontrol/resources/table_text.h"

#include <array>

namespace mv::strings {

// The frame

inline constexpr TableText kModuleCaption = "Kontrol Fonksiyonları";
inline constexpr TableText kLibraryMissing = "%s Bulunamadı. Uygulama devam edemez";
inline constexpr TableText kUnitConverterMissing = "%s Bulunamadı. Birim dönüşümleri yapılamaz.";
inline constexpr TableText kExportMissing = "%s içinde %s işlevi bulunamadı.";
inline constexpr TableText kServiceMissing = "Ana uygulama %s servisini sunmuyor.";
inline constexpr TableText kInvalidPointer = "Hata Olustu InvalidPointer";
inline constexpr TableText kNoTempFile = "Geçici dosya oluşturulamadı: %s";

inline constexpr TableText kUnitDms = "dms";
inline constexpr TableText kUnitMetre = "m";
inline constexpr TableText kUnitDd = "dd";
inline constexpr TableText kUnitKmPlus = "km+";
inline constexpr TableText kUnitGrad = "grad";

// By object type.
inline constexpr std::array<TableText, 16> kObjectTypeNames{
    "SiLiNDi", "NOKTA", "DOĞRU", "DAiRE",   "YAY",   "YAZI", "SEMBOL", "ÇOKLU DOGRU",
    "SPİRAL",  "EĞRİ",  "KUTU",  "STPAFTA", "ÜÇGEN", "BLOK", "MARK",   "AKILLI NESNE"};

// Arrays on disk

// XML

// The controls

// The project database and the owners

// The data check

// The application checks

// The drawing tools

} // namespace mv::strings
