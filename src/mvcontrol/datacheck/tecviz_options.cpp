/*
 * Reads one section of the settings over the defaults of the struct; when a read throws, the
 * fields already read keep their values and the others their defaults.
 */
#include "mvcontrol/datacheck/tecviz_options.h"

#include "mvcontrol/frame/settings.h"
#include "mvcontrol/lib/numbers.h"

namespace mv {

TTecvizOptions LoadTecvizOptions() noexcept
{
    TTecvizOptions options;
    Ignore(Guard([&] {
        constexpr std::string_view kSection = "Tecviz";
        const TMorvatIniFile ini = CreateSettingsIni("Rolvex\\TecvizOpt");
        // Parsed from text, with a fallback equal to the member's own 1000.
        options.Olcek = StrToFloatTr(ini.ReadString(kSection, "Olcek", "1000"));
        options.m2 = ini.ReadBool(kSection, "m2", options.m2);
        options.tp = ini.ReadBool(kSection, "tp", options.tp);
        options.tc = ini.ReadBool(kSection, "tc", options.tc);
        options.ParselKoseListe = ini.ReadBool(kSection, "ParselKoseListe", options.ParselKoseListe);
        options.TecvizDisiDengele = ini.ReadBool(kSection, "TecvizDisiDengele", options.TecvizDisiDengele);
    }));
    return options;
}

} // namespace mv
