/*
 * Gathers what to tell the user about a drawing, at most one text for its coordinate system and
 * one for its object names. Each check returns no value when it has nothing to say, and
 * WarningsAbout collects the others in that order.
 */
#include "host/drawing/warnings.h"

#include "host/drawing/names.h"

#include <fmt/core.h>

#include <algorithm>

namespace mv::host {

namespace {

// The tolerances are lengths in metres, and in degrees 5 cm would be some kilometres.
std::optional<std::string> OfCoordinates(const Drawing& drawing)
{
    const std::optional<CoordinateSystem>& system = drawing.System();
    // A drawing without a system gets no warning, nor does one with projected coordinates in
    // metres.
    if (!system || (system->readable && !system->geographic && system->metres))
        return std::nullopt;
    constexpr char kNeed[] = "Kontroller metre cinsinden projeksiyon koordinatları ister";
    // Dealt with first, so that the name and the kind of system are used only when the definition
    // could be read.
    if (!system->readable)
        return fmt::format(
            "{}: çizimin koordinat sistemi ({} numaralı) dosyada tanımlı değil ya da tanımı "
            "okunamıyor. {}; koordinatlar metre cinsinden değilse bu çizimde sonuçları yanlış olur.",
            drawing.Path(), system->id, kNeed);
    const std::string what = system->geographic
                                 ? fmt::format("coğrafi ({}): koordinatları derece cinsinden", system->name)
                                 : fmt::format("({}) metre cinsinden değil", system->name);
    return fmt::format("{}: çizimin koordinat sistemi {}. {}; bu çizimde sonuçları yanlış olur.", drawing.Path(),
                       what, kNeed);
}

std::optional<std::string> OfNames(const Drawing& drawing)
{
    std::int64_t count = 0;
    const Object* first = nullptr;
    for (Handle handle = 0; handle < drawing.Count(); ++handle)
        if (const Object& object = drawing[handle]; !FitsCodePage(object.name)) {
            // The first object serves as the example, while the count goes on to the end.
            first = first ? first : &object;
            ++count;
        }
    if (count == 0)
        return std::nullopt;
    // At 4 to 9 bytes a letter, the 30 bytes of a record's name hold only three to seven such
    // letters, so longer names can look alike to the checks.
    return fmt::format("{}: {} objenin adında Türkçe kod sayfasının (1254) tutmadığı harfler var; ilki \"{}\". "
                       "Listelerde bu harflerin yerinde \"?\" görünür. Kontroller adların ilk 30 karakterini "
                       "karşılaştırır ve bu harflerin her biri onların 4 ile 9'unu tutar.",
                       drawing.Path(), count, first->name);
}

} // namespace

std::vector<std::string> WarningsAbout(const Drawing& drawing)
{
    std::vector<std::string> warnings;
    for (const std::optional<std::string>& warning : {OfCoordinates(drawing), OfNames(drawing)})
        if (warning)
            warnings.push_back(*warning);
    return warnings;
}

} // namespace mv::host
