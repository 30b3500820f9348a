# Sourced by run.sh, test.sh and the benchmark: the Debian 12 packages of the build, the programs and the tests.
packages=(
    g++ cmake ninja-build clang-format
    qt6-base-dev qt6-qpa-plugins qt6-translations-l10n qt6-l10n-tools libgl-dev fonts-dejavu-core
    libgeos-dev libgdal-dev libsqlitecpp-dev libsqlite3-dev libpugixml-dev libfmt-dev
    libgtest-dev libgmock-dev
    mdbtools sqlite3 xdg-utils
)

install_missing_packages() {
    local package missing=() as_root=()
    for package in "${packages[@]}"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}
