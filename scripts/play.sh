#!/usr/bin/env bash
# Installs what is missing, builds the game and its assets (not the tests), and starts it in a window.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
VELMORA_TARGET=velmora-soccer bash scripts/build.sh build
exec ./build/velmora-soccer "$@"
