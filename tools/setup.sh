# What ./play and ./check share. They source it from the project's root.

fail() {
    echo "${0##*/}: $*" >&2
    exit 1
}

listed_packages() {
    sed -e 's/#.*//' packages.txt | xargs -n 1
}

missing_packages() {
    local installed
    installed=$(dpkg-query --show --showformat '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
    listed_packages | grep --invert-match --line-regexp --fixed-strings "$installed" || true
}

# Touches the network only when something is missing.
install_packages() {
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        # Package names differ here, so CMake is left to name any library that it cannot find.
        local tool lacking=()
        for tool in c++ cmake ninja pkg-config "$@"; do
            command -v "$tool" >/dev/null || lacking+=("$tool")
        done
        ((${#lacking[@]} == 0)) || fail "missing: ${lacking[*]}. Install this system's equivalents of packages.txt"
        return
    fi

    local missing as_root=()
    mapfile -t missing < <(missing_packages)
    ((${#missing[@]} > 0)) || return 0
    if ((EUID != 0)); then
        command -v sudo >/dev/null || fail "as root, run: apt-get install ${missing[*]}"
        as_root=(sudo)
    fi
    echo "Installing ${missing[*]}" >&2
    # One source that cannot be reached need not stop the others from serving.
    "${as_root[@]}" apt-get update -qq >&2 || true
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qq --no-install-recommends "${missing[@]}" >&2 ||
        fail "could not install: ${missing[*]}"
}

# As many compilers as there are cores, but no more than the memory holds at about 1 GB each.
build_jobs() {
    local cores gigabytes
    cores=$(nproc)
    gigabytes=$(awk '/^MemAvailable/ { print int($2 / 1048576) }' /proc/meminfo)
    echo $((gigabytes < 1 ? 1 : gigabytes < cores ? gigabytes : cores))
}

# build PRESET [options of cmake --build]
build() {
    local preset=$1
    shift
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING ||
        fail "the build could not be configured; packages.txt lists what it needs"
    cmake --build --preset "$preset" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(build_jobs)}" "$@"
}
