/*
 * Answers lookups over records already filled from JSON: a popup kind's name, the template listed
 * for a kind, and whether the partner programme shows at a placement. The placement question runs
 * from the feature's switch and level through a search of the records, each of which turns its
 * text into an enumeration value when first asked and remembers it. Both table searches go in list
 * order and stop at the first match, so the order of the entries matters.
 */
#include "services/campaigns/CampaignRecords.h"

#include <charconv>

namespace Corvane::Tarvello::KinoaClient {

std::string_view KinoaPopupName(KinoaPopup popup) {
  switch (popup) {
    case KinoaPopup::oneCtaTemplate:
      return "oneCtaTemplate";
    case KinoaPopup::milestoneProgressionTemplate:
      return "milestoneProgressionTemplate";
    case KinoaPopup::KinoaLoader:
      return "KinoaLoader";
    case KinoaPopup::purchaseFailPopup:
      return "purchaseFailPopup";
    case KinoaPopup::milestoneRewardPopup:
      return "milestoneRewardPopup";
    case KinoaPopup::twoCtaTemplate:
      return "twoCtaTemplate";
  }
  // Reached only by a number outside the enumeration, since each named kind returns above.
  return "?";
}

namespace Scriptables {

std::optional<std::string> KinoaPrefabSO::GetPrefabName(KinoaPopup popupType) const {
  for (const KinoaPrefabPrefabType& entry : kinoaPrefabTypes)
    if (entry.kinoaPopup == popupType) return entry.prefabObj;
  return std::nullopt;
}

}  // namespace Scriptables
}  // namespace Corvane::Tarvello::KinoaClient

namespace Corvane::Tarvello::Trophee {
namespace {

// The enumeration's own parse: a member's name in its exact case, or a
// number written as text. A number that is no member matches no placement.
std::optional<TropheePlacement> ParsePlacement(std::string_view text) {
  if (text == "CitySelectionScreen") return TropheePlacement::CitySelectionScreen;
  if (text == "LevelSelection") return TropheePlacement::LevelSelection;
  if (text == "ExteriorScreen") return TropheePlacement::ExteriorScreen;
  int number = -1;
  const char* end = text.data() + text.size();
  auto [at, error] = std::from_chars(text.data(), end, number);
  // Text with anything after the number is refused: "12x" parses as 12 but stops at the x, short
  // of the end.
  if (text.empty() || error != std::errc() || at != end) return std::nullopt;
  // The range is checked before the cast, so no value outside the enumeration gets out.
  if (number < 0 || number > static_cast<int>(TropheePlacement::ExteriorScreen)) return std::nullopt;
  return static_cast<TropheePlacement>(number);
}

}  // namespace

// Only a successful parse is remembered; once it is, a later change to the placement text has no
// effect.
std::optional<TropheePlacement> TropheePlacementData::Placement() const {
  if (trophee_) return trophee_;
  trophee_ = ParsePlacement(placement);
  return trophee_;
}

// A record whose text names no placement holds an empty optional, which equals no placement and is
// passed over.
const TropheePlacementData* TropheeFirebaseData::GetTropheePLacement(TropheePlacement placement) const {
  for (const TropheePlacementData& record : tropheePlacementData)
    if (record.Placement() == placement) return &record;
  return nullptr;
}

bool TropheeFirebaseData::IsTropheeActive(TropheePlacement placement, int playerLevel) const {
  if (!enableFeature || playerLevel < unlockAtXp) return false;
  const TropheePlacementData* record = GetTropheePLacement(placement);
  // Only the first record counts: when it is disabled, a later enabled one for the same placement
  // is not looked at.
  return record && record->enablePlacement;
}

}  // namespace Corvane::Tarvello::Trophee
