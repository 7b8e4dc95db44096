/*
 * Keeps the first-login reward's record as JSON under one saved key. Writes go through
 * SetProgressionData, which also asks for a cloud save, while reads settle what an absent or
 * damaged text means.
 */
#include "services/accounts/cvlogin/game/CVProgressionManager.h"

#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "engine/core/Log.h"
#include "engine/json/JsonRecord.h"
#include "services/accounts/cvlogin/game/CVProgressionKeys.h"

namespace Corvane::Games::CvLogin {

using Record = LoginFlow::Modals::CVProgressionData;

namespace {

const SavedKey& ProgressKey() { return accounts::cvlogin::game::kCVProgressionKeys["CVLoginProgress"]; }

}  // namespace

std::optional<Record> CVProgressionManager::ReadRecord(std::string_view text) { return engine::FromJson<Record>(text); }

Record CVProgressionManager::GetProgressionData() {
  const std::string text = ProgressKey().GetString();
  // No saved text means not earned (false, false). A text that fails to parse gives (true, true)
  // below, so damage cannot make a claimed reward claimable again.
  if (text.empty()) return {};
  if (std::optional<Record> data = ReadRecord(text)) return *data;
  engine::Log::Error("CVProgressionManager: the saved login-reward record does not read; it counts as claimed");
  Record claimed;
  claimed.canClaimReward = true;
  claimed.isRewardClaimed = true;
  return claimed;
}

void CVProgressionManager::SetProgressionData(const Record& data) {
  // Stored first, because the cloud copy's record is read back from this key.
  ProgressKey().SetString(engine::ToJson(data));
  contracts::Get<contracts::CloudSave>().SaveAllDataToCloud();
}

// Asks for no cloud save, unlike ResetGameData, which writes a fresh record and does.
void CVProgressionManager::DeletePlayerPrefsData() {
  if (ProgressKey().Has()) ProgressKey().Delete();
}

void CVProgressionManager::ResetGameData() { SetProgressionData(Record{}); }

// Not a plain rewrite: an unreadable text is replaced by the claimed record, and an absent one by
// a fresh record.
void CVProgressionManager::SaveAllProgressionData() { SetProgressionData(GetProgressionData()); }

}  // namespace Corvane::Games::CvLogin
