# Shared by the commands at the top of the project, which source it from there.

# The packages in the named sections of packages.txt.
listed_packages() {
    awk -v wanted=" $* " '
        /^\[/ { selected = index(wanted, " " substr($1, 2, length($1) - 2) " "); next }
        selected && NF && !/^#/ { print $1 }' packages.txt
}

# Installs whatever is missing from the named sections of packages.txt, saying so first.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system: install the equivalents of packages.txt by hand." >&2
        return
    fi
    local installed package missing=() as_root=()
    installed=$(dpkg-query --show --showformat '${db:Status-Status} ${Package}\n')
    for package in $(listed_packages "$@"); do
        grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing missing packages: ${missing[*]}" >&2
    if ((EUID != 0)); then
        command -v sudo >/dev/null || { echo "There is no sudo: install them as root, then try again." >&2; exit 1; }
        as_root=(sudo)
    fi
    # One unreachable source need not stop us: the install says so if it matters.
    "${as_root[@]}" apt-get update -qq >&2 || true
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -qq --yes --no-install-recommends "${missing[@]}" >&2
}

# How many jobs a build or a test run takes at once: CMAKE_BUILD_PARALLEL_LEVEL when it is set, as for CMake,
# else one a core.
jobs() {
    echo "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
}

# build PRESET [TARGET...]: builds in build/PRESET; when no target is named, what its build preset names, or
# everything.
build() {
    local preset=$1
    shift
    # Configuring every time picks up packages that were installed since.
    cmake --preset "$preset" --log-level=WARNING >/dev/null
    cmake --build --preset "$preset" --parallel "$(jobs)" ${1:+--target "$@"} >&2
}
