#pragma once
// One in-memory table of the player's data for the run, key to text, with
// the bookkeeping for sending changed keys to the back end in batches. It is
// both the reader and the writer of a BaseDataHandler (the gift service keeps
// its inbox in it under "Inbox").
//
// A key counts as changed only once the table's owner has marked it loaded
// (IsInitialized), and only when a text the table already holds is replaced
// by a different one. The table starts empty at every start; nothing is kept
// on the device.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/datahandler/DataInterfaces.h"

namespace social::referral {

class KeysHolder : public IDataReader, public IDataWriter {
 public:
  // The most changed entries GetUpdatedData hands out at a time.
  static constexpr int MaxKeysPerUpdate = 9;
  using Entries = std::vector<std::pair<std::string, std::string>>;

  // The shared table, made empty on the first call.
  static std::shared_ptr<KeysHolder> GetInstance();
  // A new run's table (tests, and the end of a run).
  static void ResetForRun();

  // False for an empty key or one the table does not hold.
  bool DataExists(const std::string& key) override;
  // The text under the key; empty when DataExists is false.
  std::string ReadData(const std::string& key) override;
  void WriteData(const std::string& key, const std::string& data) override;
  // Replaces the whole table; nothing counts as changed.
  void LoadData(Entries data);

  bool IsSynced() const { return updatedKeys_.empty(); }
  // The changed entries in table order, at most MaxKeysPerUpdate; the list
  // of changed keys is not emptied.
  Entries GetUpdatedData() const;
  bool IsInitialized() const { return isInitialized_; }
  void set_IsInitialized(bool value) { isInitialized_ = value; }

 private:
  Entries::iterator Find(const std::string& key);

  Entries dataDict_;
  std::vector<std::string> updatedKeys_;
  bool isInitialized_ = false;
};

}  // namespace social::referral
