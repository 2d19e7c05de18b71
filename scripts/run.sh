#!/usr/bin/env bash
# Builds Ondavia and opens the bundled example: in the desktop program when a display is
# available, otherwise through ondavia-cli, saying where the result was written.
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
"$racine/scripts/setup-debian.sh"
"$racine/scripts/build.sh" build/release -DCMAKE_BUILD_TYPE=Release -DONDAVIA_TESTS=OFF -DONDAVIA_BENCH=OFF

exemple="$racine/data/examples/exemple.ond"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -x "$racine/build/release/app/ondavia" ]; then
    exec "$racine/build/release/app/ondavia" "$exemple"
fi
sortie="$racine/build/release/exemple-calcule.ond"
"$racine/build/release/cli/ondavia-cli" compute "$exemple" -o "$sortie"
echo "Pas d'affichage graphique : l'exemple a été calculé par ondavia-cli."
echo "Résultat : $sortie"
