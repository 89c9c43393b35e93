# shellcheck shell=bash
# What ./play, ./test and CI share: installing packages and building. Sourced from the project's root.

fail() {
    echo "$*" >&2
    exit 1
}

# refuse <usage> <argument>: a command line that the script does not take; before it installs or builds.
refuse() {
    printf '%s: unknown argument "%s"\n%s\n' "$0" "$2" "$1" >&2
    exit 2
}

# listed_packages <list>...: the packages under those headings of packages.txt.
listed_packages() {
    awk -v wanted=" $* " '
        /^\[/ { inside = index(wanted, " " substr($1, 2, length($1) - 2) " "); next }
        inside && NF && !/^#/ { print $1 }' packages.txt
}

# missing_packages <list>...: those of them that dpkg does not know as installed.
missing_packages() {
    listed_packages "$@" | grep -vxFf <(
        dpkg-query --show --showformat='${db:Status-Status} ${Package}\n' 2>/dev/null | sed -n 's/^installed //p'
    ) || true
}

# install_packages <list>...: installs what is missing. Away from Debian it names the packages and stops.
install_packages() {
    [[ -z ${VEDO_SKIP_PACKAGES:-} ]] || return 0
    local missing as_root=()
    mapfile -t missing < <(missing_packages "$@")
    ((${#missing[@]} > 0)) || return 0

    command -v apt-get >/dev/null || fail "Vedo needs your system's equivalents of these Debian 12 packages:
    ${missing[*]}
Install them, then run this again with VEDO_SKIP_PACKAGES=1."
    if ((EUID != 0)); then
        command -v sudo >/dev/null || fail "There is no sudo here. As root, run:
    apt-get install --no-install-recommends ${missing[*]}"
        as_root=(sudo)
    fi
    echo "Installing${as_root[*]:+ through sudo}: ${missing[*]}"
    "${as_root[@]}" apt-get update -qq || echo "Some package lists could not be refreshed; trying with those at hand."
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# configure <preset> <NAME=value>...: runs CMake only if the build folder lacks one of these settings.
configure() {
    local preset=$1 setting output
    shift
    for setting in "$@"; do
        if [[ ! -f build/$preset/build.ninja ]] ||
            ! grep -qx "${setting%%=*}:[A-Z]*=${setting#*=}" "build/$preset/CMakeCache.txt"; then
            output=$(cmake --preset "$preset" "${@/#/-D}" 2>&1) || {
                rm -f "build/$preset/build.ninja"
                fail "$output"
            }
            return
        fi
    done
}

# build <preset> [target]...: one compiler to a core, as far as there is a gigabyte of memory for each.
build() {
    local preset=$1 jobs
    shift
    jobs=$(awk -v cores="$(nproc)" '/^MemTotal/ { fit = int($2 / 2^20) + 1; print fit < cores ? fit : cores }' /proc/meminfo)
    cmake --build --preset "$preset" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$jobs}" ${1:+--target} "$@"
}

# with_fixed_addresses <command>...: Debian 12's sanitizers can crash at start-up on kernels that
# randomise addresses widely.
with_fixed_addresses() {
    if setarch --addr-no-randomize true 2>/dev/null; then
        setarch --addr-no-randomize "$@"
    else
        "$@"
    fi
}
