/*
 * Carries the game's preference calls to whichever store is in place and decides when that store
 * commits. Reads go through a typed lookup that reports a value of the wrong type to the store;
 * writes go through a comparison that drops those changing nothing. Around this sits process-wide
 * state in function-local statics: the hold count, the tally keys, the flag for a whole commit
 * with its serial, two observers and the change counter. Holds and commits work together through
 * that flag, which stays set until a commit has gone through.
 */
#include "engine/storage/PlayerPrefs.h"

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/core/Engine.h"
#include "engine/storage/PreferenceHolds.h"
#include "engine/storage/PreferenceWrites.h"

namespace engine {
namespace {

MemoryPreferenceStore& EnginelessStore() {
  static MemoryPreferenceStore store;
  return store;
}

// The store in place, if any: the engine's (none is made for it here) or,
// with no engine, the process's own.
PreferenceStore* StoreInPlace(Engine* engine) {
  return engine ? engine->FindService<PreferenceStore>() : &EnginelessStore();
}

}  // namespace

PreferenceStore& PlayerPrefs::store() {
  Engine* engine = Engine::TryCurrent();
  if (!engine) return EnginelessStore();
  if (PreferenceStore* s = engine->FindService<PreferenceStore>()) return *s;
  auto memory = std::make_shared<MemoryPreferenceStore>();
  PreferenceStore& ref = *memory;
  // The reference was taken before the move and stays good, because only the shared_ptr moves, not
  // the store it points to.
  engine->SetService<PreferenceStore>(std::move(memory));
  return ref;
}

namespace {

// The value of key when it has type T; a present key of another type is
// noted as damage, with the fallback the reader gets in its stored form.
template <class T>
std::optional<T> Typed(std::string_view key, std::optional<PreferenceValue> handedOut) {
  PreferenceStore& s = PlayerPrefs::store();
  std::optional<PreferenceValue> value = s.Get(key);
  if (!value) return std::nullopt;
  // get_if matches the exact type only: an int stored under key is not converted for a float
  // reader but noted as damage.
  if (T* typed = std::get_if<T>(&*value)) return std::move(*typed);
  s.NoteDamaged(key, *value, std::move(handedOut));
  return std::nullopt;
}

int& CommitHolds() {
  static int holds = 0;
  return holds;
}

std::set<std::string, std::less<>>& Tallies() {
  static std::set<std::string, std::less<>> keys;
  return keys;
}

// The next frame's commit writes the tallies too: a hold was taken or the
// last one ended.
bool& WholeCommitDue() {
  static bool due = false;
  return due;
}

unsigned long long& KeepBackSerial() {
  static unsigned long long serial = 0;
  return serial;
}

// The flag is part of the answer of PreferenceKeptBackFromCommit, so the serial has to move with
// it. Set the flag through here, not directly.
void SetWholeCommitDue(bool due) {
  WholeCommitDue() = due;
  ++KeepBackSerial();
}

std::function<void(std::string_view)>& WriteObserver() {
  static std::function<void(std::string_view)> observer;
  return observer;
}

PreferenceCommitObserver& CommitObserver() {
  static PreferenceCommitObserver observer;
  return observer;
}

uint64_t& Changes() {
  static uint64_t changes = 0;
  return changes;
}

// The observer hears of every attempt, even one that then writes nothing. Unchanged must run
// before Set, since it also lifts the damage mark when the value is a new one.
void SetIfChanged(std::string_view key, PreferenceValue value) {
  if (const auto& observer = WriteObserver()) observer(key);
  PreferenceStore& s = PlayerPrefs::store();
  if (s.Unchanged(key, value)) return;
  s.Set(key, std::move(value));
  ++Changes();
}

}  // namespace

// The order matters: the commit comes before the count is raised, because Commit returns at once
// while a hold is open. The flag is set first so that this commit takes the tallies along. Nested
// holds only raise the count.
void HoldPreferenceCommits() {
  if (CommitHolds() == 0) {
    SetWholeCommitDue(true);
    PlayerPrefs::Commit();
  }
  ++CommitHolds();
}

void ReleasePreferenceCommits() {
  if (CommitHolds() == 0) return;
  // With two holds open, the first release goes from 2 to 1 and does nothing more; the second
  // reaches 0 and marks the next commit as whole. Nothing is written here.
  if (--CommitHolds() == 0) SetWholeCommitDue(true);
}

bool PreferenceCommitsHeld() { return CommitHolds() > 0; }

void SetPreferenceTallies(std::set<std::string, std::less<>> keys) {
  Tallies() = std::move(keys);
  ++KeepBackSerial();
}

bool PreferenceKeptBackFromCommit(std::string_view key) {
  return !WholeCommitDue() && Tallies().find(key) != Tallies().end();
}

unsigned long long PreferenceKeepBackSerial() { return KeepBackSerial(); }

void SetPreferenceCommitObserver(PreferenceCommitObserver observer) { CommitObserver() = std::move(observer); }

const PreferenceCommitObserver& CurrentPreferenceCommitObserver() { return CommitObserver(); }

void SetPreferenceWriteObserver(std::function<void(std::string_view key)> observer) {
  WriteObserver() = std::move(observer);
}

int32_t PlayerPrefs::GetInt(std::string_view key, int32_t defaultValue) {
  // The default is passed on twice: to be noted as what the reader got if the stored value is
  // damaged, and as the result when there is no int.
  return Typed<int32_t>(key, PreferenceValue(defaultValue)).value_or(defaultValue);
}

void PlayerPrefs::SetInt(std::string_view key, int32_t value) { SetIfChanged(key, value); }

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
  return Typed<float>(key, PreferenceValue(defaultValue)).value_or(defaultValue);
}

void PlayerPrefs::SetFloat(std::string_view key, float value) { SetIfChanged(key, value); }

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  std::optional<std::string> text = Typed<std::string>(key, PreferenceValue(std::string(defaultValue)));
  return text ? std::move(*text) : std::string(defaultValue);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) { SetIfChanged(key, std::string(value)); }

std::optional<int32_t> PlayerPrefs::FindInt(std::string_view key, std::optional<int32_t> handedOut) {
  return Typed<int32_t>(key, handedOut ? std::optional<PreferenceValue>(*handedOut) : std::nullopt);
}

std::optional<std::string> PlayerPrefs::FindString(std::string_view key) {
  return Typed<std::string>(key, std::nullopt);
}

bool PlayerPrefs::HasKey(std::string_view key) { return store().Has(key); }

// A delete refused because of damage leaves the change count alone, as nothing in the store moved.
// A delete of a missing key still counts as a change.
void PlayerPrefs::DeleteKey(std::string_view key) {
  PreferenceStore& s = store();
  if (s.DeleteWouldDropDamage(key)) return;
  s.Delete(key);
  ++Changes();
}

void PlayerPrefs::DeleteAll() {
  store().DeleteAll();
  ++Changes();
}

void PlayerPrefs::Save() {
  if (PreferenceCommitsHeld()) return;  // saved with what the hold waits for
  store().Save();
}

void PlayerPrefs::Commit() {
  PreferenceStore* s = StoreInPlace(Engine::TryCurrent());
  if (!s || PreferenceCommitsHeld()) return;
  s->Commit();
  // Cleared only after the store's commit, so that tallies are not held back while it runs. The
  // check keeps ordinary frames from moving the serial, which a store may compare to see that it
  // has nothing to write.
  if (WholeCommitDue()) SetWholeCommitDue(false);
}

bool PlayerPrefs::TakeLostProgressNotice() { return store().TakeLostProgressNotice(); }

uint64_t PlayerPrefs::ChangeCount() {
  // The store in place, named by its engine and its address: a store of a
  // later engine may live where an earlier one did.
  static uint64_t lastEngine = 0;
  static const PreferenceStore* lastStore = nullptr;
  Engine* engine = Engine::TryCurrent();
  const PreferenceStore* s = StoreInPlace(engine);
  const uint64_t serial = engine ? engine->serial() : 0;
  // The last store starts as null, so the first call with a store in place moves the count.
  // Without an engine the serial is 0.
  if (s != lastStore || serial != lastEngine) {
    lastStore = s;
    lastEngine = serial;
    ++Changes();
  }
  return Changes();
}

void PlayerPrefs::ResetForTests() {
  EnginelessStore().DeleteAll();
  ++Changes();
  // The count is zeroed directly rather than through ReleasePreferenceCommits, which would mark a
  // whole commit as due.
  CommitHolds() = 0;
  SetWholeCommitDue(false);
}

}  // namespace engine
