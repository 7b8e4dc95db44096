/*
 * Walks the offer groups from priority 0 upwards and keeps the last one whose offers are all open
 * to the player, so the highest open group wins. ValidateList tests a group and, as it goes,
 * writes start dates into the copied elements and adds counters to elementDataList_; a group that
 * fails triggers ExpiryScan, which marks ended counters. CheckCascadeData then compares the winner
 * with prevFinalList_ and calls the popups and the grid on a difference or after ForceRebuild.
 * Saved counters must be restored before the first check, or ValidateList creates new ones in
 * their place.
 */
#include "services/store/offers/OfferCascade.h"

#include <charconv>
#include <exception>
#include <utility>

#include "engine/core/Log.h"
#include "state/global/Global.h"

namespace store::offers {

namespace {

bool IsUnset(std::string_view text) { return text == "-1"; }

bool IsUnlimited(std::string_view days) { return days.empty() || IsUnset(days); }

engine::DateTime StartOf(const engine::JsonNode& element) { return Global::ConvertDate(TextOf(element, "startDate")); }

// A window that runs past the last representable date ends there.
engine::DateTime PlusDays(engine::DateTime start, int days) {
  try {
    return start.AddDays(days);
  } catch (const std::exception&) {
    return days < 0 ? engine::DateTime::MinValue : engine::DateTime::MaxValue;
  }
}

}  // namespace

std::string TextOf(const engine::JsonNode& element, std::string_view key) {
  const engine::JsonNode* value = element.Find(key);
  return value ? value->Value() : std::string();
}

// Once outer spaces are dropped the whole text must be one int: " 12 " gives 12 and "-1" gives -1,
// while "12d", "+5", "" and a number too large for int give nothing.
std::optional<int> IntOf(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

OfferCascade::OfferCascade(CascadeWorld world) : world_(std::move(world)) {}

engine::DateTime OfferCascade::Now() const { return world_.now ? world_.now() : engine::DateTime::Now(); }
int OfferCascade::Level() const { return world_.playerLevel ? world_.playerLevel() : 1; }

void OfferCascade::Save() {
  if (world_.saveCounters) world_.saveCounters(elementDataList_);
}

// The pointer goes into the list's vector, so a push_back or RestoreCounters can leave it
// dangling; look the counter up again after either.
IAPElementData* OfferCascade::FindCounter(const std::string& id) {
  for (IAPElementData& record : elementDataList_.list)
    if (record.id == id) return &record;
  return nullptr;
}

// An explicit endDate wins over validDays. MinValue stands for already ended, since callers
// compare the end with now. A start of 1 March with validDays "3" and no endDate ends on 4 March.
std::optional<engine::DateTime> OfferCascade::EndOf(const engine::JsonNode& element) {
  const std::string endDate = TextOf(element, "endDate");
  if (!endDate.empty() && !IsUnset(endDate)) return Global::ConvertDate(endDate);
  if (IsUnset(TextOf(element, "startDate"))) return engine::DateTime::MinValue;
  const std::string days = TextOf(element, "validDays");
  if (IsUnlimited(days)) return std::nullopt;
  const std::optional<int> n = IntOf(days);
  if (!n) {
    engine::Log::Warning("Offers: the offer " + TextOf(element, "id") + " has the window \"" + days +
                         "\", which is not a number of days; it is taken as ended");
    return engine::DateTime::MinValue;
  }
  return PlusDays(StartOf(element), *n);
}

int OfferCascade::GetNoOfPriorities(const engine::JsonNode& offerData) {
  // Negative and unreadable priorities never raise this, and as the cascade counts up from 0 such
  // offers land in no group.
  int highest = 0;
  for (const engine::JsonNode& element : offerData.items())
    if (const std::optional<int> p = IntOf(TextOf(element, "priority")); p && *p > highest) highest = *p;
  return highest;
}

std::vector<engine::JsonNode> OfferCascade::GetPriorityList(int priority, const engine::JsonNode& offerData) {
  std::vector<engine::JsonNode> group;
  for (const engine::JsonNode& element : offerData.items())
    if (IntOf(TextOf(element, "priority")) == priority) group.push_back(element);
  return group;
}

// The saved offer ID decides where the count comes from: a different ID starts over from val, the
// same ID returns the saved remainder. With val "3" and a saved remainder of 1 for this very
// offer, the result is 1.
int OfferCascade::setPlayerPrefValues(const std::string& offerID, const std::string& val) {
  const std::string current = world_.currentOfferID ? world_.currentOfferID() : std::string();
  if (current != offerID) {
    if (world_.set_currentOfferID) world_.set_currentOfferID(offerID);
    if (world_.set_totalOffersRemaining) world_.set_totalOffersRemaining(IntOf(val).value_or(0));
  }
  return world_.totalOffersRemaining ? world_.totalOffersRemaining() : IntOf(val).value_or(0);
}

// Does not stop at the first closed offer, because the others in the group may still need their
// counters. An empty group is not open, so a gap in the priority numbers cannot win the cascade.
bool OfferCascade::ValidateList(std::vector<engine::JsonNode>& group) {
  const engine::DateTime now = Now();
  const int level = Level();
  bool allCount = !group.empty();
  for (engine::JsonNode& e : group) {
    const std::string id = TextOf(e, "id");
    const std::string maxCount = TextOf(e, "maxCount");
    const std::optional<int> minLevel = IntOf(TextOf(e, "minLevel"));
    if (!minLevel)
      engine::Log::Warning("Offers: the offer " + id + " has no readable minLevel (\"" + TextOf(e, "minLevel") +
                           "\"); it is not shown");
    const bool levelReached = minLevel && level >= *minLevel;
    int remaining = IntOf(maxCount).value_or(0);

    if (IsUnset(TextOf(e, "startDate"))) {
      std::string start;
      if (const IAPElementData* record = FindCounter(id)) {
        start = record->startDate;
      } else {
        // Below minLevel no counter is made, so the start is now afresh on each check; the window
        // begins at the check that first finds the level reached.
        start = now.ToString();
        if (levelReached) {
          IAPElementData created{id, std::to_string(setPlayerPrefValues(id, maxCount)), start, false};
          // A starter pack first seen once the starter pack is over never shows.
          if (id.find("starterPack") != std::string::npos && world_.starterPackExpired && world_.starterPackExpired()) {
            created.maxCount = "0";
            remaining = 0;
          }
          elementDataList_.list.push_back(created);
          Save();
        }
      }
      // A new counter stores this same text, so later checks write an identical start and
      // CheckLists does not take the group for a changed one.
      e.Set("startDate", engine::JsonNode(start));
    }

    const engine::DateTime start = StartOf(e);
    const std::string days = TextOf(e, "validDays");
    int windowDays = kUnlimitedDays;
    if (!IsUnlimited(days)) windowDays = IntOf(days).value_or(0);

    // An unset limit ignores the counter, so purchases that lower the counter do not close the
    // offer.
    if (IsUnset(maxCount)) {
      remaining = kUnlimitedCount;
    } else if (const IAPElementData* record = FindCounter(id)) {
      remaining = record->maxCount.empty() ? 1 : IntOf(record->maxCount).value_or(0);
    } else if (levelReached) {
      IAPElementData created{id, std::to_string(setPlayerPrefValues(id, maxCount)), TextOf(e, "startDate"), false};
      const std::optional<engine::DateTime> end = EndOf(e);
      created.isExpired = end && *end <= now;
      elementDataList_.list.push_back(created);
      Save();
    }

    // Both ends of the window are inclusive. An unreadable validDays became 0 days above, which
    // leaves only the start instant itself.
    const bool counts = start <= now && now <= PlusDays(start, windowDays) && levelReached && remaining > 0;
    if (!counts && remaining < 1 && world_.hideOfferIcon) world_.hideOfferIcon();
    if (!counts) allCount = false;
  }
  return allCount;
}

bool OfferCascade::CheckLists(const std::vector<engine::JsonNode>& one, const std::vector<engine::JsonNode>& two) {
  if (one.size() != two.size()) return false;
  for (size_t i = 0; i < one.size(); ++i)
    if (one[i].Dump() != two[i].Dump()) return false;
  return true;
}

bool OfferCascade::MayShowOfferOver() const {
  return world_.offerPopupShownOnce && world_.offerPopupShownOnce() &&
         !(world_.offerOverPopupShown && world_.offerOverPopupShown());
}

void OfferCascade::ShowOfferOver(const engine::JsonNode& element) {
  const std::string key = TextOf(element, "offerEndPopup");
  const std::string message = world_.serverText ? world_.serverText(key) : key;
  if (world_.showOfferOverPopup) world_.showOfferOverPopup(message);
}

// Looks at the counters of the best group found so far, or at all of them while no group has been
// found. A counter with isExpired set is skipped, so an offer's end is not noticed again on later
// scans.
void OfferCascade::ExpiryScan(const std::vector<engine::JsonNode>& finalList, const engine::JsonNode& offerData) {
  const engine::DateTime now = Now();
  bool changed = false;
  for (IAPElementData& record : elementDataList_.list) {
    if (record.isExpired) continue;
    bool inFinal = finalList.empty();
    for (const engine::JsonNode& shown : finalList)
      if (TextOf(shown, "id") == record.id) inFinal = true;
    if (!inFinal) continue;
    for (const engine::JsonNode& element : offerData.items()) {
      if (TextOf(element, "id") != record.id) continue;
      const std::optional<engine::DateTime> end = EndOf(element);
      if (!end || *end > now) continue;
      record.isExpired = true;
      changed = true;
      // An offer with nothing left to buy ends without a popup. When several end in one scan, the
      // last one found is announced.
      if (IntOf(record.maxCount).value_or(0) > 0) isItemExpired_ = record.id;
    }
  }
  if (!isItemExpired_.empty()) {
    for (const engine::JsonNode& element : offerData.items()) {
      if (TextOf(element, "id") != isItemExpired_) continue;
      if (!IsUnset(TextOf(element, "offerEndPopup")) && MayShowOfferOver()) ShowOfferOver(element);
      break;
    }
    isItemExpired_.clear();
  }
  if (changed) Save();
}

// Works from the offer data alone, without counters, and passes over offers with any of the four
// values unset. The first ended offer in document order is shown and the scan stops.
void OfferCascade::CheckOfferCompletedPopup(const engine::JsonNode& offerData) {
  const engine::DateTime now = Now();
  for (const engine::JsonNode& element : offerData.items()) {
    if (IsUnset(TextOf(element, "validDays")) || IsUnset(TextOf(element, "maxCount")) ||
        IsUnset(TextOf(element, "offerEndPopup")) || IsUnset(TextOf(element, "startDate")))
      continue;
    const std::optional<engine::DateTime> end = EndOf(element);
    if (!end || *end > now || !MayShowOfferOver()) continue;
    ShowOfferOver(element);
    Save();
    return;
  }
}

void OfferCascade::CheckCascadeData(const engine::JsonNode& document) {
  // A postponed check leaves forceRebuild_ and prevFinalList_ untouched, so a requested rebuild is
  // still due at a later check.
  if (world_.checkOfferInNextSession && world_.checkOfferInNextSession()) return;
  const engine::JsonNode* offerData = document.IsObject() ? document.Find("offerData") : nullptr;
  if (!offerData || !offerData->IsArray()) return;

  const int max = GetNoOfPriorities(*offerData);
  std::vector<engine::JsonNode> finalList;
  for (int p = 0; p <= max; ++p) {
    std::vector<engine::JsonNode> group = GetPriorityList(p, *offerData);
    if (ValidateList(group)) {
      finalList = std::move(group);
    } else {
      ExpiryScan(finalList, *offerData);
    }
  }
  const int v = max + 1;
  CheckOfferCompletedPopup(*offerData);
  if (forceRebuild_ || !CheckLists(finalList, prevFinalList_)) {
    forceRebuild_ = false;
    // The reset comes before checkPopups, so it cannot undo what that call sets up for the new
    // group. A highest priority of 2 gives v = 3, and a saved 3 skips the reset.
    if ((world_.cascadePriority ? world_.cascadePriority() : 0) != v && world_.resetPopups) world_.resetPopups();
    if (world_.checkPopups) world_.checkPopups(finalList);
    if (world_.set_cascadePriority) world_.set_cascadePriority(v);
    if (world_.rebuildGrid) world_.rebuildGrid(finalList);
  }
  prevFinalList_ = std::move(finalList);
}

void OfferCascade::ForceRebuild() {
  prevFinalList_.clear();
  // Clearing the list is not enough by itself: an empty new group would compare equal to it, so
  // the flag carries the request.
  forceRebuild_ = true;
}

bool OfferCascade::CountPurchase(const std::string& id) {
  IAPElementData* record = FindCounter(id);
  if (!record) return false;
  // A counter of "3" becomes "2". Saving the remainder together with the offer ID keeps
  // setPlayerPrefValues in step with the counter.
  const int left = IntOf(record->maxCount).value_or(0) - 1;
  record->maxCount = std::to_string(left);
  if (world_.set_totalOffersRemaining) world_.set_totalOffersRemaining(left);
  if (world_.set_currentOfferID) world_.set_currentOfferID(id);
  Save();
  return true;
}

}  // namespace store::offers
