# Shared by the scripts in this folder.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# install_packages play|test: installs whatever is missing of packages.txt.
install_packages() {
    local last='$' package missing=() as_root=()
    [[ $1 == play ]] && last='/^# tests/'
    for package in $(sed -n "1,${last}p" "$root/scripts/packages.txt" | grep -v '^#'); do
        [[ $(dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null) =~ (^|$'\n')installed ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing missing packages: ${missing[*]}" >&2
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET on|off [TARGET...]: configures with or without the tests, and builds.
build() {
    local preset=$1 tests=$2 folder=$root/build/$1
    shift 2
    # A folder that is already set up keeps its tests when the game alone is wanted.
    if [[ ! -f $folder/build.ninja ]] || { [[ $tests == on ]] && grep -q '^TARNWICK_TESTS:BOOL=off' "$folder/CMakeCache.txt"; }; then
        cmake -S "$root" --preset "$preset" -DTARNWICK_TESTS="$tests" >/dev/null
    fi
    cmake --build "$folder" --parallel "${JOBS:-$(nproc)}" ${1:+--target "$@"}
}
