/*
 * Loads, checks and caches the cipher secrets. On first use Current runs Load, which reads the
 * packaged JSON, lays the override file's members over it and validates the merged result. The
 * values are cached only after that succeeds, and one mutex guards the cache for readers and for
 * the test hooks alike.
 */
#include "core/crypto/CipherSettings.h"

#include <cstdlib>
#include <mutex>
#include <optional>

#include "engine/json/JsonNode.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/Resources.h"

namespace Corvane::Framework::Cryptography {
namespace {

std::mutex g_mutex;
std::optional<CipherSettingsValues> g_values;

// Copies the members that text holds into values; where names the source in
// error messages.
void ReadMembers(std::string_view text, const std::string& where, CipherSettingsValues& values) {
  engine::JsonNode root;
  std::string error;
  if (!engine::JsonNode::ParseStrict(text, root, &error)) {
    throw CipherSettingsError("Cipher settings: " + where + " is not valid JSON: " + error);
  }
  if (!root.IsObject()) throw CipherSettingsError("Cipher settings: " + where + " must hold a JSON object");
  auto take = [&](const char* name, std::string& field) {
    const engine::JsonNode* member = root.Find(name);
    // An absent member leaves the field as it was. This lets an override replace just a few
    // members, and leaves it to Validate to notice one that neither source holds.
    if (!member) return;
    if (!member->IsString()) {
      throw CipherSettingsError("Cipher settings: \"" + std::string(name) + "\" in " + where + " must be a text");
    }
    // A member that is present but empty still replaces the earlier value.
    field = member->text();
  };
  take("savedDataPassword", values.savedDataPassword);
  take("savedDataSalt", values.savedDataSalt);
  take("stringCipherDefaultIV", values.stringCipherDefaultIV);
  take("serverFileKey", values.serverFileKey);
  take("serverFileIV", values.serverFileIV);
}

// Tests bytes, not characters: in UTF-8 every byte of a non-ASCII character is above 0x7F, so one
// such character is enough to fail.
bool IsAscii(const std::string& text) {
  for (unsigned char c : text)
    if (c > 0x7F) return false;
  return true;
}

CipherSettingsValues Load() {
  CipherSettingsValues values;
  const std::string packaged = "packaged resource \"" + std::string(CipherSettings::kResourceName) + "\"";
  std::optional<std::string> text = engine::Resources::LoadText(CipherSettings::kResourceName);
  if (!text) {
    throw CipherSettingsError("Cipher settings: the " + packaged + " is missing (looked in " +
                              engine::Resources::rootPath() + ")");
  }
  ReadMembers(*text, packaged, values);

  const char* overridePath = std::getenv(CipherSettings::kOverrideVariable);
  // A variable that is set but empty counts as no override.
  if (overridePath && *overridePath) {
    const std::string where =
        std::string("override file ") + overridePath + " (named by $" + CipherSettings::kOverrideVariable + ")";
    std::optional<std::string> overrideText = engine::File::TryReadAllText(overridePath);
    // A build that names an override must get it: falling back to the
    // packaged secrets would silently store data under the wrong key.
    if (!overrideText) throw CipherSettingsError("Cipher settings: the " + where + " cannot be read");
    ReadMembers(*overrideText, where, values);
  }
  // Checked only after both sources are merged, so the packaged file may lack a member that the
  // override supplies.
  CipherSettings::Validate(values);
  return values;
}

}  // namespace

void CipherSettings::Validate(const CipherSettingsValues& values) {
  if (values.savedDataPassword.empty()) throw CipherSettingsError("Cipher settings: \"savedDataPassword\" is missing");
  // The DES vector is the salt's first 8 bytes.
  if (values.savedDataSalt.size() < 8) {
    throw CipherSettingsError("Cipher settings: \"savedDataSalt\" must have at least 8 bytes");
  }
  const size_t iv = values.stringCipherDefaultIV.size();
  if (iv != 16 && iv != 24 && iv != 32) {
    throw CipherSettingsError("Cipher settings: \"stringCipherDefaultIV\" must have 16, 24 or 32 bytes");
  }
  // The server files' key and vector are taken as ASCII, one byte a character.
  const size_t key = values.serverFileKey.size();
  // An empty key passes here, as the pair is optional. The ASCII test makes byte count equal
  // character count: 14 ASCII letters plus one two-byte character give 16 bytes but only 15
  // characters, and are refused.
  if (key != 0 && ((key != 16 && key != 24 && key != 32) || !IsAscii(values.serverFileKey))) {
    throw CipherSettingsError("Cipher settings: \"serverFileKey\" must have 16, 24 or 32 ASCII characters");
  }
  if (!values.serverFileIV.empty() && (values.serverFileIV.size() != 16 || !IsAscii(values.serverFileIV))) {
    throw CipherSettingsError("Cipher settings: \"serverFileIV\" must have 16 ASCII characters");
  }
  // Refuses a key without a vector and a vector without a key; both empty or both set passes.
  if (values.serverFileKey.empty() != values.serverFileIV.empty()) {
    throw CipherSettingsError("Cipher settings: \"serverFileKey\" and \"serverFileIV\" go together");
  }
}

CipherSettingsValues CipherSettings::Current() {
  std::lock_guard lock(g_mutex);
  // The lock is held through the load, so threads that arrive together wait and share one result.
  // If Load throws, the cache stays empty and the next call tries again.
  if (!g_values) g_values = Load();
  return *g_values;
}

void CipherSettings::SetForTests(const CipherSettingsValues& values) {
  // Runs before the cache is touched, so refused values leave the earlier ones in force.
  Validate(values);
  std::lock_guard lock(g_mutex);
  g_values = values;
}

void CipherSettings::ResetForTests() {
  std::lock_guard lock(g_mutex);
  g_values.reset();
}

}  // namespace Corvane::Framework::Cryptography
