#!/usr/bin/env bash
# Runs every test of the build in parallel. A Firebird server is started on a
# free loopback port for the tests of the server path and stopped afterwards.
set -euo pipefail
BUILD_DIR=${1:-build}
JOBS=${2:-$(nproc)}
ROOT=$(cd "$(dirname "$0")/.." && pwd)

SERVER_DIR=$(mktemp -d /tmp/nolvex-fbserver.XXXXXX)
# Migrated template databases of this run: each is built once, by the first
# test that needs it, and copied for every test that starts from it.
TEMPLATE_DIR=$(mktemp -d /tmp/nolvex-templates.XXXXXX)
cleanup() {
  bash "$ROOT/scripts/firebird-server.sh" stop "$SERVER_DIR" >/dev/null 2>&1 || true
  rm -rf "$SERVER_DIR" "$TEMPLATE_DIR"
}
trap cleanup EXIT
export NX_TEST_TEMPLATE_DIR=$TEMPLATE_DIR

if [ -f "$ROOT/scripts/firebird-server.sh" ]; then
  # The script prints NAME=VALUE lines (host, port, password) for the tests.
  while IFS= read -r line; do
    export "${line?}"
  done < <(bash "$ROOT/scripts/firebird-server.sh" start "$SERVER_DIR")
fi

export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d /tmp/nolvex-xdg.XXXXXX)}
cd "$BUILD_DIR"
ctest --output-on-failure -j "$JOBS" --timeout 600
