#pragma once
// The small reads the fish-and-chips kitchen's touch down and its drag,
// release and dust bin share: the cod as a pan item, the digit in a carried
// name, the sauce stations by name, and the shared helpers both files use.
// Not part of the kitchen's interface.
//
// Main thread only.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "gameplay/appliances/makers/StreetMakers.h"
#include "gameplay/kitchen/fishandchips/FishAndChipsKitchenManager.h"
#include "gameplay/kitchen/shared/HeldCopy.h"
#include "gameplay/kitchen/shared/KitchenRecords.h"
#include "gameplay/kitchen/shared/LessonSteps.h"
#include "gameplay/kitchen/shared/PanItems.h"
#include "gameplay/kitchen/shared/StationBits.h"
#include "gameplay/kitchen/shared/TouchNames.h"

namespace fishandchipstouch {

using K = FishAndChipsKitchenManager;
using namespace streetkitchen::touchnames;

// The street's one pan item: the cod, fried in the cod fryers ("CodCooked",
// burnt "Cod_Burnt"); the auto-cooker would fry it on its second pan.
inline constexpr streetkitchen::PanItem kCod[] = {{"CodCooked", "Cod_Burnt", K::kCodEntry, K::kCodId, 1}};

// The drawing order of a cod or a sauce in the hand; a carried copy of a
// finished item draws at kHeldCopyOrder, the layers of a carried dish at
// kHeldDishLayerOrder.
enum : int { kHeldOrder = 14, kHeldCopyOrder = 18, kHeldDishLayerOrder = 19 };

inline bool IsPlatePlace(const std::string& name) { return Contains(name, "Plate") && !Contains(name, "PlateChunk"); }
inline bool IsCodName(const std::string& name) { return name == "CodCooked" || name == "Cod_Burnt"; }
inline bool IsDishName(const std::string& name) { return name == "Item" || name == "Item(Clone)"; }

// The first of the digits 0 to `highest` that `name` holds (a chips
// portion's slot, a sauce's level); `none` when it holds none of them.
inline int DigitIn(const std::string& name, int highest, int none = 0) {
  for (int d = 0; d <= highest; ++d)
    if (Contains(name, std::to_string(d))) return d;
  return none;
}
// The three chips portions' slots, the four sauce levels.
inline int ChipsSlotIn(const std::string& name) { return DigitIn(name, 2); }
inline int SauceLevelIn(const std::string& name) { return DigitIn(name, 3); }

// A sauce station: the stem of its objects' names (followed by the sauce's
// level), its ingredient entry and id.
struct Sauce {
  const char* stem;
  int entry;
  int id;
};
inline constexpr Sauce kSauces[] = {{"Ketchup_", K::kKetchupEntry, K::kKetchupId},
                                    {"Mustard_", K::kMustardEntry, K::kMustardId},
                                    {"MushyBeans_", K::kMushyBeansEntry, K::kMushyBeansId}};

// A sauce station's objects by level.
inline const std::vector<IngredientChunk>& SauceChunks(const K& k, const Sauce& sauce) {
  if (sauce.entry == K::kMustardEntry) return k.mustardChunk;
  if (sauce.entry == K::kMushyBeansEntry) return k.mushyBeansChunk;
  return k.ketchupChunk;
}
// A bottle station's shadow (one child per level); null for the mushy
// beans, whose spoon stands for it.
inline engine::GameObject* SauceShadow(const K& k, const Sauce& sauce) {
  if (sauce.entry == K::kKetchupEntry) return k.kechupChunkShadow.get();
  if (sauce.entry == K::kMustardEntry) return k.mustardChunkShadow.get();
  return nullptr;
}

// The sauce whose stem `name` holds; null for none.
inline const Sauce* SauceIn(const std::string& name) {
  for (const Sauce& sauce : kSauces)
    if (Contains(name, sauce.stem)) return &sauce;
  return nullptr;
}

// The station of a carried sauce shows it again at the level in its name:
// the bottle (object 0) and its shadow, or the mushy beans' spoon.
inline void ShowSauceStation(const K& k, const Sauce& sauce, const std::string& heldName) {
  if (sauce.entry == K::kMushyBeansEntry) {
    streetkitchen::Show(k.mushybeansOnBowlSpoon.get(), true);
    return;
  }
  const int level = SauceLevelIn(heldName);
  const std::vector<IngredientChunk>& chunks = SauceChunks(k, sauce);
  if (level < static_cast<int>(chunks.size())) SetSpriteOn(At(chunks[static_cast<size_t>(level)].obj, 0), true);
  streetkitchen::Show(ChildAt(SauceShadow(k, sauce), level), true);
}

// A chips portion's slot: its paper and the fryer's portion.
inline engine::GameObject* ChipsPaper(const K& k, int slot) { return At(k.handCutChipsTissue, slot); }
inline engine::GameObject* FryerPortion(int slot) {
  HandCutChipsFryer* fryer = HandCutChipsFryer::instance();
  return fryer != nullptr ? At(fryer->handCutChips, slot) : nullptr;
}

}  // namespace fishandchipstouch
