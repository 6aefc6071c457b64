#!/usr/bin/env bash
# Creates the installation settings file (the program's secrets) in the
# given base folder when it is missing: nolvex-install.ini, mode 0600, with
# freshly generated random values. In an existing file only the keys it
# lacks are added; no value is ever changed, and no value is printed.
#
#   scripts/make-install-settings.sh DIR
set -euo pipefail

dir="${1:?usage: $0 DIR}"
file="$dir/nolvex-install.ini"

random() { head -c 32 /dev/urandom | base64 -w0; }
# A byte from 1 to 255: the older reversible password form.
random_byte() { echo $(( $(od -An -N1 -tu1 /dev/urandom) % 255 + 1 )); }
# Ten different letters in random order: the simple number cipher.
random_digits() { echo {A..Z} | tr ' ' '\n' | shuf -n 10 --random-source=/dev/urandom | tr -d '\n'; }

value_of() {
  case "$1" in
    CONSTANTE_SUBSTITUICAO) random_byte ;;
    TABELA_DIGITOS) random_digits ;;
    *) random ;;
  esac
}

KEYS="CHAVE_CRIPTOGRAFIA TEXTO_INTERNO_CONFIG SENHA_PADRAO_BANCO TEXTO_INTERNO_LOGIN TEXTO_INTERNO_USUARIO
CONSTANTE_SUBSTITUICAO TABELA_DIGITOS"

if [ -e "$file" ]; then
  # Keys added by later versions go right below the [SEGREDOS] header (the
  # reader takes the first section of a name only).
  missing=""
  for key in $KEYS; do
    grep -qiE "^[[:space:]]*$key[[:space:]]*=" "$file" || missing="$missing $key"
  done
  [ -z "$missing" ] && exit 0
  lines=""
  for key in $missing; do lines="$lines$key=$(value_of "$key")"$'\n'; done
  tmp="$(mktemp "$dir/.nolvex-install.XXXXXX")"
  trap 'rm -f "$tmp"' EXIT
  chmod 600 "$tmp"
  if grep -qiE '^[[:space:]]*\[SEGREDOS\]' "$file"; then
    LINES="$lines" awk 'BEGIN { done = 0 }
      { print }
      !done && toupper($0) ~ /^[ \t]*\[SEGREDOS\]/ { printf "%s", ENVIRON["LINES"]; done = 1 }' "$file" > "$tmp"
  else
    { cat "$file"; printf '\n[SEGREDOS]\n%s' "$lines"; } > "$tmp"
  fi
  mv "$tmp" "$file"
  echo "updated $file"
  exit 0
fi

mkdir -p "$dir"
umask 077
tmp="$(mktemp "$dir/.nolvex-install.XXXXXX")"
trap 'rm -f "$tmp"' EXIT
{
  echo "; Secrets of this installation. Keep this file readable by its owner only."
  echo "[SEGREDOS]"
  for key in $KEYS; do echo "$key=$(value_of "$key")"; done
} > "$tmp"
chmod 600 "$tmp"
# Never replaces a file that appeared meanwhile.
ln "$tmp" "$file" 2>/dev/null || true
echo "created $file"
