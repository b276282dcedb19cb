# Sourced by ./run and ./test, from the project's root.

BUILD_PACKAGES=(g++ cmake ninja-build pkg-config libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev nlohmann-json3-dev
    fonts-liberation2 libgtest-dev libgmock-dev)
WEB_PACKAGES=(emscripten python3 cmake ninja-build nlohmann-json3-dev fonts-liberation2)

# Installs those of the named Debian packages that are missing, saying so first.
install_missing() {
    local package missing=() as_root=()
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian, so nothing is installed for you. What is needed goes there by these names: $*" >&2
        return
    fi
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing missing packages: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [options of cmake --build]
build() {
    cmake --preset "$1" --log-level=WARNING >/dev/null
    cmake --build --preset "$@"
}
