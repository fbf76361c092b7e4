#!/usr/bin/env bash
# Starts the local server with the sample content pack, then the app in the local environment.
# Usage: run-local.sh BUILD_DIR [app arguments...]
set -euo pipefail
build="$1"; shift
root="$(cd "$(dirname "$0")/.." && pwd)"
port="${QUORVIA_LOCAL_PORT:-8765}"
# The local server creates the demo learner demo@quorvia.local with this password when it is missing.
export QUORVIA_DEMO_PASSWORD="${QUORVIA_DEMO_PASSWORD:-quorvia-demo}"
state="$root/build/local"
mkdir -p "$state/content"
# The server's data (learners' records and sessions) is for this user alone, also in a folder an
# older run made.
mkdir -p -m 0700 "$state/server-data"
chmod 0700 "$state/server-data"
content="$root/server/content"
[ -d "$content" ] || content="$state/content"

"$build/server/quorvia-server" --port "$port" --data "$state/server-data" --content "$content" > "$state/server.log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true' EXIT

for _ in $(seq 1 100); do
  grep -q "listening on" "$state/server.log" 2>/dev/null && break
  kill -0 "$server" 2>/dev/null || { echo "run-local: the local server did not start:" >&2; cat "$state/server.log" >&2; exit 1; }
  sleep 0.05
done

# The local environment keeps the session values in a file of its own (mode 0600), so a machine
# without a secret service does not ask the learner to sign in at every start.
credentials=(--dev-credentials "$state/credentials")
for arg in "$@"; do [ "$arg" = "--dev-credentials" ] && credentials=(); done
"$build/app/quorvia" --environment local "${credentials[@]}" "$@"
