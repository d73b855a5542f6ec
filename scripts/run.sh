#!/usr/bin/env bash
# Sets up and builds Zandrel, then starts the window.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
exec ./build/src/app/zandrel
