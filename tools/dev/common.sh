# Shared by ./run, ./check and .ci/run, which source it from the top of the repository.

# Installs whatever packages.txt lists and this machine lacks.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "Not a Debian system: make sure that the equivalents of packages.txt are installed." >&2
        return
    fi
    local package missing=()
    for package in $(sed 's/#.*//' packages.txt); do
        dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null | grep -x installed >/dev/null || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing ${missing[*]}" >&2
    local as_root=()
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq >&2 </dev/null
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2 </dev/null
}

# Compares the texts, since clang-format's own dry run also complains of changes that change nothing.
check_formatting() {
    find src tools tests \( -name '*.h' -o -name '*.cpp' \) -print0 |
        xargs -0 -n 1 -P "$(nproc)" sh -c 'clang-format "$0" | diff -u --label "$0" --label formatted "$0" -'
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset" >&2
    cmake --build "build/$preset" ${1:+--target "$@"} >&2
}

# run_tests PRESET [CTEST OPTION...]
run_tests() {
    local preset=$1
    shift
    ctest --test-dir "build/$preset" --parallel "$(nproc)" --output-on-failure --no-tests=error "$@"
}
