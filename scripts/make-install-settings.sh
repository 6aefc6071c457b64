#!/usr/bin/env bash
# Creates the installation settings file (the program's secrets) in the
# given base folder when it is missing: nolvex-install.ini, mode 0600, with
# freshly generated random values. An existing file is never touched, and
# no value is printed.
#
#   scripts/make-install-settings.sh DIR
set -euo pipefail

dir="${1:?usage: $0 DIR}"
file="$dir/nolvex-install.ini"
[ -e "$file" ] && exit 0

mkdir -p "$dir"
random() { head -c 32 /dev/urandom | base64 -w0; }

umask 077
tmp="$(mktemp "$dir/.nolvex-install.XXXXXX")"
trap 'rm -f "$tmp"' EXIT
{
  echo "; Secrets of this installation. Keep this file readable by its owner only."
  echo "[SEGREDOS]"
  echo "CHAVE_CRIPTOGRAFIA=$(random)"
  echo "TEXTO_INTERNO_CONFIG=$(random)"
  echo "SENHA_PADRAO_BANCO=$(random)"
  echo "TEXTO_INTERNO_LOGIN=$(random)"
  echo "TEXTO_INTERNO_USUARIO=$(random)"
} > "$tmp"
chmod 600 "$tmp"
# Never replaces a file that appeared meanwhile.
ln "$tmp" "$file" 2>/dev/null || true
echo "created $file"
