#include "program/SavedKeyTables.h"

#include "core/devtools/DevToolKeys.h"
#include "progression/carnival/CarnivalKeys.h"
#include "progression/quests/QuestKeys.h"
#include "progression/upgrades/autocooker_offers/AutoCookerOfferKeys.h"
#include "progression/upgrades/refills/SpecialItemKeys.h"

namespace program {

std::span<const SavedKeyTable* const> AllSavedKeyTables() {
  static constexpr const SavedKeyTable* kTables[] = {
      &carnival::kCarnivalKeys, &kQuestKeys, &kAutoCookerOfferKeys, &kSpecialItemKeys, &DevTools::kDevToolKeys,
  };
  return kTables;
}

}  // namespace program
