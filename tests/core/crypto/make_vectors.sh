#!/usr/bin/env bash
# Known-answer values for StringCipherTest.cpp, made with tools that share no
# code with ours: the openssl command line for AES, libmcrypt for Rijndael with
# a 192-bit block (OpenSSL has only the 128-bit one).
# Needs: openssl, a C compiler, libmcrypt-dev. Not run by the build; rerun by
# hand when a vector is added and paste the output into the test.
set -euo pipefail

hex() { xxd -p | tr -d '\n'; }
text_hex() { printf '%s' "$1" | hex; }
pkcs7_hex() {
  python3 -c 'import sys
data = bytes.fromhex(sys.argv[1]); unit = int(sys.argv[2]); n = unit - len(data) % unit
print((data + bytes([n]) * n).hex())' "$1" "$2"
}

DEFAULT_IV="Gm#4tQw8Zr%Jp2Lc"  # the packaged default vector
OTHER_IV="Kitchen-Vector16"
KEY16="TarvelloKey16ch!"
KEY24="Tarvello-Key-24-chars!!!"
KEY32="Tarvello-Kitchen-Key-32-chars!!!"

aes() {  # mode keytext ivtext plain
  local bits=$(( ${#2} * 8 ))
  if [ "$1" = ecb ]; then
    printf '%s' "$4" | openssl enc "-aes-$bits-ecb" -K "$(text_hex "$2")" | base64 -w0
  else
    printf '%s' "$4" | openssl enc "-aes-$bits-$1" -K "$(text_hex "$2")" -iv "$(text_hex "$3")" | base64 -w0
  fi
}

echo "# AES, PKCS7"
for plain in "Order up: 3 burgers" "Crème brûlée" "0123456789abcdef"; do
  echo "CBC key32 defaultIV '$plain' = $(aes cbc "$KEY32" "$DEFAULT_IV" "$plain")"
done
echo "CBC key16 otherIV 'Order up: 3 burgers' = $(aes cbc "$KEY16" "$OTHER_IV" "Order up: 3 burgers")"
echo "CBC key24 otherIV 'Order up: 3 burgers' = $(aes cbc "$KEY24" "$OTHER_IV" "Order up: 3 burgers")"
echo "ECB key32 'Order up: 3 burgers' = $(aes ecb "$KEY32" "$OTHER_IV" "Order up: 3 burgers")"

echo "# Rijndael, 192-bit block (24-byte vector), CBC PKCS7, by libmcrypt"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat >"$work/rijndael.c" <<'CEOF'
#include <mcrypt.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
/* usage: rijndael <block bits> <key text> <iv text> <padded plain hex> -> cipher hex (CBC) */
int main(int argc, char** argv) {
  char algo[32];
  snprintf(algo, sizeof algo, "rijndael-%s", argv[1]);
  MCRYPT td = mcrypt_module_open(algo, NULL, "cbc", NULL);
  if (td == MCRYPT_FAILED) return 2;
  size_t n = strlen(argv[4]) / 2;
  unsigned char* buf = malloc(n + 1);
  for (size_t i = 0; i < n; ++i) sscanf(argv[4] + 2 * i, "%2hhx", &buf[i]);
  if (mcrypt_generic_init(td, argv[2], (int)strlen(argv[2]), argv[3]) < 0) return 3;
  mcrypt_generic(td, buf, (int)n);
  for (size_t i = 0; i < n; ++i) printf("%02x", buf[i]);
  printf("\n");
  return 0;
}
CEOF
cc -o "$work/rijndael" "$work/rijndael.c" -lmcrypt
IV24="Kitchen-Vector-24-bytes!"
PLAIN="Order up: 3 burgers"
padded=$(pkcs7_hex "$(text_hex "$PLAIN")" 24)
echo "Rijndael192 key32 IV24 '$PLAIN' = $("$work/rijndael" 192 "$KEY32" "$IV24" "$padded" | xxd -r -p | base64 -w0)"
