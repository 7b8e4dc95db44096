/*
 * Holds the run's key-to-text table as a list of pairs searched from the front, next to a list of
 * the keys whose text was replaced. WriteData feeds both lists, and GetUpdatedData matches them to
 * pick the entries to send.
 */
#include "services/social/referral/KeysHolder.h"

#include <algorithm>

namespace social::referral {
namespace {

std::shared_ptr<KeysHolder>& Instance() {
  static std::shared_ptr<KeysHolder> instance;
  return instance;
}

}  // namespace

std::shared_ptr<KeysHolder> KeysHolder::GetInstance() {
  if (!Instance()) Instance() = std::make_shared<KeysHolder>();
  return Instance();
}

// Drops only this reference; whoever still holds the old table keeps using it, while the next
// GetInstance makes a new one.
void KeysHolder::ResetForRun() { Instance().reset(); }

KeysHolder::Entries::iterator KeysHolder::Find(const std::string& key) {
  return std::find_if(dataDict_.begin(), dataDict_.end(), [&](const auto& entry) { return entry.first == key; });
}

bool KeysHolder::DataExists(const std::string& key) { return !key.empty() && Find(key) != dataDict_.end(); }

std::string KeysHolder::ReadData(const std::string& key) {
  if (!DataExists(key)) return {};
  return Find(key)->second;
}

void KeysHolder::WriteData(const std::string& key, const std::string& data) {
  const auto at = Find(key);
  if (at == dataDict_.end()) {
    dataDict_.emplace_back(key, data);
    return;
  }
  // The comparison needs the old text, so it comes before the assignment. A key replaced twice is
  // listed once.
  if (isInitialized_ && at->second != data &&
      std::find(updatedKeys_.begin(), updatedKeys_.end(), key) == updatedKeys_.end())
    updatedKeys_.push_back(key);
  at->second = data;
}

void KeysHolder::LoadData(Entries data) { dataDict_ = std::move(data); }

KeysHolder::Entries KeysHolder::GetUpdatedData() const {
  Entries changed;
  for (const auto& entry : dataDict_) {
    if (static_cast<int>(changed.size()) == MaxKeysPerUpdate) break;
    if (std::find(updatedKeys_.begin(), updatedKeys_.end(), entry.first) != updatedKeys_.end())
      changed.push_back(entry);
  }
  return changed;
}

}  // namespace social::referral
