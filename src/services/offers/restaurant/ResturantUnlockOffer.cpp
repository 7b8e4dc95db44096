/*
 * Sells the next locked street through two location products while keeping the old limited offer
 * switched off. A purchase enters through the callbacks set on the store controller, picks a
 * street, unlocks it through the city map or directly in Global, then runs the switch-off. The
 * static side keeps flags and saved keys and works without a scene object; the component adds the
 * popup, its texts and the remembered street for sale. Both sides share file-level state reached
 * through accessor functions: the live component, the view builder and the flags-loaded mark.
 */
#include "services/offers/restaurant/ResturantUnlockOffer.h"

#include <algorithm>
#include <string>
#include <utility>

#include "app/localisation/Localization.h"
#include "app/menusystem/MenuSystem.h"
#include "app/popups/PopUpManager.h"
#include "app/sound/SoundManager.h"
#include "contracts/Analytics.h"
#include "contracts/CityMapLive.h"
#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "contracts/Social.h"
#include "contracts/Store.h"
#include "contracts/events/SeasonalEvent.h"
#include "core/registry/DependencyResolver.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/text/DateTime.h"
#include "progression/citymap/CityMapTables.h"
#include "progression/citymap/CitySelectionState.h"
#include "services/offers/restaurant/RestaurantKeys.h"
#include "services/store/controller/InAppPurchaseScript.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"

namespace offers::restaurant {

namespace {

constexpr const char* kRestaurantReceiverName = "restaurant unlock";

// A function-local static is built on first use, so callers do not depend on the order in which
// files initialise their globals.
engine::Ref<ResturantUnlockOfferScript>& RestaurantLiveScript() {
  static engine::Ref<ResturantUnlockOfferScript> live;
  return live;
}

std::function<void(ResturantUnlockOfferScript&)>& RestaurantViewBuilder() {
  static std::function<void(ResturantUnlockOfferScript&)> build;
  return build;
}

// Tells a list that was never loaded from one whose flags are all false; the flag accessor loads
// from the keys while this is false.
bool& RestaurantFlagsLoaded() {
  static bool loaded = false;
  return loaded;
}

void RestaurantTapSound() {
  if (SoundManager* sound = SoundManager::instance()) sound->PlaySFX(SoundState::SFX_BUTTON_TAP, false);
}

// An empty reference is skipped, so callers can pass views that the scene never supplied.
void RestaurantSetShown(const engine::Ref<engine::GameObject>& go, bool shown) {
  if (engine::GameObject* g = go.get()) g->SetActive(shown);
}

void RestaurantSetText(const engine::Ref<engine::ui::Text>& label, const std::string& text) {
  if (engine::ui::Text* t = label.get()) t->set_text(text);
}

bool IsRestaurantLocationProduct(std::string_view sku) {
  return sku == kLocationPurchaseNonPayer || sku == kLocationPurchasePayer;
}

// The bound is the size of the saved unlock array, not the offer's 24 flags, so a street that
// passes here can index citiesUnlocked directly.
bool IsRestaurantStreet(int street) { return street >= 0 && street < static_cast<int>(Global::citiesUnlocked.size()); }

// An id outside the array reads as locked. Callers that need a real street must therefore test
// IsRestaurantStreet as well.
bool RestaurantStreetUnlocked(int street) {
  return IsRestaurantStreet(street) && Global::citiesUnlocked[static_cast<size_t>(street)];
}

// A CitySelectionState instance can exist while another screen is showing, so the menu's current
// state is what decides.
bool RestaurantMapIsCurrent() {
  MenuSystem* host = MenuSystem::instance();
  return host && host->currentStateID == StateID::CitySelectionState;
}

// The first unlock's challenge street when no city map is there to choose
// from its eligible list: the round robin starts again, and the server's
// challenge street wins when it is open and not completed.
void ChooseRestaurantChallengeStreetWithoutMap() {
  // Nothing changes unless this is the first challenge, no seasonal event runs or conflicts, and
  // no challenge street is set yet (-1).
  contracts::SeasonalEvent& seasonal = contracts::Get<contracts::SeasonalEvent>();
  const bool seasonalBusy = seasonal.isSeasonalEventRunning() || seasonal.isConflictsWithChallenge();
  if (!Global::ChallengeFirstTime() || seasonalBusy || Global::cityIDForEnableChallenge() != -1) return;
  Global::set_RoundRobinIndexForChallenge(0);
  const int e = Global::cityIDForEnableChallengeOnServer;
  // A street missing from the completed list counts as completed and is refused. With a server
  // street of 5, the challenge moves to 5 only if entry 5 exists, is false, and street 5 is open.
  // The caller opens the bought street before this runs, so that street can qualify too.
  if (e != -1 && !citymap::At(Global::isChallangeCompleted, e).value_or(true) && RestaurantStreetUnlocked(e)) {
    Global::set_cityIDForEnableChallenge(e);
    Global::preCityIDForEnableChallenge = e;
  }
}

// The street to sell now: the component's street while it is still locked,
// else the street for sale worked out afresh.
int RestaurantStreetForSale() {
  ResturantUnlockOfferScript* script = ResturantUnlockOfferScript::Instance();
  // Zero means "not worked out", so street 0 is never taken from the remembered value and goes
  // through the sequence search each time. A remembered -1 fails the range test and is searched
  // again as well.
  if (script && script->CityIDForSale != 0 && IsRestaurantStreet(script->CityIDForSale) &&
      !RestaurantStreetUnlocked(script->CityIDForSale))
    return script->CityIDForSale;
  const int street = ResturantUnlockOffer::UpcomingCityToBeUnlocked();
  // Remembering the result keeps the popup and the purchase that follows on the same street while
  // it stays locked. Without a component the search runs on every call.
  if (script) script->CityIDForSale = street;
  return street;
}

}  // namespace

// --- The remote record ---

ResturantUnlockFirebaseDataHandler::ResturantUnlockFirebaseDataHandler()
    : RemoteConfigRecordHandler(std::string(kPreferenceKey)) {}

void ResturantUnlockFirebaseDataHandler::Register() {
  ::DependencyResolver::Register<::ResturantUnlockFirebaseDataHandler, ResturantUnlockFirebaseDataHandler>();
}

std::shared_ptr<ResturantUnlockFirebaseDataHandler> ResturantUnlockFirebaseDataHandler::Resolve() {
  return std::dynamic_pointer_cast<ResturantUnlockFirebaseDataHandler>(
      ::DependencyResolver::Resolve<::ResturantUnlockFirebaseDataHandler>());
}

// --- The run's side ---

std::vector<bool>& ResturantUnlockOffer::isResturantOfferShownForCity() {
  static std::vector<bool> flags(kOfferStreetCount, false);
  // The list itself is already constructed at this point, so LoadFlags can call back into this
  // function and get it.
  if (!RestaurantFlagsLoaded()) LoadFlags();
  return flags;
}

void ResturantUnlockOffer::LoadFlags() {
  // Must be set before the list is fetched: the accessor calls LoadFlags while the mark is false,
  // and the two would otherwise call each other without end.
  RestaurantFlagsLoaded() = true;
  std::vector<bool>& flags = isResturantOfferShownForCity();
  flags.assign(kOfferStreetCount, false);
  for (int i = 0; i < kOfferStreetCount; ++i)
    flags[static_cast<size_t>(i)] = kRestaurantKeys.family("isResturantOfferShownForCity", i).GetFlag();
}

void ResturantUnlockOffer::SaveFlag(int street) {
  std::vector<bool>& flags = isResturantOfferShownForCity();
  // Checks the list's real size as well as the street count, because callers hold a mutable
  // reference and could have resized it.
  if (street < 0 || street >= kOfferStreetCount || street >= static_cast<int>(flags.size())) return;
  kRestaurantKeys.family("isResturantOfferShownForCity", street).SetFlag(flags[static_cast<size_t>(street)]);
}

int ResturantUnlockOffer::CityIDForResturantOffer() { return Global::GetSecureInt("CityIDForResturantOffer", -1); }

void ResturantUnlockOffer::set_CityIDForResturantOffer(int street) {
  // The value is stored shuffled, and its reader goes through Global::GetSecureInt. Writing the
  // plain street id to this key would break that pairing.
  kRestaurantKeys["CityIDForResturantOffer"].SetInt(Global::Shuffle(street));
}

bool ResturantUnlockOffer::OfferShown() { return kRestaurantKeys["OfferShownForUnlockCity"].GetFlag(); }
void ResturantUnlockOffer::set_OfferShown(bool shown) { kRestaurantKeys["OfferShownForUnlockCity"].SetFlag(shown); }

int ResturantUnlockOffer::UpcomingCityToBeUnlocked() {
  const int level = PlayerExperience::PL();
  // Starting at the end means "no street lies above the player's level"; the second loop is then
  // skipped and the result is -1.
  size_t from = kCityUnlockSequence.size();
  for (size_t i = 0; i < kCityUnlockSequence.size(); ++i) {
    // A street without an entry in the level table counts as level 0, so it cannot start the
    // search for a player at level 0 or higher.
    if (citymap::At(Global::unlockCityExperienceLevel, kCityUnlockSequence[i]).value_or(0) > level) {
      from = i;
      break;
    }
  }
  // Looks forward only, so a locked street earlier in the sequence is not offered. If the first
  // street above the player's level is 14 and it is already open, the next candidates are 3, then
  // 4, then 5.
  for (size_t i = from; i < kCityUnlockSequence.size(); ++i) {
    const int street = kCityUnlockSequence[i];
    // A street the saved arrays do not hold is not for sale.
    if (!IsRestaurantStreet(street)) continue;
    if (!RestaurantStreetUnlocked(street)) return street;
  }
  return -1;
}

void ResturantUnlockOffer::DisableResturantOffer() {
  engine::Log::Info(
      "[OldLTD-Restaurant] DisableResturantOffer: turning off icon and ResturantOffer_Popup, clearing LocationPurchase "
      "flag");
  PopUpManager::SetEnabledForUser(PopupItemList::LocationPurchase, false);
  // The same text serves as the default when reading the window keys below, so a key that was
  // never written compares as already cleared and causes no cloud save.
  const std::string zero = engine::DateTime::MinValue.ToString();
  // The cloud copy is refreshed only when switching off changed what it
  // holds: every start of the map switches the offer off again, and most
  // find it off already.
  bool changed = OfferShown() || kRestaurantKeys["ResturantOfferStartDate"].GetString(zero) != zero ||
                 kRestaurantKeys["ResturantOfferEndDate"].GetString(zero) != zero;
  set_OfferShown(false);
  kRestaurantKeys["ResturantOfferStartDate"].SetString(zero);
  kRestaurantKeys["ResturantOfferEndDate"].SetString(zero);
  // The component is optional here: the saved keys above and the street flag below are handled the
  // same way without it.
  if (ResturantUnlockOfferScript* script = ResturantUnlockOfferScript::Instance()) {
    script->resturantOfferRunning = false;
    if (script->resturantOfferIcon.get()) {
      RestaurantSetShown(script->resturantOfferIcon, false);
      engine::Log::Info("[OldLTD-Restaurant] DisableResturantOffer: resturantOfferIcon set inactive");
    }
    if (script->resturantOfferPopUp.get()) {
      RestaurantSetShown(script->resturantOfferPopUp, false);
      engine::Log::Info("[OldLTD-Restaurant] DisableResturantOffer: resturantOfferPopUp set inactive");
    }
  }
  // This is the street saved with the offer, which need not be the one just bought. With -1 saved
  // there is nothing to mark.
  const int street = CityIDForResturantOffer();
  if (street != -1) {
    std::vector<bool>& flags = isResturantOfferShownForCity();
    if (street >= 0 && street < static_cast<int>(flags.size())) {
      // Compared before the flag is set, so marking a street for the first time triggers a cloud
      // save and marking it again does not.
      changed = changed || !flags[static_cast<size_t>(street)];
      flags[static_cast<size_t>(street)] = true;
      SaveFlag(street);
    } else {
      engine::Log::Warning("[OldLTD-Restaurant] The saved offer street " + std::to_string(street) +
                           " is not a street; no flag changes");
    }
  }
  if (changed) contracts::Get<contracts::CloudSave>().SaveAllDataToCloud();
}

void ResturantUnlockOffer::CheckRestUnlockCondition() {
  engine::Log::Info(
      "[OldLTD-Restaurant] CheckRestUnlockCondition: feature disabled, not starting offer (no popup/icon)");
}

// Asks the sequence search directly and stores nothing in the component, so the question can be
// repeated without side effects.
bool ResturantUnlockOffer::PaysFor(const std::string& sku) {
  return IsRestaurantLocationProduct(sku) && UpcomingCityToBeUnlocked() != -1;
}

// Both refusals come before the first change to game state. After them the order matters: the
// street is opened first, then the map and experience are updated, the city details saved, and the
// offer's own state cleared last.
bool ResturantUnlockOffer::PurchaseSuccesfullUnlockCity(const std::string& sku) {
  if (!IsRestaurantLocationProduct(sku)) return false;
  const int street = RestaurantStreetForSale();
  // Also protects the direct write to citiesUnlocked further down, which has no range check of its
  // own.
  if (!IsRestaurantStreet(street)) {
    engine::Log::Error("[OldLTD-Restaurant] " + sku +
                       " was bought with no street for sale; nothing is unlocked and the purchase is not taken");
    return false;
  }
  contracts::Analytics& analytics = contracts::Get<contracts::Analytics>();
  // The purchase details are zeroed and named before the event is sent, so no cost or upgrade
  // level from an earlier item remains in these globals.
  Global::item_cost_coin = 0;
  analytics.CheckSunktypeforItemPurchase();
  Global::itemPurchaseType = Global::ItemPurchaseType::Location;
  Global::item_name = "location_IAP";
  Global::item_upgrade_level = 0;
  analytics.SendFirebaseEvent(CitySelectionState::kItemPurchaseFirebaseEvent);

  CitySelectionState* map = CitySelectionState::instance();
  if (map) {
    // With a map present, the unlock and the refresh are left to it; the other branch writes the
    // unlock state itself so that a purchase made elsewhere still opens the street.
    map->UnlockStreet(street);
  } else {
    contracts::Get<contracts::Social>().set_isCityUnlockedUsingCustomerSupport(false);
    Global::citiesUnlocked[static_cast<size_t>(street)] = true;
    Global::set_LatestUnlockedCityID(street);
    ChooseRestaurantChallengeStreetWithoutMap();
  }
  engine::Log::Error("Global.cityID " + std::to_string(Global::cityID));
  engine::Log::Error("UPCOMING CITY TO BE UNLOCKED " + std::to_string(street));
  if (map) map->RefreshAfterUnlock(street, true);

  PlayerExperience::IncreaseXPForSourceAndSync();

  // Paid for in the store, the street takes no coins or gems and sends no
  // spend report; it still names itself the last sink, which a kitchen
  // upgrade's timer end reports.
  Global::sinkType = "Location Unlock";
  Global::currencySunkNameForSwrve = "location_unlock." + analytics.GetCityNameBasedOnID(street);

  if (map) map->SetCurrentCityMapScreen(true, false);
  // Saved after the unlock in either branch, so the new street is part of the state being saved.
  Global::SaveCityDetails();
  engine::Log::Error("CALLED CITY TO BE UNLOCKED " + std::string(Global::allLevelComplete ? "True" : "False"));
  engine::Log::Error("CALLED CITY TO BE UNLOCKED ");

  // The street's stat screen and the map's re-entry belong to the map on
  // screen; bought from another screen, the map shows the street when the
  // player comes back to it.
  if (map && RestaurantMapIsCurrent()) {
    map->SetIsPlayButtonClicked(true);
    map->SetStatScreen(street);
    contracts::Get<contracts::CityMapLive>().GetCityIDForEnableChallenge();
    map->OnEnter();
  }
  if (ResturantUnlockOfferScript* script = ResturantUnlockOfferScript::Instance()) {
    script->ClosePOPup();
    // Back to "not worked out", so the next request searches the sequence again instead of
    // starting from the street just sold.
    script->CityIDForSale = 0;
  }
  DisableResturantOffer();
  return true;
}

// Does nothing when the store controller does not exist yet, so the controller has to be created
// before this call for location purchases to reach the offer.
void ResturantUnlockOffer::JoinThePurchaseChain() {
  store::InAppPurchaseScript* controller = store::InAppPurchaseScript::Instance();
  if (!controller) return;
  controller->locationPurchase.name = kRestaurantReceiverName;
  controller->locationPurchase.claimedLog = "Restaurant unlock purchase is completed successfully";
  controller->locationPurchase.claim = &ResturantUnlockOffer::PurchaseSuccesfullUnlockCity;
  controller->locationPurchase.pays = &ResturantUnlockOffer::PaysFor;
}

// Clears only what is held in memory. The saved keys stay, and the next access to the flags reads
// them again.
void ResturantUnlockOffer::ResetForTests() {
  RestaurantFlagsLoaded() = false;
  RestaurantLiveScript() = {};
  RestaurantViewBuilder() = nullptr;
}

// --- The component ---

ResturantUnlockOfferScript* ResturantUnlockOfferScript::Instance() {
  ResturantUnlockOfferScript* live = RestaurantLiveScript().get();
  // The reference alone is not enough: a component that is no longer alive is reported as null, so
  // callers need a single check.
  return engine::IsAlive(live) ? live : nullptr;
}

void ResturantUnlockOfferScript::SetViewBuilder(std::function<void(ResturantUnlockOfferScript&)> build) {
  RestaurantViewBuilder() = std::move(build);
}

// The first live component wins. A second one destroys its own game object and returns before
// touching the shared reference or the flags.
void ResturantUnlockOfferScript::Awake() {
  if (ResturantUnlockOfferScript* live = Instance(); live && live != this) {
    engine::Destroy(gameObject());
    return;
  }
  RestaurantLiveScript() = engine::Ref<ResturantUnlockOfferScript>(this);
  ResturantUnlockOffer::LoadFlags();
}

void ResturantUnlockOfferScript::Start() {
  // Keeps a duplicate that Awake rejected from running the start routine, should its Start still
  // be called.
  if (Instance() == this) StartUp();
}

void ResturantUnlockOfferScript::OnDestroy() {
  // Only the registered component clears the reference; a duplicate being destroyed must leave the
  // first one in place.
  if (RestaurantLiveScript().get() == this) RestaurantLiveScript() = {};
}

void ResturantUnlockOfferScript::OnApplicationQuit() { RestaurantLiveScript() = {}; }

void ResturantUnlockOfferScript::StartUp() {
  engine::Log::Info("[OldLTD-Restaurant] Start: disabling offer and hiding Canvas_ResturantOffer");
  ResturantUnlockOffer::DisableResturantOffer();
  // Deactivates the object that carries this component, after the icon and popup have been hidden
  // one by one.
  gameObject()->SetActive(false);
  engine::Log::Info("[OldLTD-Restaurant] Start: canvas disabled; ResturantOffer_Popup and icon should not show");
  ResturantUnlockOffer::CheckRestUnlockCondition();
}

bool ResturantUnlockOfferScript::EnsureViews() {
  // Runs the builder whenever the popup reference is empty, not strictly once. The builder may
  // leave it empty, which is why the result is tested again afterwards.
  if (!resturantOfferPopUp.get() && RestaurantViewBuilder()) RestaurantViewBuilder()(*this);
  return resturantOfferPopUp.get() != nullptr;
}

void ResturantUnlockOfferScript::ShowPopUp() {
  engine::Log::Info("ShowPopUp Called");
  RestaurantTapSound();
  if (!EnsureViews()) {
    engine::Log::Warning("[OldLTD-Restaurant] The scene has no restaurant offer popup to show");
    return;
  }
  // The views are filled before the popup becomes visible, so the player does not see the texts of
  // an earlier street.
  SetUIElements();
  RestaurantSetShown(resturantOfferPopUp, true);
  // The saved mark limits the event to one send until DisableResturantOffer clears it.
  if (!ResturantUnlockOffer::OfferShown()) {
    ResturantUnlockOffer::set_OfferShown(true);
    contracts::Get<contracts::Analytics>().SendAnalyticsEvent(
        contracts::AnalyticsEventName::restaurant_unlock_offer_shown);
  }
}

// The tap sound plays on every call, including the one made after a purchase and calls made while
// the popup is already hidden.
void ResturantUnlockOfferScript::ClosePOPup() {
  RestaurantTapSound();
  RestaurantSetShown(resturantOfferPopUp, false);
}

bool ResturantUnlockOfferScript::IsPopUpShown() const {
  const engine::GameObject* popup = resturantOfferPopUp.get();
  return popup && popup->activeInHierarchy();
}

void ResturantUnlockOfferScript::SetUIElements() {
  const int street = RestaurantStreetForSale();
  // The position in the list is the street id, so for street 6 only the picture at index 6 is
  // shown. With -1 no index matches and all pictures are hidden.
  for (size_t i = 0; i < cityImagesForPopUp.size(); ++i)
    RestaurantSetShown(cityImagesForPopUp[i], static_cast<int>(i) == street);
  for (size_t i = 0; i < cityImagesForIcon.size(); ++i)
    RestaurantSetShown(cityImagesForIcon[i], static_cast<int>(i) == street);
  // With no street for sale the lookup finds nothing: the name becomes empty and both currency
  // prices read 0.
  const std::string_view nameKey = citymap::At(citymap::kCityNames, street).value_or("");
  RestaurantSetText(cityNameText, nameKey.empty() ? std::string() : Localization::Get(nameKey));
  const bool nonPayer = contracts::Get<contracts::Store>().typeOfPayer() == contracts::TypeOfPayer::NonPayer;
  const std::string& price = nonPayer ? CitySelectionState::IAP_NonPayer : CitySelectionState::IAP_Payer;
  // Falls back to a fixed text while the price is empty or the literal word "null"; a non-payer
  // then sees "3$" and any other payer type "5$".
  RestaurantSetText(costText, !price.empty() && price != "null" ? price : std::string(nonPayer ? "3$" : "5$"));
  RestaurantSetText(cityUnlockCoins, std::to_string(citymap::At(Global::unlockCityCoinsRequired, street).value_or(0)));
  RestaurantSetText(cityUnlockGems, std::to_string(citymap::At(Global::unlockCityGemsRequired, street).value_or(0)));
}

void ResturantUnlockOfferScript::OnTapBuy() {
  store::InAppPurchaseScript* controller = store::InAppPurchaseScript::Instance();
  if (!controller) return;
  // Uses the same payer test as SetUIElements, so the product requested matches the price shown as
  // long as the payer type has not changed in between.
  const bool nonPayer = contracts::Get<contracts::Store>().typeOfPayer() == contracts::TypeOfPayer::NonPayer;
  controller->PurchaseItem(std::string(nonPayer ? kLocationPurchaseNonPayer : kLocationPurchasePayer));
}

}  // namespace offers::restaurant
