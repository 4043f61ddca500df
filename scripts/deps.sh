#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Kestrine need,
# and only those that are missing. Safe to run again: it says so when nothing is missing.
# Works on Debian 12 and Debian 13: the one package whose name carries a version (the clang
# runtimes) is named after the clang that is installed, or else the one apt would install.
set -euo pipefail

packages=(
    g++            # the compiler
    make
    cmake          # the build
    ninja-build
    pkg-config
    qt6-base-dev   # Qt 6 Widgets, Core, Gui, Network and Test
    qt6-qpa-plugins # the X11 and Wayland platform plugins for a real window
    libgl-dev      # Qt's CMake files look for the OpenGL headers
    ffmpeg         # the encoder the program drives, and ffprobe for the tests
    fonts-dejavu-core # a sans-serif font for the forms, also headless
    fonts-dejavu-extra # its condensed cut, which keeps the forms' texts inside their places
    fonts-noto-cjk # the suite measures the Chinese and Japanese texts in the font their desktops use
    qt6-svg-dev    # the forms' pictures and skin are SVG files drawn at run time
    qt6-tools-dev  # the translations: CMake's qt_add_translations ...
    qt6-l10n-tools # ... with lupdate and lrelease
    qt6-translations-l10n # Qt's own texts (the boxes' buttons, the file dialog) in the user's language
    libgtest-dev   # GoogleTest for the unit tests
    clang-format   # the format check that runs with the tests
    clang          # make fuzz: libFuzzer targets
    dbus-daemon    # a private session bus for the desktop-notification tests
    xvfb           # a virtual display for screenshots
    xauth
    libx11-dev     # make bench: watches a virtual display (xvfb) for the program's window
    desktop-file-utils # the suite validates the desktop entry
    appstream      # ... and the AppStream metainfo file
    at-spi2-core   # the accessibility bus: the suite reads the windows as a screen reader does ...
    python3-pyatspi # ... through the library Orca reads with
    qt6-wayland    # Qt's Wayland platform plugin: a window of its own in a Wayland session ...
    sway           # ... tried by the suite under a headless compositor that offers xdg-activation
    dpkg-dev       # make deb: dpkg-shlibdeps finds the libraries the package depends on
    file           # ... among the files that CPack tells to be programs
)

sudo=""
if [[ $(id -u) -ne 0 ]] && command -v sudo >/dev/null 2>&1; then
    sudo="sudo"
fi
updated=no
apt_update() {
    if [[ $updated == no && ($(id -u) -eq 0 || -n "$sudo") ]]; then
        $sudo apt-get update -qq
        updated=yes
    fi
}

installed() {
    [[ "$(dpkg-query -W -f='${Status}' "$1" 2>/dev/null || true)" == "install ok installed" ]]
}

# The sanitizer and fuzzer runtimes of clang: libclang-rt-14-dev on Debian 12,
# libclang-rt-19-dev on Debian 13.
clang_major() {
    if command -v clang >/dev/null 2>&1; then
        clang --version | sed -n 's/.*clang version \([0-9]*\)\..*/\1/p' | head -n 1
        return
    fi
    local depends
    depends=$(apt-cache depends clang 2>/dev/null || true)
    if ! grep -q 'Depends: clang-[0-9]' <<<"$depends"; then
        apt_update
        depends=$(apt-cache depends clang)
    fi
    sed -n 's/^ *Depends: clang-\([0-9][0-9]*\)$/\1/p' <<<"$depends" | head -n 1
}
major=$(clang_major)
if [[ -z "$major" ]]; then
    echo "deps: cannot tell which clang this system has or would install (apt-cache depends clang)" >&2
    exit 1
fi
packages+=("libclang-rt-$major-dev") # the sanitizer and fuzzer runtimes for clang

# Qt's SVG image plugin, which draws the menu's side picture: part of libqt6svg6 on Debian 12,
# a package of its own on Debian 13.
if apt-cache show qt6-svg-plugins >/dev/null 2>&1; then
    packages+=(qt6-svg-plugins)
fi

missing=()
for p in "${packages[@]}"; do
    installed "$p" || missing+=("$p")
done

if [[ ${#missing[@]} -eq 0 ]]; then
    echo "deps: everything needed is installed"
    exit 0
fi

echo "deps: installing ${missing[*]}"
if [[ $(id -u) -ne 0 && -z "$sudo" ]]; then
    echo "deps: these packages are missing and this is not root and there is no sudo: ${missing[*]}" >&2
    exit 1
fi
export DEBIAN_FRONTEND=noninteractive
apt_update
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
echo "deps: done"
