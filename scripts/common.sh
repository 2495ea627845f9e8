# Shared by the scripts beside it.

set -euo pipefail
root=$(cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/.." && pwd)

# install_packages GROUP...: installs those packages of packages.txt that are missing.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system: install the equivalents of scripts/packages.txt yourself." >&2
        return
    fi
    local group package missing=() as_root=()
    while read -r group package; do
        [[ " $* " == *" $group "* ]] || continue
        [[ $(dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done <"$root/scripts/packages.txt"
    ((${#missing[@]})) || return 0

    ((EUID == 0)) || as_root=(sudo)
    echo "Installing with ${as_root[*]:+sudo }apt-get: ${missing[*]}" >&2
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build PRESET ON|OFF [TARGET...]: configures with or without the tests, and builds. Progress goes to stderr.
build() {
    local preset=$1 tests=$2
    shift 2
    local folder=$root/build/$preset
    # Once the tests are configured they stay, so that playing and testing in turn rebuilds nothing.
    if [[ ! -f $folder/build.ninja ]] || ! grep -qE "^HARENA_TESTS:BOOL=(ON|$tests)$" "$folder/CMakeCache.txt"; then
        cmake -S "$root" --preset "$preset" -DHARENA_TESTS="$tests" --log-level=WARNING >&2
    fi
    cmake --build "$folder" ${1:+--target "$@"} >&2
}

# run_tests PRESET [CTEST OPTION...]
run_tests() {
    local preset=$1
    shift
    (cd "$root" && ctest --preset "$preset" --parallel "$(nproc)" "$@")
}
