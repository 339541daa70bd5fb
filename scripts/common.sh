# Shared by ./play and ./check: installs what is missing and builds. Sourced, with $root set to the project's folder.

build_packages=(
    clang-19 cmake ninja-build mold ccache pkg-config
    libsdl2-dev libgles-dev libegl-dev libegl-mesa0 libgl1-mesa-dri libglm-dev libstb-dev libbullet-dev libbox2d-dev
    libopenal-dev libfreetype-dev libsqlite3-dev nlohmann-json3-dev libfmt-dev libcli11-dev libgtest-dev libgmock-dev
)

fail() {
    echo "islehold: $*" >&2
    exit 1
}

is_installed() {
    [ "$(dpkg-query --show --showformat='${db:Status-Status}' "$1" 2>/dev/null)" = installed ]
}

as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    else
        command -v sudo >/dev/null || fail "there is no sudo to install packages with: run this once as root"
        sudo "$@"
    fi
}

install_packages() {
    command -v dpkg-query >/dev/null || fail "this is not Debian: install the like of $* and use the CMake presets"
    local package missing=()
    for package in "$@"; do
        is_installed "$package" || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing: ${missing[*]}"
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

install_build_tools() {
    local node_packages=()
    command -v npm >/dev/null || node_packages=(nodejs npm ca-certificates)
    install_packages "${build_packages[@]}" "${node_packages[@]}"
}

# build PRESET [TARGET]
build() {
    (
        cd "$root"
        cmake --preset "$1" --log-level=WARNING >/dev/null
        cmake --build --preset "$1" --target "${2:-all}"
    )
}
