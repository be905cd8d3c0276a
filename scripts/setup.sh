# Sourced by scripts/run, scripts/test and bench/run: installs the Debian
# packages that are missing, then configures and builds in build/. Quick when
# everything is already in place.

project_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir="$project_dir/build"

# What building and running the program needs: Qt Linguist's lupdate and
# lrelease make the translations, and Qt's own catalogues translate Qt's texts
# (the text boxes' context menus) at run time.
build_packages=(cmake ninja-build g++ pkgconf qt6-base-dev qt6-svg-dev qt6-tools-dev qt6-l10n-tools libxcb1-dev
    qt6-qpa-plugins libqt6svg6 qt6-translations-l10n fonts-liberation2 fonts-dejavu-core)
# A private desktop for the end-to-end tests and the benchmark: a real X server
# with a window manager, the accessibility bus, and the tools that drive and
# read the windows.
desktop_packages=(xvfb xauth openbox xdotool x11-utils dbus-x11 at-spi2-core python3-pyatspi imagemagick)
# What the test suite needs besides: the code-style check, by the one
# clang-format version that decides on every release; clang with its sanitizer
# and fuzzer runtimes for the checked build (libclang-rt-dev brings those of
# the release's own clang); valgrind; the validators of the menu entry and the
# AppStream description; the tools CPack's Debian package needs; the desktop;
# a screen reader; pytest, which runs the end-to-end tests, and Pillow, which
# reads their screen pictures and saves the screenshots.
test_packages=(clang-format-19 clang libclang-rt-dev valgrind desktop-file-utils appstream
    dpkg-dev file "${desktop_packages[@]}" orca python3-pytest python3-pil)

# install_missing_packages PACKAGE...: apt-get installs those that are missing,
# as root or through sudo (which may ask for the password).
install_missing_packages() {
    local missing=() package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    echo "Installing ${missing[*]}" >&2
    if [ "$(id -u)" -eq 0 ]; then
        apt-get update -qq
        DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >&2
    elif command -v sudo >/dev/null; then
        sudo apt-get update -qq
        sudo apt-get install -y -qq "${missing[@]}" >&2
    else
        echo "These Debian packages are missing and there is no sudo: install them as root" \
            "with: apt-get install ${missing[*]}" >&2
        return 1
    fi
}

# configure PRESET DIR: configures DIR with the preset of CMakePresets.json
# every time, so that the options set there always reach the build (an
# unchanged configuration takes a second or two). A cache that cannot be
# configured again, such as one left by an interrupted run or made with
# another generator, is thrown away and DIR is configured afresh.
configure() {
    local preset=$1 dir=$2
    (cd "$project_dir" && cmake --preset "$preset") >&2 && return 0
    [ -f "$dir/CMakeCache.txt" ] || return 1
    echo "Configuring $dir again from scratch" >&2
    rm -rf "$dir/CMakeCache.txt" "$dir/CMakeFiles"
    (cd "$project_dir" && cmake --preset "$preset") >&2
}

# The program as it is shipped (the preset "shipped", in build/); arguments
# name the targets to build (all when none).
build_program() {
    configure shipped "$build_dir"
    local targets=()
    (($#)) && targets=(--target "$@")
    cmake --build "$build_dir" "${targets[@]}" >&2
}

# The checked build (the preset "checked", in build-checked/): clang with
# AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer, and the fuzz
# targets.
checked_build_dir="$project_dir/build-checked"
build_checked() {
    configure checked "$checked_build_dir"
    cmake --build "$checked_build_dir" >&2
}
