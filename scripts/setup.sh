#!/usr/bin/env bash
# Installs what building, running and testing need on Debian 12, when it is missing.
# `setup.sh fuzz` adds what fuzzing campaigns need (clang and its libFuzzer).
set -euo pipefail

packages=(
    cmake ninja-build g++ ccache pkg-config
    qt6-base-dev libgtest-dev libgmock-dev libbenchmark-dev
    # Qt Designer's plugin interfaces and QUiLoader; doxygen for the Qt face's reference, and
    # Qt's tag files, which link Qt's classes there to Qt's documentation (Debian 12 has Qt 5's
    # alone, whose class pages Qt 6's documentation keeps)
    qt6-tools-dev doxygen qtbase5-doc-dev
    xvfb xauth x11-utils xdotool libxcb1-dev qt6-qpa-plugins fonts-liberation fonts-dejavu-core
    # file: CPack's Debian generator reads the libraries' dependencies with it
    desktop-file-utils appstream dpkg-dev file
    dbus-daemon dbus-bin at-spi2-core gir1.2-atspi-2.0 python3-gi
    # the clients that users bring, which judge the program in the whole-life tests
    orca openbox weston qt6-wayland
)
if [ "${1:-}" = fuzz ]; then
    packages+=(clang-14 libclang-rt-14-dev)
fi

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
        missing+=("$package")
done
((${#missing[@]} == 0)) && exit 0

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "Run as root to install: ${missing[*]}" >&2; exit 1; }
    sudo=sudo
fi
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" >/dev/null
