#!/usr/bin/env bash
# Starts or stops a private Firebird 3 server for the tests of the server path.
#
#   firebird-server.sh start DIR   prints NX_FB_HOST, NX_FB_PORT, NX_FB_USER,
#                                  NX_FB_PASSWORD and NX_FB_DATADIR lines
#   firebird-server.sh stop DIR    stops that server and removes its files
#
# Everything lives inside DIR: its own root with firebird.conf, a security
# database whose SYSDBA password is drawn at random on each start, the lock
# and temporary folders, and the folder where the tests create databases.
# The server listens on loopback only, on a free port.
set -euo pipefail

FB_LIB=/usr/lib/x86_64-linux-gnu/firebird/3.0
FB_SERVER=/usr/sbin/firebird
ISQL=$(command -v isql-fb || command -v isql || true)

die() { echo "firebird-server: $*" >&2; exit 1; }

usage() { die "usage: $0 start|stop DIR"; }

[ $# -eq 2 ] || usage
ACTION=$1
DIR=$(mkdir -p "$2" && cd "$2" && pwd)
ROOT=$DIR/root
PIDFILE=$DIR/firebird.pid

server_env() {
  export FIREBIRD=$ROOT FIREBIRD_LOCK=$DIR/lock FIREBIRD_TMP=$DIR/tmp
}

port_in_use() {
  (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null
}

pick_port() {
  local port
  for _ in $(seq 1 50); do
    port=$((20000 + RANDOM % 40000))
    if ! port_in_use "$port"; then
      echo "$port"
      return 0
    fi
  done
  return 1
}

write_root() {
  local port=$1
  mkdir -p "$ROOT" "$DIR/lock" "$DIR/tmp" "$DIR/data"
  for item in plugins firebird.msg; do
    ln -sfn "$FB_LIB/$item" "$ROOT/$item"
  done
  # The character sets module is copied: loaded through a link, the engine
  # finds it under another path than $(root)/intl and knows no WIN1252.
  mkdir -p "$ROOT/intl"
  cp "$FB_LIB/intl/libfbintl.so" "$FB_LIB/intl/fbintl.conf" "$ROOT/intl/"
  cp "$FB_LIB/plugins.conf" "$ROOT/plugins.conf"
  : > "$ROOT/databases.conf"
  cat > "$ROOT/firebird.conf" <<EOF
RemoteServicePort = $port
RemoteBindAddress = 127.0.0.1
SecurityDatabase = $ROOT/security3.fdb
TempDirectories = $DIR/tmp
ServerMode = Super
AuthServer = Srp
UserManager = Srp
WireCrypt = Enabled
DatabaseAccess = Full
UdfAccess = None
EOF
}

# A fresh security database through the embedded engine, with SYSDBA's
# password set to the one drawn for this run.
create_security_db() {
  local password=$1
  rm -f "$ROOT/security3.fdb"
  "$ISQL" -q -user SYSDBA >"$DIR/isql-security.log" 2>&1 <<EOF || { cat "$DIR/isql-security.log" >&2; die "could not create the security database"; }
SET BAIL ON;
CREATE DATABASE '$ROOT/security3.fdb' DEFAULT CHARACTER SET UTF8;
CREATE USER SYSDBA PASSWORD '$password' USING PLUGIN Srp;
COMMIT;
EOF
}

wait_until_ready() {
  local port=$1 pid=$2
  for _ in $(seq 1 300); do
    kill -0 "$pid" 2>/dev/null || return 1
    if port_in_use "$port"; then
      return 0
    fi
    sleep 0.1
  done
  return 1
}

# Logs in over TCP/IP with the new password by creating and dropping a
# database, so a server that listens but refuses logins is caught here.
check_login() {
  local port=$1 password=$2 probe=$DIR/data/probe.fdb
  rm -f "$probe"
  "$ISQL" -q >"$DIR/isql-probe.log" 2>&1 <<EOF
SET BAIL ON;
CREATE DATABASE '127.0.0.1/$port:$probe' USER 'SYSDBA' PASSWORD '$password';
DROP DATABASE;
EOF
}

start() {
  [ -x "$FB_SERVER" ] || die "$FB_SERVER not found (package firebird3.0-server)"
  [ -n "$ISQL" ] || die "isql-fb not found (package firebird3.0-utils)"
  if [ -f "$PIDFILE" ] && kill -0 "$(cat "$PIDFILE")" 2>/dev/null; then
    die "a server is already running for $DIR"
  fi
  local password port pid
  password=$(head -c 48 /dev/urandom | base64 | tr -dc 'A-Za-z0-9' | head -c 24)
  server_env
  for _ in 1 2 3 4 5; do
    port=$(pick_port) || die "no free port found"
    write_root "$port"
    create_security_db "$password"
    setsid "$FB_SERVER" >"$DIR/server.out" 2>&1 < /dev/null &
    pid=$!
    echo "$pid" > "$PIDFILE"
    if wait_until_ready "$port" "$pid"; then
      if check_login "$port" "$password"; then
        echo "NX_FB_HOST=127.0.0.1"
        echo "NX_FB_PORT=$port"
        echo "NX_FB_USER=SYSDBA"
        echo "NX_FB_PASSWORD=$password"
        echo "NX_FB_DATADIR=$DIR/data"
        return 0
      fi
      cat "$DIR/isql-probe.log" >&2
      stop_server
      die "the server on port $port refused the login"
    fi
    # Lost the race for the port (or the server died): try another one.
    stop_server
  done
  cat "$DIR/server.out" "$ROOT/firebird.log" >&2 2>/dev/null || true
  die "the server did not start"
}

stop_server() {
  [ -f "$PIDFILE" ] || return 0
  local pid
  pid=$(cat "$PIDFILE")
  if kill -0 "$pid" 2>/dev/null; then
    kill -TERM "$pid" 2>/dev/null || true
    for _ in $(seq 1 100); do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null && kill -KILL "$pid" 2>/dev/null || true
  fi
  rm -f "$PIDFILE"
}

stop() {
  stop_server
  rm -rf "$ROOT" "$DIR/lock" "$DIR/tmp" "$DIR/data" \
    "$DIR/server.out" "$DIR/isql-security.log" "$DIR/isql-probe.log"
}

case "$ACTION" in
  start) start ;;
  stop) stop ;;
  *) usage ;;
esac
