# Shared by the scripts in this folder.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# install_packages play|test: installs whatever is missing of packages.txt.
install_packages() {
    local last='$' package wanted=() missing=() as_root=()
    local -A installed=()
    [[ $1 == play ]] && last='/^# tests/'
    mapfile -t wanted < <(sed -n "1,${last}p" "$root/scripts/packages.txt" | grep -v '^#')
    # One query for all of them: a package that is missing answers with another status, or not at all.
    while IFS=$'\t' read -r package status; do
        [[ $status == installed ]] && installed[$package]=1
    done < <(dpkg-query -W -f '${Package}\t${db:Status-Status}\n' "${wanted[@]}" 2>/dev/null)
    for package in "${wanted[@]}"; do
        [[ -v installed[$package] ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing missing packages: ${missing[*]}" >&2
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "Installing them needs root: run this again as root, or install sudo." >&2
            exit 1
        fi
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update -qq
    # Servers that the tests start for themselves must not start as the system's own services on install.
    local guard=/usr/sbin/policy-rc.d made_guard=false
    if [[ ! -e $guard ]]; then
        printf '#!/bin/sh\nexit 101\n' | "${as_root[@]}" tee "$guard" >/dev/null
        "${as_root[@]}" chmod +x "$guard"
        made_guard=true
    fi
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
    if $made_guard; then "${as_root[@]}" rm -f "$guard"; fi
}

# configure PRESET on|off: sets up build/PRESET with or without the tests, unless it is already.
configure() {
    local preset=$1 tests=$2 folder=$root/build/$1
    # A folder that is already set up keeps its tests when the game alone is wanted.
    if [[ ! -f $folder/build.ninja ]] || { [[ $tests == on ]] && grep -q '^TARNWICK_TESTS:BOOL=off' "$folder/CMakeCache.txt"; }; then
        cmake -S "$root" --preset "$preset" -DTARNWICK_TESTS="$tests" >/dev/null
    fi
}

# build PRESET on|off [TARGET...]: configures with or without the tests, and builds.
build() {
    local preset=$1 folder=$root/build/$1
    configure "$1" "$2"
    shift 2
    cmake --build "$folder" --parallel "${JOBS:-$(nproc)}" ${1:+--target "$@"}
}
