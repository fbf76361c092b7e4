#!/usr/bin/env bash
# Starts the app in the local environment. Usage: run-local.sh BUILD_DIR [app arguments...]
set -euo pipefail
build="$1"; shift
exec "$build/app/quorvia" --environment local "$@"
