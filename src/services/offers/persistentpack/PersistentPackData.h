#pragma once
// The persistent starter pack's data: the twelve pack lists of a variant's
// data file (two families, escalating and large, two cycles, three days),
// the choice of the list in force, the window's countdown texts and the
// price localization of the data text. Plain functions and records, no
// scene objects and no saved state.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "contracts/Analytics.h"
#include "engine/text/TimeSpan.h"

namespace offers::persistentpack {

// The twelve lists; each stands for the data-file list of the same words
// joined by underscores (EscalateCycle1Day1 is "Escalate_Cycle1_Day1").
enum class PersistentPackCycle {
  EscalateCycle1Day1 = 0,
  EscalateCycle1Day2 = 1,
  EscalateCycle1Day3 = 2,
  LargeCycle1Day1 = 3,
  LargeCycle1Day2 = 4,
  LargeCycle1Day3 = 5,
  EscalateCycle2Day1 = 6,
  EscalateCycle2Day2 = 7,
  EscalateCycle2Day3 = 8,
  LargeCycle2Day1 = 9,
  LargeCycle2Day2 = 10,
  LargeCycle2Day3 = 11,
};

// The A/B variant; it chooses the data file.
enum class PersistentStarterPackType { Var1 = 0, Var2 = 1, Var3 = 2 };

// The variant of the saved A/B value: "1" Var2, "2" Var3, anything else Var1.
PersistentStarterPackType VariantOfAbValue(std::string_view value);
// "PersistentStarterPack/PersistentStarterPackData-Var1" and its siblings.
std::string FileNameAccordingToVariant(PersistentStarterPackType type);
// The data-file key of a list ("Escalate_Cycle1_Day1").
std::string_view ListKey(PersistentPackCycle cycle);
// The list of a data-file key; none for another text.
std::optional<PersistentPackCycle> CycleOfListKey(std::string_view key);
// The twelve keys in the data file's order (the order prices are localized in).
const std::array<std::string_view, 12>& ListKeysInFileOrder();

// One pack. Every field is kept as the file's text.
struct PersistentPackCycleData {
  std::string id, type, skuName, coinRewarded, gemRewarded, offerCoinMultipier, offerGemMultipier, coinDisplay,
      gemDisplay, price, usdPrice, primaryTag, secondaryTag, popUpId, isEnabled, offerEndPopup, showTimer, priority,
      startDate, validDays, endDate, minLevel, maxCount, frequency, showPopUp, showCount, offerPercent,
      increaseCoinMultiplierAfter, increaseGemMultiplierAfter, offerCoinRewarded, offerGemRewarded;
};

// A decimal field as a number; 0 for a text that is not one.
int64_t Number(const std::string& field);
// A flag field: "true" in any letter case.
bool Flag(const std::string& field);

// The data file's record: the twelve lists, each indexed by PersistentPackCycle.
struct PersistentStarterPack {
  std::array<std::vector<PersistentPackCycleData>, 12> lists;
  const std::vector<PersistentPackCycleData>& List(PersistentPackCycle cycle) const {
    return lists[static_cast<size_t>(cycle)];
  }
};

// The record of a data text; none (with the reason) for an empty text or one
// that is not a JSON object. A missing list is empty; an entry that is not an
// object is skipped.
std::optional<PersistentStarterPack> ParsePersistentStarterPack(std::string_view text, std::string* why = nullptr);

// The ten products of the sale, in their fixed order.
const std::array<std::string_view, 10>& PersistentStarterPackSkus();
bool IsPersistentStarterPackSku(std::string_view sku);

// The day of a window that started `elapsed` ago: whole days below 1 give
// day 1, exactly 1 day 2, 2 or more day 3.
int WindowDay(engine::TimeSpan elapsed);
// The list in force: Var2 and Var3 always use the escalating cycle-1 lists;
// Var1 the family of the sku set, cycle 2 once more than one window started.
PersistentPackCycle ChooseCycle(PersistentStarterPackType type, contracts::StarterPackSkuSet skuSet, int cycleNumber,
                                engine::TimeSpan elapsed);

// The tiles' and the floating button's countdown: "1d:5h:3m".
std::string TileCountdownText(engine::TimeSpan remaining);
// The popup's countdown: the localized template with "[HH]" (also "[]HH",
// its right-to-left shaped form, in Arabic) the hours plus 24 for each whole day from 1 to 4, "[MM]" the
// minutes and "[SS]" the seconds, each of at least two digits ("71:47:05").
std::string PopupCountdownText(std::string templateText, engine::TimeSpan remaining, bool arabic);

// The data text with each entry's "price" replaced by the store's localized
// price of its product (when the store has one), for the lists a variant
// uses (all twelve for Var1, the first three for Var2 and Var3); none when
// the text does not parse or no price changed.
std::optional<std::string> LocalizePrices(std::string_view text, PersistentStarterPackType type,
                                          const std::function<std::string(const std::string& sku)>& localizedPrice);

}  // namespace offers::persistentpack
