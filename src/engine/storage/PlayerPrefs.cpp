#include "engine/storage/PlayerPrefs.h"

#include <memory>

#include "engine/core/Engine.h"

namespace engine {
namespace {

MemoryPreferenceStore& EnginelessStore() {
  static MemoryPreferenceStore store;
  return store;
}

}  // namespace

PreferenceStore& PlayerPrefs::store() {
  Engine* engine = Engine::TryCurrent();
  if (!engine) return EnginelessStore();
  if (PreferenceStore* s = engine->FindService<PreferenceStore>()) return *s;
  auto memory = std::make_shared<MemoryPreferenceStore>();
  PreferenceStore& ref = *memory;
  engine->SetService<PreferenceStore>(std::move(memory));
  return ref;
}

int32_t PlayerPrefs::GetInt(std::string_view key, int32_t defaultValue) {
  auto value = store().Get(key);
  const int32_t* i = value ? std::get_if<int32_t>(&*value) : nullptr;
  return i ? *i : defaultValue;
}

void PlayerPrefs::SetInt(std::string_view key, int32_t value) { store().Set(key, value); }

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
  auto value = store().Get(key);
  const float* f = value ? std::get_if<float>(&*value) : nullptr;
  return f ? *f : defaultValue;
}

void PlayerPrefs::SetFloat(std::string_view key, float value) { store().Set(key, value); }

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  auto value = store().Get(key);
  std::string* s = value ? std::get_if<std::string>(&*value) : nullptr;
  return s ? std::move(*s) : std::string(defaultValue);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) { store().Set(key, std::string(value)); }

bool PlayerPrefs::HasKey(std::string_view key) { return store().Has(key); }

void PlayerPrefs::DeleteKey(std::string_view key) { store().Delete(key); }

void PlayerPrefs::DeleteAll() { store().DeleteAll(); }

void PlayerPrefs::Save() { store().Save(); }

void PlayerPrefs::ResetForTests() { EnginelessStore().DeleteAll(); }

}  // namespace engine
