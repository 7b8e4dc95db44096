/*
 * Holds what preference stores share, namely value comparison and the handling of damaged values,
 * together with the in-memory store and its log of key changes. A damaged key is remembered with
 * the fallback its reader was given, and later writes and deletes are checked against that before
 * they touch the store. The memory store guards its values and its log with one mutex, so a
 * version always fits the keys it stands for. Readers can use such a version to ask for just the
 * keys added or removed since.
 */
#include "engine/storage/PreferenceStore.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/core/LogQuote.h"

namespace engine {
namespace {

std::string Describe(const PreferenceValue& value) {
  if (auto* i = std::get_if<int32_t>(&value)) return "the int " + std::to_string(*i);
  if (auto* f = std::get_if<float>(&value)) return "the float " + std::to_string(*f);
  // The stored text may be anything a damaged file or a hand edit left:
  // a few bytes of it, escaped, say what it was.
  const std::string& text = std::get<std::string>(value);
  return "the text \"" + LogQuote(text) + "\" (" + std::to_string(text.size()) + " bytes)";
}

}  // namespace

// Floats are compared by their bits, so a NaN equals the same NaN and is not written again and
// again, while 0.0 and -0.0 count as different. Values of different types are never the same: the
// int 1 is not the float 1.0.
bool SamePreferenceValue(const PreferenceValue& a, const PreferenceValue& b) {
  if (a.index() != b.index()) return false;
  if (auto* fa = std::get_if<float>(&a))
    return std::bit_cast<uint32_t>(*fa) == std::bit_cast<uint32_t>(std::get<float>(b));
  return a == b;
}

void PreferenceStore::KeepAside(std::string_view key, const PreferenceValue& raw) {
  std::lock_guard lock(damageMutex_);
  // The first damaged value is the one worth keeping: it is what was lost.
  if (keptAside_.find(key) == keptAside_.end()) keptAside_.emplace(std::string(key), raw);
}

std::optional<PreferenceValue> PreferenceStore::KeptAside(std::string_view key) {
  std::lock_guard lock(damageMutex_);
  auto it = keptAside_.find(key);
  if (it == keptAside_.end()) return std::nullopt;
  return it->second;
}

void PreferenceStore::NoteDamaged(std::string_view key, const PreferenceValue& found,
                                  std::optional<PreferenceValue> handedOut, std::string_view problem) {
  {
    std::lock_guard lock(damageMutex_);
    auto it = damaged_.find(key);
    if (it != damaged_.end()) {
      // Another reader of the same key may have another fallback; the last
      // one handed out is what a write-back would write.
      it->second = std::move(handedOut);
      return;
    }
    damaged_.emplace(std::string(key), std::move(handedOut));
  }
  Log::Error("Preference \"" + std::string(key) + "\" holds " + Describe(found) + ", " + std::string(problem) +
             "; reading its default, keeping the stored value aside and in place");
  // KeepAside takes damageMutex_ itself, so this call has to stay outside the block above that
  // holds it.
  KeepAside(key, found);
}

// Say a key holds text and an int reader was handed 0. Setting 0 is then reported as unchanged, so
// the text survives; setting 5 lifts the mark and is reported as a change, so the caller writes
// it. When no fallback was handed out, any value counts as new.
bool PreferenceStore::Unchanged(std::string_view key, const PreferenceValue& value) {
  {
    std::lock_guard lock(damageMutex_);
    auto it = damaged_.find(key);
    if (it != damaged_.end()) {
      if (it->second && SamePreferenceValue(*it->second, value)) return true;
      // A new value: the player's own, which replaces the damaged one.
      damaged_.erase(it);
      return false;
    }
  }
  std::optional<PreferenceValue> current = Get(key);
  return current && SamePreferenceValue(*current, value);
}

bool PreferenceStore::DeleteWouldDropDamage(std::string_view key) {
  std::lock_guard lock(damageMutex_);
  auto it = damaged_.find(key);
  // True only for a damaged key whose reader was told it is absent: such a caller would delete a
  // value it never saw. If a fallback was handed out, the delete goes ahead.
  return it != damaged_.end() && !it->second;
}

std::optional<PreferenceValue> MemoryPreferenceStore::Get(std::string_view key) {
  std::lock_guard lock(mutex_);
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

// Only a new key goes into the log. Overwriting a value leaves the key set, and so its version, as
// it was.
void MemoryPreferenceStore::Set(std::string_view key, PreferenceValue value) {
  std::lock_guard lock(mutex_);
  auto it = values_.find(key);
  if (it == values_.end()) {
    values_.emplace(std::string(key), std::move(value));
    keyLog_.Changed(key, true);
  } else {
    it->second = std::move(value);
  }
}

bool MemoryPreferenceStore::Has(std::string_view key) {
  std::lock_guard lock(mutex_);
  return values_.find(key) != values_.end();
}

void MemoryPreferenceStore::Delete(std::string_view key) {
  std::lock_guard lock(mutex_);
  auto it = values_.find(key);
  // A missing key returns before the log, so the version does not move for a delete that removed
  // nothing.
  if (it == values_.end()) return;
  values_.erase(it);
  keyLog_.Changed(key, false);
}

void MemoryPreferenceStore::DeleteAll() {
  std::lock_guard lock(mutex_);
  values_.clear();
  keyLog_.Replaced();
}

uint64_t MemoryPreferenceStore::KeySetVersion() {
  std::lock_guard lock(mutex_);
  return keyLog_.version();
}

bool MemoryPreferenceStore::KeyChangesSince(uint64_t version, std::vector<KeyChange>& changes) {
  std::lock_guard lock(mutex_);
  return keyLog_.Since(version, changes);
}

namespace {
// Versions are unique across every store of the process.
uint64_t NewKeySetVersion() {
  // Counting starts with 1, so 0 is never the version of a store. Atomic, because each store calls
  // this under its own mutex only.
  static std::atomic<uint64_t> last{0};
  return ++last;
}
}  // namespace

// from_ is the oldest version Since can start from. It is copied from version_, which therefore
// has to be declared first in the class.
KeyChangeLog::KeyChangeLog() : version_(NewKeySetVersion()), from_(version_) {}

void KeyChangeLog::Changed(std::string_view key, bool added) {
  version_ = NewKeySetVersion();
  changes_.push_back({version_, Change{std::string(key), added}});
  if (changes_.size() > kKept) {
    // The dropped change's version becomes the new start, since the changes still kept lead on
    // from there. With room for two and changes 11, 12 and 13, 11 is dropped and from_ becomes 11.
    from_ = changes_.front().first;
    changes_.pop_front();
  }
}

void KeyChangeLog::Replaced() {
  version_ = NewKeySetVersion();
  // Versions from before this point can no longer be brought up to date by single changes, so
  // Since returns false for them and the reader has to fetch all keys again.
  from_ = version_;
  changes_.clear();
}

// With from_ at 11 and changes 12 and 15, asking from 11 gives both, from 12 gives the one of 15,
// and from 15 gives an empty list and true. Asking from 13 gives false, because the search lands
// on 15. The output is cleared in every case, also on false.
bool KeyChangeLog::Since(uint64_t version, std::vector<Change>& changes) const {
  changes.clear();
  auto from = changes_.begin();
  if (version != from_) {
    // Only a version the store was at: one of the changes' own.
    from = std::lower_bound(changes_.begin(), changes_.end(), version,
                            [](const auto& entry, uint64_t v) { return entry.first < v; });
    if (from == changes_.end() || from->first != version) return false;
    ++from;
  }
  changes.reserve(static_cast<size_t>(std::distance(from, changes_.end())));
  for (; from != changes_.end(); ++from) changes.push_back(from->second);
  return true;
}

std::vector<std::string> MemoryPreferenceStore::Keys() {
  std::lock_guard lock(mutex_);
  std::vector<std::string> keys;
  keys.reserve(values_.size());
  for (const auto& [k, v] : values_) keys.push_back(k);
  return keys;
}

}  // namespace engine
