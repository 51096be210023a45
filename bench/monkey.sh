#!/usr/bin/env bash
# A long monkey session against the sanitizer build of the game (keys, M, clicks, the menu and
# its items, dialog answers, closes, a sound server stalled and restarted); prints runs,
# actions, crashes and hangs. Usage: bench/monkey.sh [MINUTES] [SEED]   (default 10 minutes, a seed from the clock)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
minutes="${1:-10}"
seed=()
[ $# -ge 2 ] && seed=(--seed "$2")

cmake --preset monkey >/dev/null
cmake --build --preset monkey --parallel >/dev/null
exec tests/app/monkey.py --app build-monkey/app --seconds "$((minutes * 60))" "${seed[@]}"
