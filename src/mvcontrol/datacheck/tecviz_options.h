#pragma once

namespace mv {

// How the land-registry product judges the permitted error (tecviz) of an area. No check depends on it.
struct TTecvizOptions {
    double Olcek = 1000;
    bool m2 = false;
    bool tp = false;
    bool tc = false;
    bool ParselKoseListe = false;
    bool TecvizDisiDengele = true;
};

// Settings that cannot be read give the defaults.
TTecvizOptions LoadTecvizOptions() noexcept;

} // namespace mv
