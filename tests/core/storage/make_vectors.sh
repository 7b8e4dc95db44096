#!/usr/bin/env bash
# Known-answer stored forms of the saved-data cipher for the storage tests,
# made with the openssl command line (which shares no code with ours):
# Base64(salt || DES-CBC-PKCS7(text)), key = PBKDF2-HMAC-SHA1(password, salt,
# 555 rounds, 8 bytes), vector = the salt's first 8 bytes. The password and
# salt are the packaged ones (assets/resources/CipherSettings.json).
# Needs: openssl 3 with its legacy provider. Not run by the build; rerun by hand
# when a vector is added and paste the output into the tests.
set -euo pipefail

PASSWORD="HelloQuartz#78"
SALT="Pq8sKw47Rz"
KEY=$(openssl kdf -keylen 8 -kdfopt digest:SHA1 -kdfopt "pass:$PASSWORD" -kdfopt "salt:$SALT" -kdfopt iter:555 PBKDF2 |
      tr -d ':\n')
IV=$(printf '%s' "${SALT:0:8}" | xxd -p)
echo "DES key = $KEY, IV = $IV"

stored() {
  (printf '%s' "$SALT"; printf '%s' "$1" | openssl enc -des-cbc -K "$KEY" -iv "$IV" -provider legacy -provider default) |
    base64 -w0
}
for plain in "" "12345678" "coins" "250" '{"coins":250,"chef":"Zoë"}' "5" "_TotalListOfKeys"; do
  echo "stored '$plain' = $(stored "$plain")"
done

# "coins" under another password, and under another salt: the key follows both.
stored_with() {
  local key iv
  key=$(openssl kdf -keylen 8 -kdfopt digest:SHA1 -kdfopt "pass:$1" -kdfopt "salt:$2" -kdfopt iter:555 PBKDF2 |
        tr -d ':\n')
  iv=$(printf '%s' "${2:0:8}" | xxd -p)
  (printf '%s' "$2"; printf '%s' "$3" | openssl enc -des-cbc -K "$key" -iv "$iv" -provider legacy -provider default) |
    base64 -w0
}
echo "stored 'coins' with AnotherQuartz#9 = $(stored_with 'AnotherQuartz#9' "$SALT" coins)"
echo "stored 'coins' with salt Zx9aLm31Qe = $(stored_with "$PASSWORD" Zx9aLm31Qe coins)"
