/*
 * Lookups over the wallet's record lists, plus the masking of the linked phone number. Each search
 * runs from the front and takes the first match, so the order of the entries decides between
 * duplicates.
 */
#include "services/partners/wallet/WalletRecords.h"

namespace Corvane::RidoVE::Modals::LiveOps {

std::string LiveOpsCoreInfo::GetRewardToken(std::string_view eventId) const {
  for (const RewardEventIdMapping& entry : rewardEventIds)
    if (entry.idInGame == eventId) return entry.idInRidoVE;
  return {};
}

bool LiveOpsCoreInfo::HasRewardToken(std::string_view eventId) const { return !GetRewardToken(eventId).empty(); }

std::string LiveOpsCoreInfo::ErrorKeyFor(std::string_view errorCode) const {
  // Every string begins with an empty one, so without this line a missing code would match the
  // first entry.
  if (errorCode.empty()) return {};
  for (const ErrorCodeMapping& entry : errorCodeData)
    if (std::string_view(entry.errorCode).starts_with(errorCode)) return entry.localization;
  return {};
}

}  // namespace Corvane::RidoVE::Modals::LiveOps

namespace Corvane::RidoVE::Modals {

std::string RidoveData::GetMaskedLinkedPhoneNum() const {
  if (linkedPhoneNum.size() <= 9) return {};
  std::string number = linkedPhoneNum.substr(3);
  // The length test above leaves at least seven characters: "+911234567" becomes "1234567", then
  // "123XXXX".
  if (number.size() >= 7) number.replace(3, 4, "XXXX");
  return linkedPhoneISDCode + " " + number;
}

}  // namespace Corvane::RidoVE::Modals

namespace Corvane::RidoVE::Modals::Progressions {

// The pointer leads into the vector, so it holds only until SetRewardData appends an entry.
const RewardInfo* ProgressionData::GetRewardInfo(int cityId, int levelNo) const {
  for (const RewardInfo& info : cityLevelRewardInfos)
    if (info.cityId == cityId && info.levelId == levelNo) return &info;
  return nullptr;
}

void ProgressionData::SetRewardData(int cityId, int levelNo, int rewardGiven, std::int64_t timeStamp,
                                    bool isClaimedFirstTime) {
  if (GetRewardInfo(cityId, levelNo)) return;
  cityLevelRewardInfos.push_back(
      {static_cast<std::uint8_t>(cityId), levelNo, rewardGiven, timeStamp, isClaimedFirstTime});
}

}  // namespace Corvane::RidoVE::Modals::Progressions
