#!/usr/bin/env bash
# Configures and builds one build folder with ninja and ccache.
# usage: scripts/build.sh FOLDER [cmake options...]
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
dossier=$1
shift
export CCACHE_DIR=${CCACHE_DIR:-$HOME/.cache/ccache}
# Paths relative to the folder above the checkout, so that a second checkout of the project
# (a git worktree beside this one) reuses the same cached objects.
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$(dirname "$racine")}
export CCACHE_NOHASHDIR=1
cmake -S "$racine" -B "$racine/$dossier" -G Ninja "$@" >/dev/null
ninja -C "$racine/$dossier" -j "$(nproc)"
