#!/usr/bin/env bash
# Configures and builds one build folder with ninja and ccache.
# usage: scripts/build.sh FOLDER [cmake options...]
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
dossier=$1
shift
export CCACHE_DIR=${CCACHE_DIR:-$HOME/.cache/ccache}
cmake -S "$racine" -B "$racine/$dossier" -G Ninja "$@" >/dev/null
ninja -C "$racine/$dossier" -j "$(nproc)"
