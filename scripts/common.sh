# Shared by the scripts beside it: installs what is missing, configures and builds.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=${JOBS:-$(nproc)}

packages=(
    g++ cmake ninja-build pkg-config ccache mold clang-format
    qt6-base-dev qt6-svg-dev qt6-qpa-plugins qt6-translations-l10n fonts-wqy-microhei
    libpugixml-dev libzip-dev zlib1g-dev libdeflate-dev libicu-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    libxlsxwriter-dev
)
# Only scripts/fuzz needs these; it adds them to the list above.
fuzz_packages=(clang libclang-rt-14-dev)
# Only scripts/tidy needs this.
tidy_packages=(clang-tidy)

install_packages() {
    local missing=() package as_root=()
    for package in "${packages[@]}"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    echo "Installing ${missing[*]}" >&2
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qq -y --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    install_packages
    [[ -f $root/build/$preset/build.ninja ]] || cmake -S "$root" --preset "$preset"
    cmake --build "$root/build/$preset" -j "$jobs" --target "${@:-all}"
}
