#!/usr/bin/env bash
# Produces the known-answer values pasted into CryptoTests.cpp, from tools that
# share no code with ours:
#   - the openssl command line (DES, AES ECB/CBC/CFB8/CFB128, PBKDF2, digests),
#   - pycryptodome for CFB with a 16-bit segment (OpenSSL has only 8 and 128),
#   - libmcrypt for Rijndael with 192- and 256-bit blocks (OpenSSL has none).
# Needs: openssl, a C compiler, libmcrypt-dev, python3-pycryptodome (Debian).
# Not run by the build; rerun by hand when a vector is added.
set -euo pipefail

OSSL_LEGACY=(-provider legacy -provider default)
hex() { xxd -p | tr -d '\n'; }
text_hex() { printf '%s' "$1" | hex; }
# PKCS7 to a unit of $2 bytes, applied by hand where a tool only does stream modes.
pkcs7_hex() {
  python3 -c 'import sys
data = bytes.fromhex(sys.argv[1]); unit = int(sys.argv[2]); n = unit - len(data) % unit
print((data + bytes([n]) * n).hex())' "$1" "$2"
}

FOX="The quick brown fox jumps over the lazy dog"
FOX_HEX=$(text_hex "$FOX")

echo "# PBKDF2-HMAC-SHA1"
for spec in "password:salt:1:20" "password:salt:2:20" "password:salt:4096:20" "correct horse:NaCl+Pep10:555:8"; do
  IFS=: read -r pass salt iter len <<<"$spec"
  out=$(openssl kdf -keylen "$len" -kdfopt digest:SHA1 -kdfopt "pass:$pass" -kdfopt "salt:$salt" \
        -kdfopt "iter:$iter" PBKDF2 | tr -d ':\n' | tr 'A-F' 'a-f')
  echo "PBKDF2 '$pass' '$salt' $iter $len = $out"
done

echo "# DES-CBC PKCS7, key = PBKDF2('correct horse', 'NaCl+Pep10', 555, 8), IV = first 8 salt bytes"
DES_KEY=$(openssl kdf -keylen 8 -kdfopt digest:SHA1 -kdfopt "pass:correct horse" -kdfopt "salt:NaCl+Pep10" \
          -kdfopt iter:555 PBKDF2 | tr -d ':\n')
DES_IV=$(text_hex "NaCl+Pep")
for plain in "" "12345678" "$FOX" '{"coins":250,"name":"Zoë"}'; do
  ct=$(printf '%s' "$plain" | openssl enc -des-cbc -K "$DES_KEY" -iv "$DES_IV" "${OSSL_LEGACY[@]}" | hex)
  stored=$( (printf '%s' "NaCl+Pep10"; printf '%s' "$plain" | openssl enc -des-cbc -K "$DES_KEY" -iv "$DES_IV" \
            "${OSSL_LEGACY[@]}") | base64 -w0)
  echo "DES '$plain' = $ct   stored = $stored"
done

echo "# AES, plain = fox text, key = first N bytes of '0123456789abcdef0123456789abcdef', IV = 'fedcba9876543210'"
AES_KEY_TEXT="0123456789abcdef0123456789abcdef"
IV_HEX=$(text_hex "fedcba9876543210")
for bits in 128 192 256; do
  key=$(text_hex "${AES_KEY_TEXT:0:$((bits / 8))}")
  echo "AES-$bits CBC PKCS7 = $(printf '%s' "$FOX" | openssl enc -aes-$bits-cbc -K "$key" -iv "$IV_HEX" | hex)"
  echo "AES-$bits ECB PKCS7 = $(printf '%s' "$FOX" | openssl enc -aes-$bits-ecb -K "$key" | hex)"
  p1=$(pkcs7_hex "$FOX_HEX" 1)
  echo "AES-$bits CFB8 PKCS7 = $(xxd -r -p <<<"$p1" | openssl enc -aes-$bits-cfb8 -K "$key" -iv "$IV_HEX" | hex)"
  p16=$(pkcs7_hex "$FOX_HEX" 16)
  echo "AES-$bits CFB128 PKCS7 = $(xxd -r -p <<<"$p16" | openssl enc -aes-$bits-cfb -K "$key" -iv "$IV_HEX" | hex)"
  p2=$(pkcs7_hex "$FOX_HEX" 2)
  cfb16=$(python3 -c 'import sys
from Cryptodome.Cipher import AES
k, iv, p = (bytes.fromhex(a) for a in sys.argv[1:4])
print(AES.new(k, AES.MODE_CFB, iv=iv, segment_size=16).encrypt(p).hex())' "$key" "$IV_HEX" "$p2")
  echo "AES-$bits CFB16 PKCS7 = $cfb16"
done

echo "# Rijndael by libmcrypt: plain = fox text PKCS7-padded to the block (CFB8: to 1 byte),"
echo "# key = first N bytes of the AES key text, IV = first B bytes of 'fedcba9876543210FEDCBA9876543210'"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat >"$work/rijndael.c" <<'EOF'
#include <mcrypt.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
/* usage: rijndael <block bits> <mode> <key text> <iv text> <plain hex> -> cipher hex */
int main(int argc, char** argv) {
  char algo[32];
  snprintf(algo, sizeof algo, "rijndael-%s", argv[1]);
  MCRYPT td = mcrypt_module_open(algo, NULL, argv[2], NULL);
  if (td == MCRYPT_FAILED) return 2;
  size_t n = strlen(argv[5]) / 2;
  unsigned char* buf = malloc(n + 1);
  for (size_t i = 0; i < n; ++i) sscanf(argv[5] + 2 * i, "%2hhx", &buf[i]);
  if (mcrypt_generic_init(td, argv[3], (int)strlen(argv[3]), argv[4]) < 0) return 3;
  mcrypt_generic(td, buf, (int)n);
  for (size_t i = 0; i < n; ++i) printf("%02x", buf[i]);
  printf("\n");
  mcrypt_generic_deinit(td);
  mcrypt_module_close(td);
  return 0;
}
EOF
cc -o "$work/rijndael" "$work/rijndael.c" -lmcrypt
IV_TEXT="fedcba9876543210FEDCBA9876543210"
for block in 128 192 256; do
  iv="${IV_TEXT:0:$((block / 8))}"
  padded=$(pkcs7_hex "$FOX_HEX" $((block / 8)))
  for keybits in 128 192 256; do
    key="${AES_KEY_TEXT:0:$((keybits / 8))}"
    echo "Rijndael block $block key $keybits CBC PKCS7 = $("$work/rijndael" "$block" cbc "$key" "$iv" "$padded")"
    echo "Rijndael block $block key $keybits ECB PKCS7 = $("$work/rijndael" "$block" ecb "$key" "$iv" "$padded")"
  done
  key="${AES_KEY_TEXT:0:32}"
  echo "Rijndael block $block key 256 CFB-full PKCS7 = $("$work/rijndael" "$block" ncfb "$key" "$iv" "$padded")"
  echo "Rijndael block $block key 256 CFB8 PKCS7 = $("$work/rijndael" "$block" cfb "$key" "$iv" \
       "$(pkcs7_hex "$FOX_HEX" 1)")"
done

echo "# Digests"
for algo in md5 sha1 sha256; do
  echo "$algo '' = $(printf '' | openssl dgst -$algo -r | cut -d' ' -f1)"
  echo "$algo fox = $(printf '%s' "$FOX" | openssl dgst -$algo -r | cut -d' ' -f1)"
  echo "$algo 'Zoë' = $(printf '%s' 'Zoë' | openssl dgst -$algo -r | cut -d' ' -f1)"
done

echo "# long texts: 70001 bytes, byte i = (i*131+7) mod 256; SHA-256 of the cipher text"
LONG=$(mktemp)
python3 -c 'import sys; sys.stdout.buffer.write(bytes((i * 131 + 7) & 255 for i in range(70001)))' >"$LONG"
KEY_HEX=$(text_hex "0123456789abcdef0123456789abcdef")
IV_HEX=$(text_hex "fedcba9876543210")
for spec in aes-128-cbc:32 aes-256-cbc:64 aes-192-ecb:48; do
  c=${spec%%:*} n=${spec##*:}
  iv=(); [[ $c == *cbc ]] && iv=(-iv "$IV_HEX")
  echo "$c = $(openssl enc "-$c" -K "${KEY_HEX:0:$n}" "${iv[@]}" -in "$LONG" | sha256sum | cut -d' ' -f1)"
done
echo "des-cbc = $(openssl enc "${OSSL_LEGACY[@]}" -des-cbc -K "${KEY_HEX:0:16}" -iv "${IV_HEX:0:16}" -in "$LONG" | sha256sum | cut -d' ' -f1)"
echo "des-ecb = $(openssl enc "${OSSL_LEGACY[@]}" -des-ecb -K "${KEY_HEX:0:16}" -in "$LONG" | sha256sum | cut -d' ' -f1)"
rm -f "$LONG"
