#pragma once
// Filling a record that remote configuration serves to the game with this
// back end's address and a key and vector of its data folder, at each fetch.

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/backend/cvaccounts/FieldCipher.h"

namespace platform::backend::cvaccounts {

// In the entry `key` of the fetch's entries (a text holding
// {"runningStatus":...,"experimentData":{...}}): sets each member of
// `switches` true, `addressMember` to baseUrl without its trailing "/", and
// "secretKey" and "ivKey" to the secrets, keeping every other member and its
// place. The two secrets go last, after every other member: the game's log
// shows the first characters of a record it fetched. "runningStatus" is left
// as authored: true would make the game register an analytics experiment with
// no name, and the payload reaches the game either way. An entry that is not
// there, or not a JSON object, is left as it is.
void FillServedRecord(nlohmann::json& entries, const std::string& key, const std::vector<std::string>& switches,
                      const std::string& addressMember, const std::string& baseUrl, const CipherSecrets& secrets);

}  // namespace platform::backend::cvaccounts
