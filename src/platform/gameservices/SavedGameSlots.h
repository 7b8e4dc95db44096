#pragma once
// Where the local client keeps its saved games: the game-services account's
// slots in the back end's saved-games module over HTTP, or, without a back
// end address, the platform's local cache in the profile's data folder
// ("gameservices/savedgames/<name>"). The client (GameServices.h) holds every
// answer to a frame of its own and bounds its wait; a store only says what
// happened, at once (the folder) or when its reply is in (the back end).

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/gameservices/AccountStore.h"
#include "platform/gameservices/GameServices.h"

namespace platform {

struct SavedGameAnswer {
  SavedGameRequestStatus status = SavedGameRequestStatus::InternalError;
  SavedGameMetadata game;
  std::vector<uint8_t> bytes;
};

class SavedGameSlots {
 public:
  using Answer = std::function<void(SavedGameAnswer)>;
  virtual ~SavedGameSlots() = default;
  // Each name is valid (IsSlotName) by the time a store sees it.
  virtual void Open(const std::string& name, Answer answer) = 0;
  // The most recently saved copy wins: a commit older than the slot's copy
  // leaves it, and answers the copy kept.
  virtual void Commit(const std::string& name, const SavedGameMetadataUpdate& update, std::vector<uint8_t> bytes,
                      int64_t lastModifiedMillis, Answer answer) = 0;
  // The same from bytes the caller keeps, read before the call returns (the
  // back end encodes them straight into its request); a store that keeps
  // them takes a copy.
  virtual void CommitFrom(const std::string& name, const SavedGameMetadataUpdate& update,
                          std::span<const uint8_t> bytes, int64_t lastModifiedMillis, Answer answer) {
    Commit(name, update, std::vector<uint8_t>(bytes.begin(), bytes.end()), lastModifiedMillis, std::move(answer));
  }
  virtual void Read(const std::string& name, Answer answer) = 0;
  virtual void Delete(const std::string& name) = 0;
};

// `folder` holds one file per slot; empty keeps them in memory only.
std::unique_ptr<SavedGameSlots> FolderSlots(std::string folder);
// The back end at `root` ("http://host:port/"), signed in as `account` on
// first use with the account's credential from `store`; the token lives in
// memory only.
std::unique_ptr<SavedGameSlots> BackendSlots(std::string root, std::string account, AccountStore store);

}  // namespace platform
