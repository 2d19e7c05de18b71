#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Ondavia need, when they
# are missing. Runs apt-get as root, or through sudo for other users.
set -euo pipefail

paquets=(
    g++ cmake ninja-build ccache pkg-config
    qt6-base-dev qt6-svg-dev libgl-dev
    libzip-dev libpugixml-dev libfreexl-dev libxlsxwriter-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    clang
    xvfb xauth fonts-liberation2
    # independent readers of the WMF and EMF files the program writes, for the tests
    libwmf-bin gsfonts emf2svg
)

manquants=()
for p in "${paquets[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || manquants+=("$p")
done
[ ${#manquants[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then sudo_si_besoin=(); else sudo_si_besoin=(sudo); fi
echo "Installation des paquets manquants : ${manquants[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo_si_besoin[@]}" apt-get update -qq
"${sudo_si_besoin[@]}" apt-get install -y -qq --no-install-recommends "${manquants[@]}" >/dev/null
