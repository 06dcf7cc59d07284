#!/usr/bin/env bash
# Installs the Debian packages needed to build, run and test Brevant Harlen Audit.
# Quick when everything is already there.
set -euo pipefail

packages=(
    build-essential cmake
    qtbase5-dev qtbase5-dev-tools libqt5serialport5-dev qttools5-dev qttools5-dev-tools qttranslations5-l10n
    libxlsxwriter-dev zlib1g-dev
    fonts-dejavu-core fonts-liberation
    poppler-utils python3-openpyxl python3-pyftpdlib xvfb xauth
    clang libclang-rt-14-dev    # libFuzzer and the sanitizers for scripts/fuzz.sh
    dpkg-dev file lintian appstream desktop-file-utils shared-mime-info    # the Debian package and its checks
)

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
