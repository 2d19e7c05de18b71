#!/usr/bin/env bash
# Builds everything once and runs the whole test suite in parallel: the ordinary build
# (every test, the desktop program's tests on the offscreen platform, the fuzz corpus
# replayed) and a sanitizer build (address + undefined behaviour) of the libraries without
# windows and their tests.
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
"$racine/scripts/setup-debian.sh"
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

"$racine/scripts/build.sh" build/debug -DCMAKE_BUILD_TYPE=Debug
"$racine/scripts/build.sh" build/asan -DCMAKE_BUILD_TYPE=Debug -DONDAVIA_SANITIZE=ON \
    -DONDAVIA_GUI=OFF -DONDAVIA_BENCH=OFF

echo "== tests"
(cd "$racine/build/debug" && ctest -j "$jobs" --output-on-failure --timeout 300)
echo "== tests sous sanitizers"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
(cd "$racine/build/asan" && ctest -j "$jobs" --output-on-failure --timeout 600)
echo "Tous les tests sont passés."
