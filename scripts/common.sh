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

# answer_help <usage> <argument>...: prints the usage and ends when the arguments are just --help, and refuses
# what follows --help.
answer_help() {
    local -r text=$1
    shift
    [[ ${1:-} =~ ^(-h|--help)$ ]] || return 0
    (($# == 1)) || refuse "$text" "$2"
    echo "$text"
    exit 0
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

# packages_locked: whether another program holds a lock of apt's or dpkg's. They lock with fcntl, which
# flock(1) cannot see, but /proc/locks lists such locks by device and inode.
packages_locked() {
    local file major minor inode ids=()
    for file in /var/lib/dpkg/lock-frontend /var/lib/dpkg/lock /var/lib/apt/lists/lock; do
        read -r major minor inode < <(stat -c '%Hd %Ld %i' "$file" 2>/dev/null) || continue
        ids+=("$(printf '%02x:%02x:%s' "$major" "$minor" "$inode")")
    done
    awk -v ids=" ${ids[*]} " '/ (POSIX|OFDLCK) / && index(ids, " " $(NF - 2) " ") { found = 1 }
        END { exit !found }' /proc/locks 2>/dev/null
}

# await_packages <deadline>: an update that runs at boot holds the locks for minutes, and apt-get update
# does not wait for them, whatever its lock time-out. Says once that it waits, and gives up at the deadline,
# leaving apt to name the holder.
await_packages() {
    while packages_locked && ((SECONDS < $1)); do
        [[ -n ${said_waiting:-} ]] ||
            echo "Another program is installing or updating packages; waiting for it, for at most $((($1 - SECONDS + 59) / 60)) min."
        said_waiting=yes
        sleep 1
    done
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
    local deadline=$((SECONDS + 300))
    await_packages $deadline
    "${as_root[@]}" apt-get update -qq || echo "Some package lists could not be refreshed; trying with those at hand."
    await_packages $deadline
    # apt's own wait covers a lock taken between the look and the install.
    local left=$((deadline > SECONDS ? deadline - SECONDS : 0))
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=$left install -y -qq \
        --no-install-recommends "${missing[@]}"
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
