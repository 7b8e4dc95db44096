/*
 * Turns the offers of a new group into at most one prepared popup. CheckPopupData queues the
 * offers, RunPending drains the queue through ShowPopup, and ShowPopup finds the popup element,
 * shows its icon, then passes a series of early returns before it fills the view. OfferShownOnce
 * is the state that ties these together: the first popup to get through sets it, and
 * ResetPopupData clears it so that another can be prepared.
 */
#include "services/store/offers/OfferPopups.h"

#include <cctype>
#include <utility>

#include "engine/core/Log.h"
#include "services/store/offers/OfferCascade.h"
#include "services/store/offers/OfferKeys.h"
#include "state/global/Global.h"

namespace store::offers {

namespace {

SavedKeyName ShownKey(const std::string& id) { return SavedKeyName("isOfferShown_" + id); }

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  // tolower is undefined for negative values other than EOF, and a plain char can be negative,
  // hence the casts.
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

bool NamesAnOffer(const std::string& id) {
  return id.find("Offer") != std::string::npos || id.find("offer") != std::string::npos;
}

}  // namespace

bool isOfferShown(const std::string& id) { return SameIgnoringCase(ShownKey(id).GetString("False"), "True"); }

void MarkOfferShown(const std::string& id) { ShownKey(id).SetString("True"); }

OfferPopups::OfferPopups(PopupWorld world) : world_(std::move(world)) {}

bool OfferPopups::Flag(const engine::JsonNode& element, std::string_view key) {
  const engine::JsonNode* value = element.Find(key);
  if (!value) return false;
  if (value->IsBool()) return value->AsBool();
  return SameIgnoringCase(value->Value(), "true");
}

void OfferPopups::CheckPopupData(const std::vector<engine::JsonNode>& finalList) {
  for (const engine::JsonNode& offer : finalList) {
    const std::string popUpId = TextOf(offer, "popUpId");
    if (popUpId == "-1" || popUpId.empty()) continue;
    if (Flag(offer, "showPopUp")) pending_.push_back({offer, popUpId});
  }
}

void OfferPopups::RunPending() {
  // The queue is emptied before any popup is shown, so a callback that queues more cannot disturb
  // the loop; those wait for the next call.
  std::vector<Pending> due = std::move(pending_);
  pending_.clear();
  for (const Pending& p : due) ShowPopup(p.offer, p.popUpID);
}

void OfferPopups::ShowPopup(const engine::JsonNode& offer, const std::string& popUpID) {
  const engine::JsonNode document = world_.localizedDocument ? world_.localizedDocument() : engine::JsonNode();
  const engine::JsonNode* popups = document.IsObject() ? document.Find("autoPopupData") : nullptr;
  const engine::JsonNode* node = nullptr;
  engine::JsonNode chosen;
  if (popups && popups->IsArray()) {
    for (const engine::JsonNode& element : popups->items()) {
      if (TextOf(element, "id") != popUpID) continue;
      // The loop goes on after a match: with a repeated id the last match is the one prepared,
      // while each match with showIcon set shows its icon. node points into this local copy, so it
      // is good only within this call.
      chosen = element;
      // A popup without a start of its own takes the offer's, so both windows begin together.
      if (TextOf(chosen, "startDate") == "-1") chosen.Set("startDate", engine::JsonNode(TextOf(offer, "startDate")));
      node = &chosen;
      if (!Flag(chosen, "showIcon")) continue;
      if (world_.showIcon) world_.showIcon(TextOf(chosen, "iconImage"), Flag(chosen, "showWhenIconClicked"));
      if (NamesAnOffer(TextOf(chosen, "id")) && world_.showOfferTags) world_.showOfferTags();
    }
  }
  if (!node) {
    engine::Log::Warning("Offers: the offer " + TextOf(offer, "id") + " names the popup \"" + popUpID +
                         "\", which the popup data does not hold; no popup is prepared");
    return;
  }
  // This comes after the icon, so during a tutorial the icon still shows, but the popup is neither
  // marked as shown nor counted for this run and can be prepared later.
  if (world_.tutorialPlaying && world_.tutorialPlaying()) return;
  if (Global::tempPurchasesDone != 0 && Global::noOfPurchasesDone() == 0)
    Global::set_noOfPurchasesDone(Global::tempPurchasesDone);
  if (OfferShownOnce) {
    Global::pitchID = "Auto Popup Pitch";
  } else if (world_.notEnoughCurrencyPitch && world_.notEnoughCurrencyPitch()) {
    Global::pitchID = "Not Enough Currency Pitch";
  } else {
    Global::pitchID = "Special Offer Cta";
  }
  const std::string id = TextOf(*node, "id");
  if (!Flag(*node, "showOnLaunch")) {
    if (world_.isOfferShown ? world_.isOfferShown(id) : isOfferShown(id)) return;
    if (world_.markOfferShown) {
      world_.markOfferShown(id);
    } else {
      MarkOfferShown(id);
    }
  }
  // The first popup through keeps the view and presentPopupDetails until ResetPopupData.
  if (OfferShownOnce) return;
  OfferShownOnce = true;
  presentPopupDetails = {id,
                         TextOf(*node, "startDate"),
                         TextOf(*node, "validDays"),
                         TextOf(*node, "decorationsName"),
                         TextOf(*node, "showOnLaunch"),
                         TextOf(*node, "showIcon"),
                         TextOf(*node, "showWhenIconClicked")};
  // The details are already stored by now, so in the store or a level only the filling of the view
  // is skipped.
  if ((world_.storeScreenShown && world_.storeScreenShown()) || (world_.inLevel && world_.inLevel())) return;
  if (world_.fillPopup) world_.fillPopup(*node);
}

void OfferPopups::ResetPopupData() {
  OfferShownOnce = false;
  if (world_.hideAll) world_.hideAll();
}

}  // namespace store::offers
