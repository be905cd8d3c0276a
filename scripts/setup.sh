# Sourced by scripts/run and scripts/test: installs the Debian packages that are
# missing, then configures and builds the program in build/. Quick when
# everything is already in place.

project_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir="$project_dir/build"

# What building and running the program needs.
build_packages=(cmake ninja-build g++ qt6-base-dev qt6-svg-dev qt6-qpa-plugins libqt6svg6
    fonts-liberation2 fonts-dejavu-core)
# What the test suite needs besides: the code-style check; clang with its
# sanitizer and fuzzer runtimes for the checked build; valgrind; the validators
# of the menu entry and the AppStream description; the tools CPack's Debian
# package needs; and a real X server with a window manager and the
# accessibility bus for the end-to-end tests.
test_packages=(clang-format clang libclang-rt-14-dev valgrind desktop-file-utils appstream
    dpkg-dev file xvfb xauth openbox xdotool x11-utils dbus-x11 at-spi2-core python3-pyatspi imagemagick)

install_missing_packages() {
    local missing=() package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    echo "Installing ${missing[*]}" >&2
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "${missing[@]}" >&2
}

# configure_and_build DIR [CMAKE_ARGUMENTS...]: the first run configures DIR.
configure_and_build() {
    local dir=$1
    shift
    if [ ! -f "$dir/CMakeCache.txt" ]; then
        cmake -S "$project_dir" -B "$dir" -G Ninja -DVEMSA_WERROR=ON "$@" >&2
    fi
    cmake --build "$dir" >&2
}

# The program as it is shipped.
build_program() {
    configure_and_build "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo
}

# The checked build: clang with AddressSanitizer, LeakSanitizer and
# UndefinedBehaviorSanitizer, and the fuzz targets.
checked_build_dir="$project_dir/build-checked"
build_checked() {
    configure_and_build "$checked_build_dir" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_COMPILER=clang \
        -DCMAKE_CXX_COMPILER=clang++ -DVEMSA_SANITIZE=ON -DVEMSA_FUZZ=ON
}
