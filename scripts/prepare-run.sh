#!/usr/bin/env bash
# Prepares the program folder for a first start: Nolvex.ini pointing at a
# local demo database, the installation settings, and the demo database
# itself. Existing files are never overwritten. Prints the demo login.
set -euo pipefail
BIN=$(cd "${1:-build/bin}" && pwd)
ROOT=$(cd "$(dirname "$0")/.." && pwd)
DATA="$BIN/dados"
DB="$DATA/DEMO.FDB"

mkdir -p "$DATA"

if [ -x "$ROOT/scripts/make-install-settings.sh" ] || [ -f "$ROOT/scripts/make-install-settings.sh" ]; then
  bash "$ROOT/scripts/make-install-settings.sh" "$BIN"
fi

if [ ! -f "$BIN/Nolvex.ini" ]; then
  cat > "$BIN/Nolvex.ini" <<INI
[GERAL]
QTDE_BASE=1
BASE_DEFAULT=1
EMPRESA_DEFAULT=1
LOGIN_TIPO=0

[BASE_01]
DADOS_ALIAS=Demonstração
DADOS_IP=
DADOS_PATH=$DB
EMPRESA_DEFAULT=1
TERMINAL_PATH=$DATA
INI
  # The program reads its INI files as WIN1252, like the files of existing installations.
  iconv -f UTF-8 -t WINDOWS-1252 "$BIN/Nolvex.ini" > "$BIN/Nolvex.ini.tmp" && mv "$BIN/Nolvex.ini.tmp" "$BIN/Nolvex.ini"
  echo "prepare-run: wrote $BIN/Nolvex.ini"
fi

if [ ! -f "$DB" ]; then
  # Creating the demo database also gives its administrator a random
  # password, kept in nolvex-install.ini (section [DEMO]).
  "$BIN/nolvex-db" create --demo "$DB" >/dev/null
  echo "prepare-run: created the demo database $DB"
fi

# The demo login and where its password lives (never the password itself).
(cd "$BIN" && ./nolvex-db login-demo) || true
