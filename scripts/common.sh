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

can_be_root() {
    [ "$(id -u)" -eq 0 ] || command -v sudo >/dev/null
}

as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    else
        can_be_root || fail "there is no sudo to run this with. As root, run: $*"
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
    # Building as root would leave a build folder that the user cannot write to, so only the packages need root.
    can_be_root || fail "$(printf '%s\n    %s\n%s' "packages are missing, and there is no sudo to install them with. As root, run" \
        "apt-get update && apt-get install ${missing[*]}" "and then this command again.")"

    echo "Installing: ${missing[*]}"
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# install_build_tools [PACKAGE...]: the build's packages and any others, in one go.
install_build_tools() {
    local node_packages=()
    command -v npm >/dev/null || node_packages=(nodejs npm ca-certificates)
    install_packages "${build_packages[@]}" "${node_packages[@]}" "$@"
}

# build PRESET [TARGET]
build() {
    (
        cd "$root"
        cmake --preset "$1" --log-level=WARNING >/dev/null
        cmake --build --preset "$1" --target "${2:-all}"
    )
}
