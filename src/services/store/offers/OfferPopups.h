#pragma once
// The server offer popup and the HUD offer icon (the popup half of
// IAPMenuUIElements): when the cascade shows a new group, each offer whose
// popup is switched on prepares its popup element of "autoPopupData" on the
// next frame: the HUD icon with its sprite and tap, the HUD's offer tags for
// an id naming an offer, and the popup's content. A popup is prepared at
// most once per run, and one not marked "showOnLaunch" only once ever (the
// saved "isOfferShown_" + id). Main thread only.

#include <functional>
#include <string>
#include <vector>

#include "engine/json/JsonNode.h"
#include "services/store/offers/OfferRecords.h"

namespace store::offers {

struct PopupWorld {
  // The localized server-control document (its "autoPopupData").
  std::function<engine::JsonNode()> localizedDocument;
  std::function<bool()> tutorialPlaying;
  std::function<bool()> storeScreenShown;
  std::function<bool()> inLevel;
  std::function<bool()> notEnoughCurrencyPitch;
  // The HUD icon with the named sprite; a tap opens the popup (true) or the store.
  std::function<void(const std::string& sprite, bool openPopupOnTap)> showIcon;
  std::function<void()> showOfferTags;
  // Fills the popup view from the popup element; it stays closed.
  std::function<void(const engine::JsonNode& popup)> fillPopup;
  // Hides the popup view, the HUD icon and the offer tags.
  std::function<void()> hideAll;
  // The saved "isOfferShown_" + id; tests keep their own.
  std::function<bool(const std::string& id)> isOfferShown;
  std::function<void(const std::string& id)> markOfferShown;
};

class OfferPopups {
 public:
  explicit OfferPopups(PopupWorld world);

  // Queues the popup of each offer of the final list that asks for one;
  // RunPending prepares them (the frame after).
  void CheckPopupData(const std::vector<engine::JsonNode>& finalList);
  void RunPending();
  bool HasPending() const { return !pending_.empty(); }
  void ShowPopup(const engine::JsonNode& offer, const std::string& popUpID);
  void ResetPopupData();

  // A popup has been prepared in this run.
  bool OfferShownOnce = false;
  PopupDetails presentPopupDetails;

  // A flag of a popup element: "true"/"false" in any case, or a JSON flag;
  // empty or missing reads false.
  static bool Flag(const engine::JsonNode& element, std::string_view key);

 private:
  PopupWorld world_;
  struct Pending {
    engine::JsonNode offer;
    std::string popUpID;
  };
  std::vector<Pending> pending_;
};

// The saved "isOfferShown_" + id, read with the default "False".
bool isOfferShown(const std::string& id);
void MarkOfferShown(const std::string& id);

}  // namespace store::offers
