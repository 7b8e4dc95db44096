#pragma once
// The secrets of the game's ciphers, kept out of the code so a build can set
// its own: the saved-data password and salt, the default vector of the
// string cipher family, and the key and vector of the server files (the text
// files fetched from the game's servers, kept enciphered at rest).
//
// Where they come from, in order:
//   1. the packaged resource "CipherSettings" (assets/resources/CipherSettings.json);
//   2. when $TARVELLO_CIPHER_SETTINGS names a file, the members that file holds
//      replace the packaged ones (a build or launcher sets it; members it
//      leaves out keep their packaged value).
// Both are JSON objects with the members of CipherSettingsValues.
//
// Data stored under one password and salt reads back only with the same pair,
// so changing them for a build that already has players loses their saves.
//
// A missing or unreadable file, a missing member, or a value of the wrong size
// throws CipherSettingsError; nothing falls back to built-in values. The
// server-file pair may be left out (both empty): no server file is then
// stored, never one in the clear. Loaded
// once and then kept; safe to call from worker threads (the saved-data cipher
// runs on them).

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/json/JsonRecord.h"

namespace Corvane::Framework::Cryptography {

struct CipherSettingsValues {
  TRV_JSON_FIELDS(CipherSettingsValues, savedDataPassword, savedDataSalt, stringCipherDefaultIV, serverFileKey,
                  serverFileIV)
  // The password the saved-data key is derived from.
  std::string savedDataPassword;
  // PBKDF2 salt, DES vector (first 8 bytes) and prefix of every stored form;
  // at least 8 bytes.
  std::string savedDataSalt;
  // Vector of the string ciphers built without one: 16, 24 or 32 bytes.
  std::string stringCipherDefaultIV;
  // The AES key of the server files, as text (its ASCII bytes): 16, 24 or 32
  // characters; empty when the build stores none. (Both have initialisers, so
  // the records the tests build from the first three stay complete.)
  std::string serverFileKey = {};
  // Their one vector, as text: 16 characters; set exactly when the key is.
  std::string serverFileIV = {};
};

class CipherSettingsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class CipherSettings {
 public:
  static constexpr std::string_view kResourceName = "CipherSettings";
  static constexpr const char* kOverrideVariable = "TARVELLO_CIPHER_SETTINGS";

  // The settings in force; loads them on first use. Throws CipherSettingsError
  // (and tries again on the next call) when they cannot be loaded.
  static CipherSettingsValues Current();
  static std::string savedDataPassword() { return Current().savedDataPassword; }
  static std::string savedDataSalt() { return Current().savedDataSalt; }
  static std::string stringCipherDefaultIV() { return Current().stringCipherDefaultIV; }
  static std::string serverFileKey() { return Current().serverFileKey; }
  static std::string serverFileIV() { return Current().serverFileIV; }

  // Checks the values; throws CipherSettingsError naming the first bad one.
  static void Validate(const CipherSettingsValues& values);

  // Replaces the loaded values (checked first) until ResetForTests.
  static void SetForTests(const CipherSettingsValues& values);
  // Forgets the loaded values; the next call loads again.
  static void ResetForTests();
};

}  // namespace Corvane::Framework::Cryptography
