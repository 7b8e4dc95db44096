/*
 * Runs the store's offers: it feeds the server-control document to the cascade at intervals on
 * menu screens, builds the tiles in the special-offer grid, and starts and pays the purchases of
 * what they sell. The cascade and the popups reach the game through the callbacks bound here. Two
 * sets of tiles share the one grid, the cascade's (offerStackElements) and the screen's own
 * (screenTiles), and the cascade's push the others out. A purchase starts in StartPurchase, waits
 * in skuToBuy while the store is not ready, and is paid through ClaimPurchase and PayTile. The
 * saved counters have to be read before a check or a claim, which ReadCountersOnce sees to.
 */
#include "services/store/offers/ServerOffers.h"

#include <memory>
#include <utility>

#include "app/localisation/Localization.h"
#include "app/mainmenu/MainMenuState.h"
#include "app/menusystem/MenuSystem.h"
#include "app/sound/SoundManager.h"
#include "contracts/Analytics.h"
#include "contracts/Contract.h"
#include "contracts/Offers.h"
#include "contracts/ScreenHost.h"
#include "contracts/Session.h"
#include "contracts/Store.h"
#include "contracts/Tutorial.h"
#include "contracts/events/PartyBus.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/json/JsonRecord.h"
#include "engine/render/Sprite.h"
#include "services/liveops/sheets/PartyBusSheets.h"
#include "services/liveops/sheets/ServerDataConfigHandler.h"
#include "services/store/catalogue/IAPDependency.h"
#include "services/store/controller/InAppPurchaseScript.h"
#include "services/store/controller/InAppPurchaseSuccessKeys.h"
#include "services/store/controller/PackIdentifiers.h"
#include "services/store/offers/OfferKeys.h"
#include "services/store/offers/OfferStack.h"
#include "services/store/offers/OfferTiles.h"
#include "services/store/purchasing/Purchaser.h"
#include "services/store/serverfiles/ServerStoreFiles.h"
#include "services/store/slots/StoreLists.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"

namespace store::offers {

namespace {

using contracts::AnalyticsEventName;

// Empty text gives an empty node without a warning, since the files may simply not be there yet.
// Text that fails to parse gives a fresh empty node, so nothing half-read gets through. `what`
// names the document in the log and nothing else.
engine::JsonNode ParsedOrEmpty(const std::string& text, const char* what) {
  engine::JsonNode node;
  if (text.empty()) return node;
  std::string error;
  if (!engine::JsonNode::TryParse(text, node, &error)) {
    engine::Log::Warning(std::string("Offers: the ") + what + " does not read as JSON (" + error +
                         "); no offers are checked");
    return {};
  }
  return node;
}

void PlayTap() {
  if (SoundManager* sound = SoundManager::instance()) sound->PlaySFX(SoundState::SFX_BUTTON_TAP, false);
}

int StateNow() { return contracts::Get<contracts::ScreenHost>().currentStateID(); }

// One offer of the server-control document as the tiles keep it.
OfferStackElement ElementOf(const engine::JsonNode& offer) {
  // The record starts as an empty JSON object reads, and the listed fields are then overwritten
  // with the offer's texts. The keys have to match the document letter by letter,
  // "offerCoinMultipier" included; a respelled key would no longer find its value.
  OfferStackElement d = engine::FromJsonOrDefault<OfferStackElement>("{}");
  for (const auto& [key, field] : std::initializer_list<std::pair<const char*, std::string OfferStackElement::*>>{
           {"id", &OfferStackElement::id},
           {"type", &OfferStackElement::type},
           {"startDate", &OfferStackElement::startDate},
           {"validDays", &OfferStackElement::validDays},
           {"endDate", &OfferStackElement::endDate},
           {"maxCount", &OfferStackElement::maxCount},
           {"skuName", &OfferStackElement::skuName},
           {"coinRewarded", &OfferStackElement::coinRewarded},
           {"gemRewarded", &OfferStackElement::gemRewarded},
           {"showCount", &OfferStackElement::showCount},
           {"showTimer", &OfferStackElement::showTimer},
           {"popUpId", &OfferStackElement::popUpId},
           {"offerPercent", &OfferStackElement::offerPercent},
           {"offerCoinMultipier", &OfferStackElement::offerCoinMultipier},
           {"offerGemMultipier", &OfferStackElement::offerGemMultipier},
           {"offerCoinRewarded", &OfferStackElement::offerCoinRewarded},
           {"offerGemRewarded", &OfferStackElement::offerGemRewarded},
           {"price", &OfferStackElement::price}})
    d.*field = TextOf(offer, key);
  return d;
}

// The callbacks capture nothing and look up the service, the popup host and the globals at call
// time, so they keep working when a scene change replaces the host. The popup and grid hooks are
// left unset here; the ServerOffers constructor adds them.
CascadeWorld RunCascadeWorld() {
  CascadeWorld w;
  w.now = [] { return contracts::Get<contracts::Session>().CurrentTimeFromServerViaTimestamp(); };
  w.playerLevel = [] { return PlayerExperience::PL(); };
  w.starterPackExpired = [] { return liveops::sheets::ServerDataConfigHandler::IsStarterPackExpired(); };
  w.checkOfferInNextSession = [] {
    ServerOffers* offers = ServerOffers::Instance();
    return offers && offers->filesChangedThisRun && offers->filesChangedThisRun();
  };
  w.offerPopupShownOnce = [] { return kOfferKeys["IsChineseEventOfferShownOnce"].GetFlag(); };
  w.offerOverPopupShown = [] { return kOfferKeys["ChineseOfferEventOverPopupShown"].GetFlag(); };
  w.serverText = [](const std::string& key) {
    // The localized document's own texts; the key itself while it has none.
    return key;
  };
  // The flag is set at the end and only with a host present, so a message that had nowhere to
  // appear is not recorded as shown. EnsureEndedPopup has to come first, because the message text
  // and the popup are null until built.
  w.showOfferOverPopup = [](const std::string& message) {
    OfferPopupHost* host = OfferPopupHost::instance();
    if (!host) return;
    host->EnsureEndedPopup();
    if (host->endedMessage) host->endedMessage->set_text(message);
    PlayTap();
    if (host->endedPopup) host->endedPopup->SetActive(true);
    kOfferKeys["ChineseOfferEventOverPopupShown"].SetFlag(true);
  };
  // An icon that is already hidden ends the call early, and the tags are then left as they are.
  w.hideOfferIcon = [] {
    OfferPopupHost* host = OfferPopupHost::instance();
    if (!host || !host->icon || !host->icon->activeSelf()) return;
    host->icon->SetActive(false);
    if (host->coinTag) host->coinTag->SetActive(false);
    if (host->gemTag) host->gemTag->SetActive(false);
  };
  // Written under the same key and in the same JSON form that LoadCounters reads back; the two
  // have to change together.
  w.saveCounters = [](const IAPElementList& counters) { kOfferKeys["OFFER_DATA"].SetString(engine::ToJson(counters)); };
  w.cascadePriority = [] { return kOfferKeys["CascadePriorityVal"].GetInt(0); };
  w.set_cascadePriority = [](int v) { kOfferKeys["CascadePriorityVal"].SetInt(v); };
  w.currentOfferID = [] { return Global::CurrentOfferID(); };
  w.set_currentOfferID = [](const std::string& id) { Global::set_CurrentOfferID(id); };
  w.totalOffersRemaining = [] { return Global::TotalOffersRemaining(); };
  w.set_totalOffersRemaining = [](int v) { Global::set_TotalOffersRemaining(v); };
  return w;
}

PopupWorld RunPopupWorld() {
  PopupWorld w;
  // Parsed anew on each call, unlike the main document, which RefreshDocument keeps between
  // checks.
  w.localizedDocument = [] {
    ServerOffers* offers = ServerOffers::Instance();
    return ParsedOrEmpty(offers && offers->localizedText ? offers->localizedText() : std::string(),
                         "localized server-control document");
  };
  w.tutorialPlaying = [] { return contracts::Get<contracts::Tutorial>().onBoardingPlaying(); };
  w.storeScreenShown = [] { return StateNow() == static_cast<int>(StateID::StoreMenuState); };
  w.inLevel = [] { return StateNow() == static_cast<int>(StateID::InGameState); };
  w.notEnoughCurrencyPitch = [] {
    MainMenuState* menu = MainMenuState::instance();
    return menu && menu->isNotEnoughCurrencyPitch;
  };
  w.showIcon = [](const std::string& sprite, bool openPopup) {
    OfferPopupHost* host = OfferPopupHost::instance();
    if (!host) return;
    host->EnsureIcon();
    // EnsureIcon may leave the icon unset, so it is tested again after the call.
    if (!host->icon) return;
    // The offer's own picture when the game has it (the server-control
    // bundle's sprites come with its files); else the HUD's offer icon, never
    // a blank square.
    if (host->iconImage) {
      engine::SpritePtr own = sprite.empty() ? nullptr : engine::Sprites::Find(sprite);
      host->iconImage->set_sprite(own ? own : engine::Sprites::Get("OfferIcon"));
    }
    // Each call replaces the tap handler, so the latest offer decides whether a tap opens the
    // popup or the store. The service is looked up at the tap and not captured.
    host->onIconTap = [openPopup] {
      if (ServerOffers* offers = ServerOffers::Instance()) offers->OnIconTapped(openPopup);
    };
    // This also hides the icon: called in a state other than city selection, it switches the icon
    // off, though its picture and tap handler are already set.
    host->icon->SetActive(StateNow() == static_cast<int>(StateID::CitySelectionState));
  };
  w.showOfferTags = [] {
    OfferPopupHost* host = OfferPopupHost::instance();
    if (!host) return;
    if (host->coinTag) host->coinTag->SetActive(true);
    if (host->gemTag) host->gemTag->SetActive(true);
  };
  // Fills the texts and leaves the popup's visibility alone; OnIconTapped is what opens it. The
  // popup is built first, since its text fields are null before that.
  w.fillPopup = [](const engine::JsonNode& popup) {
    OfferPopupHost* host = OfferPopupHost::instance();
    if (!host) return;
    host->EnsurePopup();
    if (host->popupTitle) host->popupTitle->set_text(TextOf(popup, "Title"));
    if (host->popupText) host->popupText->set_text(TextOf(popup, "SubTitle"));
  };
  // Covers the offer popup, the icon and the tags; the offer-over popup is not touched.
  w.hideAll = [] {
    OfferPopupHost* host = OfferPopupHost::instance();
    if (!host) return;
    if (host->popup) host->popup->SetActive(false);
    for (engine::GameObject* go : {host->icon.get(), host->coinTag.get(), host->gemTag.get()})
      if (go) go->SetActive(false);
  };
  return w;
}

}  // namespace

// The cascade is first built with a world that lacks the hooks and then replaced by one whose
// hooks capture `this`. The object therefore has to stay at its address, which InstallForRun
// ensures by creating it in a shared pointer. The data sources are assigned as replaceable
// functions, and the methods call them instead of reaching for the files or the sheets directly.
ServerOffers::ServerOffers(engine::Engine& engine)
    : cascade(RunCascadeWorld()), popups(RunPopupWorld()), engine_(engine) {
  documentText = [] { return serverfiles::serverControlJSONData(); };
  localizedText = [] { return serverfiles::serverControlLocalizedJSON(); };
  filesChangedThisRun = [] { return serverfiles::checkOfferInNextSession(); };
  specialOfferGrid = [] { return slots::gridSpecialOfferPack(); };
  // The sheet's tiles need all three at once: the old starter pack variant, an offer available in
  // the session and a connection. If one is missing, SetOfferUI leaves the grid without sheet
  // tiles.
  sheetOffersOn = [] {
    return contracts::Get<contracts::Analytics>().starterPackType() ==
               contracts::StarterPackType::var_old_starter_pack &&
           contracts::Get<contracts::Session>().IsOfferAvailable() && MenuSystem::CheckInternetConnection();
  };
  sheetRows = [](contracts::TypeOfPayer payer) {
    // The registered party bus may be another implementation; then there are no sheet rows, and
    // the sheet grid stays empty.
    auto* sheets = dynamic_cast<liveops::sheets::PartyBusSheets*>(&contracts::Get<contracts::PartyBus>());
    if (!sheets) return std::vector<liveops::sheets::OfferData>{};
    const liveops::sheets::ServerDataConfigHandler& handler = sheets->serverDataConfigHandler();
    return payer == contracts::TypeOfPayer::NonPayer ? handler.nonPayerData : handler.payerData;
  };
  CascadeWorld world = RunCascadeWorld();
  // The cascade calls back through these three: it resets the popups, hands them the offers to
  // check, and has the grid rebuilt from its final list.
  world.resetPopups = [this] { popups.ResetPopupData(); };
  world.checkPopups = [this](const std::vector<engine::JsonNode>& list) { popups.CheckPopupData(list); };
  world.rebuildGrid = [this](const std::vector<engine::JsonNode>& list) { InstantiateCascadeList(list); };
  cascade = OfferCascade(std::move(world));
}

ServerOffers* ServerOffers::Instance() {
  engine::Engine* engine = engine::Engine::TryCurrent();
  return engine ? engine->FindService<ServerOffers>() : nullptr;
}

// With nothing saved the cascade keeps the counters it has. This does not set countersRead_;
// ReadCountersOnce does that for its callers.
void ServerOffers::LoadCounters() {
  const std::string text = kOfferKeys["OFFER_DATA"].GetString();
  if (text.empty()) return;
  if (std::optional<IAPElementList> saved = engine::FromJson<IAPElementList>(text)) {
    cascade.RestoreCounters(std::move(*saved));
  } else {
    // Kept as it is: the next change writes the counters anew.
    engine::Log::Error("Offers: the saved offer counters do not read; the offers start without counters");
  }
}

void ServerOffers::ReadCountersOnce() {
  if (countersRead_) return;
  // Set before the load, so a save that does not read is tried and logged once here and not again
  // on each frame's Update.
  countersRead_ = true;
  LoadCounters();
}

// Marks the counters as read, so a later ReadCountersOnce does not load over them. The text is
// saved before the list is moved into the cascade; after the move there would be nothing
// dependable left to write.
void ServerOffers::ReplaceCounters(IAPElementList counters) {
  countersRead_ = true;
  kOfferKeys["OFFER_DATA"].SetString(engine::ToJson(counters));
  cascade.RestoreCounters(std::move(counters));
  // The grid is worked out again on the restored counters.
  cascade.ForceRebuild();
}

void ServerOffers::CheckCascadeData() {
  ReadCountersOnce();
  // A sale that holds the grid stops the whole check, so neither the tiles nor the popups move
  // until it lets go.
  if (saleHoldsGrid && saleHoldsGrid()) return;
  RefreshDocument();
  // The store panel is made when the store first opens, and made again with
  // each scene: a new grid gets the offers' tiles.
  engine::GameObject* grid = specialOfferGrid ? specialOfferGrid() : nullptr;
  // A grid that goes away sets shownGrid_ to null, so the one made next counts as new and forces a
  // rebuild. Without this the cascade could find its offers unchanged and leave the new grid
  // empty.
  if (grid != shownGrid_.get()) {
    shownGrid_ = grid;
    if (grid) cascade.ForceRebuild();
  }
  cascade.CheckCascadeData(document_);
}

// Says whether a check may touch the screen now. The splash scene, a missing menu system, a level,
// its result screen and either of the two level-up screens say no.
bool ServerOffers::MenuShowing() const {
  if (engine_.activeScene().name() == "Splash") return false;
  if (!MenuSystem::instance()) return false;
  const int state = StateNow();
  if (state == static_cast<int>(StateID::InGameState) || state == static_cast<int>(StateID::LevelResultState))
    return false;
  if (MainMenuState* menu = MainMenuState::instance()) {
    for (const auto& screen : {menu->playerLevelUpScreen, menu->newCityUnlockLevelUpScreen})
      if (screen && screen->activeInHierarchy()) return false;
  }
  return true;
}

// Runs each frame in a fixed order: pending popups, then the purchase that waits for the store,
// then the timed cascade check. The first two are not bound to the interval, so a waiting purchase
// goes out in the first frame the store is ready.
void ServerOffers::Update(float unscaledDelta) {
  ReadCountersOnce();
  if (popups.HasPending()) popups.RunPending();
  // A tile's remembered purchase goes with the guard that covered it.
  if (!OfferStack::skuToBuy.empty()) {
    InAppPurchaseScript* controller = InAppPurchaseScript::Instance();
    if (!controller || !controller->isOperationTimerStart) OfferStack::ForgetRememberedPurchase();
  }
  // Two memories are involved: this skuToBuy is the purchase waiting to be sent, while
  // OfferStack::skuToBuy holds the tile's product with its bonus amounts for the analytics record.
  // Both depend on the guard, the controller's isOperationTimerStart.
  if (!skuToBuy.empty()) {
    InAppPurchaseScript* controller = InAppPurchaseScript::Instance();
    if (!controller || !controller->isOperationTimerStart) {
      // The guard ended (no answer from the store): the waiting purchase goes with it.
      engine::Log::Info("Offers: the purchase of " + skuToBuy + " waited past the time-out; it is dropped");
      skuToBuy.clear();
      OfferStack::ForgetRememberedPurchase();
    } else if (controller->facade.isInitialized && controller->facade.isInitialized()) {
      // Emptied before the purchase is sent, so the next frame, or a call made from inside the
      // purchase, does not send it a second time.
      const std::string sku = std::exchange(skuToBuy, {});
      if (skuToBuyFromTile) {
        // Bought with the amounts the tile showed at the tap.
        if (OfferStack::skuToBuy == sku) OfferStack::RecordRememberedPurchase();
        controller->PurchaseOfferIapOfOfferStack(sku);
      } else {
        controller->PurchaseOfferIapOfIapMenuUiElement(sku);
      }
    }
  }
  // Looked at once a second, on a menu screen only.
  sinceCheck_ += unscaledDelta;
  // The counter goes back to zero and drops the excess, so one long frame leads to one check and
  // not to several in a row. It is also reset when no menu shows, so after a return to the menus
  // the next check may take up to a full interval.
  if (sinceCheck_ < kCheckIntervalSeconds) return;
  sinceCheck_ = 0;
  if (!MenuShowing()) return;
  if (InAppPurchaseScript* controller = InAppPurchaseScript::Instance()) controller->SetTypeOfPayer();
  CheckCascadeData();
}

// Replaces the cascade's tiles as a whole: the old ones are destroyed and their slots hidden, then
// offer i goes into slot i. An empty list just removes the cascade's tiles and leaves the screen's
// own in place.
void ServerOffers::InstantiateCascadeList(const std::vector<engine::JsonNode>& finalList) {
  engine::GameObject* grid = specialOfferGrid ? specialOfferGrid() : nullptr;
  engine::Transform* slots = grid ? grid->transform() : nullptr;
  for (size_t i = 0; i < offerStackElements.size(); ++i) {
    if (engine::GameObject* tile = offerStackElements[i].get()) engine::Destroy(tile);
    if (slots && static_cast<int>(i) < slots->childCount())
      slots->GetChild(static_cast<int>(i))->gameObject()->SetActive(false);
  }
  offerStackElements.clear();
  // The cascade's offers take the grid from the screen's own grids.
  if (!finalList.empty()) ClearScreenTiles();
  // The store panel's list of the shown tiles follows the cascade's and the
  // screen grids'.
  std::vector<engine::Ref<engine::GameObject>>& shownTiles = slots::offerStackList();
  // After ClearScreenTiles this empties the list; with an empty cascade list it puts the screen's
  // own tiles back as the shown ones.
  shownTiles = screenTiles;
  // On an empty list the old records stay, so a purchase that completes after its tile has gone
  // can still be recognised by Pays and paid by ClaimPurchase.
  if (!finalList.empty()) offerStackElementData.clear();
  OfferPopupHost* host = OfferPopupHost::instance();
  for (size_t i = 0; i < finalList.size(); ++i) {
    OfferStackElement d = ElementOf(finalList[i]);
    // Recorded before the skips below, so an offer without a grid slot or a tile can still be paid
    // when its purchase comes in.
    offerStackElementData.push_back(d);
    if (IsOtherFeaturesProduct(d.skuName)) {
      engine::Log::Warning("Offers: the offer " + d.id + " sells " + d.skuName +
                           ", another feature's product; its tile is not shown");
      continue;
    }
    // A skipped offer does not move the later ones up: if offer 1 gets no tile, offer 2 still goes
    // into slot 2. The offer keeps its record and its purchase can still be claimed.
    if (!slots || static_cast<int>(i) >= slots->childCount() || !host || !host->makeTile) {
      if (!slots || static_cast<int>(i) >= slots->childCount())
        engine::Log::Info("Offers: no grid slot " + std::to_string(i) + " for the offer " + d.id);
      continue;
    }
    engine::Transform* slot = slots->GetChild(static_cast<int>(i));
    slot->gameObject()->SetActive(true);
    OfferStack* tile = host->makeTile(d.type, slot);
    if (!tile) continue;
    offerStackElements.push_back(tile->gameObject());
    shownTiles.emplace_back(tile->gameObject());
    // The counter holds the purchases left and the offer holds the maximum: a counter of "1" on an
    // offer of "3" shows 1 with "/3". Before a counter exists the full maximum is shown.
    const IAPElementData* counter = cascade.FindCounter(d.id);
    // Without the purchaser the price text is empty, and FillTile falls back to the offer's own
    // price and shows no old price.
    Purchaser* purchaser = Purchaser::Instance();
    tile->Apply(FillTile(d, counter ? counter->maxCount : d.maxCount,
                         purchaser ? purchaser->GetLocalizedIapStringValue(d.skuName) : std::string(),
                         purchaser ? purchaser->GetLocalizedIapValue(d.skuName) : 0.0));
    tile->sku = d.skuName;
    tile->gameObject()->set_name("OfferTile_" + d.skuName);
    if (tile->buyButton) tile->buyButton->gameObject()->set_name("OfferTileBuy_" + d.skuName);
    // With several offers of one type the last one placed is remembered.
    if (d.type == "coin") offerStackCoins = tile->gameObject();
    if (d.type == "gem") offerStackGems = tile->gameObject();
  }
  contracts::Store& store = contracts::Get<contracts::Store>();
  store.SetGrid();
  // The first packs a payer sees follow the player's own variant.
  if (InAppPurchaseScript::Instance()) store.ReArrangeIAPStack(contracts::Get<contracts::Analytics>().iAP_Type());
}

// Products of the regular packs and of the catalogue's dependency are granted elsewhere. Pays
// refuses them unless a screen offer covers them, so such a purchase is not claimed here.
bool ServerOffers::IsOtherFeaturesProduct(const std::string& sku) {
  return PackForProductId(sku).has_value() || catalogue::IAPDependency::Sells(sku);
}

// Shared by the tiles and the screen. It checks the product, the controller and the connection in
// turn, starts the guard, and then either buys at once or leaves the product for Update to buy
// when the store is ready.
void ServerOffers::StartPurchase(const std::string& sku, bool fromTile) {
  if (sku.empty()) return;
  // Another feature's product is refused from a cascade tile, but let through when one of the
  // screen's own offers covers it, since ScreenOfferFor then knows what it pays.
  if (IsOtherFeaturesProduct(sku) && fromTile && !ScreenOfferFor(sku)) {
    engine::Log::Warning("Offers: a tile sells " + sku + ", another feature's product; nothing is bought");
    return;
  }
  InAppPurchaseScript* controller = InAppPurchaseScript::Instance();
  if (!controller) return;
  if (!MenuSystem::CheckInternetConnection()) {
    if (MainMenuState* menu = MainMenuState::instance()) menu->ShowNoInternetPopup();
    return;
  }
  // A guard already running is left alone, so a second tap neither starts it again nor calls for
  // the loading screen again.
  if (!controller->isOperationTimerStart) {
    controller->set_isOperationTimerStart(true);
    controller->ShowLoadingScreen();
  }
  if (controller->facade.isInitialized && controller->facade.isInitialized()) {
    // Drops an earlier purchase that was still waiting; otherwise Update would send it after this
    // one.
    skuToBuy.clear();
    if (fromTile) {
      controller->PurchaseOfferIapOfOfferStack(sku);
    } else {
      controller->PurchaseOfferIapOfIapMenuUiElement(sku);
    }
  } else {
    // One purchase waits at a time, and a later tap replaces the earlier one. The origin is kept
    // too, since Update replays tile and screen purchases through different controller calls.
    skuToBuy = sku;
    skuToBuyFromTile = fromTile;
    if (controller->facade.initializePurchasing) controller->facade.initializePurchasing();
  }
}

void ServerOffers::BuyTile(const std::string& sku) {
  PlayTap();
  StartPurchase(sku, true);
}

void ServerOffers::PurchaseOffer(const std::string& sku) {
  // The tap sound is left out while a purchase is already waiting for the store.
  if (skuToBuy.empty()) PlayTap();
  // Lowered at the start of an attempt and raised by PayTile, so the flag tells whether this
  // purchase was paid.
  kInAppPurchaseSuccessKeys["Added"].SetFlag(false);
  if (!Pays(sku) && !PackForProductId(sku)) {
    engine::Log::Warning("Offers: " + sku + " is not a product the store sells; nothing is bought");
    return;
  }
  // The purchase's analytics amounts are what the tile pays.
  if (const std::optional<TileAmounts> amounts = ScreenOfferFor(sku)) {
    // These texts carry the full payout, bonus included. A sheet row of 1000 coins at 200 is
    // recorded as "3000".
    Global::sKUGCValue = std::to_string(amounts->coins);
    Global::sKUPCValue = std::to_string(amounts->gems);
    if (InAppPurchaseScript* controller = InAppPurchaseScript::Instance())
      if (amounts->offerPercent != 0) controller->offerPercent = amounts->offerPercent;
  }
  StartPurchase(sku, false);
}

// Screen offers are asked first because their products may also belong to another feature, which
// the next test would refuse. Then come the recorded cascade offers, and last the document, which
// can answer before a tile has been built.
bool ServerOffers::Pays(const std::string& sku) {
  if (!sku.empty() && ScreenOfferFor(sku)) return true;
  if (sku.empty() || IsOtherFeaturesProduct(sku)) return false;
  for (const OfferStackElement& d : offerStackElementData)
    if (d.skuName == sku) return true;
  return DocumentOfferFor(sku).has_value();
}

// True means the purchase was recognised and paid here; false leaves it to the caller. Screen
// offers go first, then the recorded cascade offers, then the document, the same order as in Pays,
// so a product is paid by the source that recognised it.
bool ServerOffers::ClaimPurchase(const std::string& sku) {
  ReadCountersOnce();
  if (!Pays(sku)) return false;
  // A tile of the screen's own grids: its pack, once.
  if (const std::optional<TileAmounts> amounts = ScreenOfferFor(sku)) {
    // The start point of the coin flight; it stays at the origin when no tile shows the product
    // any more.
    engine::Vector3 from{};
    for (const engine::Ref<engine::GameObject>& tile : screenTiles)
      if (tile && tile->name() == "OfferTile_" + sku) from = tile->transform()->position();
    // Counted before the grids are worked out again below, so the combo shows the new remainder: a
    // count going from 2 to 3 leaves 7 of 10.
    if (InAppPurchaseScript::IsAnniversaryOffer(sku))
      InAppPurchaseScript::set_OfferBuyCount(InAppPurchaseScript::OfferBuyCount() + 1);
    PayTile(sku, *amounts, from, amounts->coins > 0, amounts->gems > 0);
    // The grid shows what is left to buy (the anniversary combo's count).
    if (!screenTiles.empty()) ShowScreenGrids();
    return true;
  }
  // One purchase pays once: the first tile showing the product pays it, even
  // when the product sits on more tiles. The tile is copied, since a grant
  // rebuilds the list.
  const std::vector<OfferStackElement>& shown = offerStackElementData;
  for (size_t i = 0; i < shown.size(); ++i)
    if (shown[i].skuName == sku) {
      const OfferStackElement tile = shown[i];
      PurchaseSuccess(i, tile);
      return true;
    }
  // A purchase the store delivers again at a start, before the menus have
  // shown any tile, is paid by the offer the store files name for it.
  if (std::optional<OfferStackElement> offer = DocumentOfferFor(sku)) PurchaseSuccess(shown.size(), *offer);
  return true;
}

// The document is read again only when its text changed.
void ServerOffers::RefreshDocument() {
  std::string text = documentText ? documentText() : std::string();
  // The text is remembered even when it does not parse, so a broken document gives one warning and
  // not one per check.
  if (text != documentText_) {
    document_ = ParsedOrEmpty(text, "server-control document");
    documentText_ = std::move(text);
  }
}

// Refreshes the document itself, because a purchase can arrive before the first cascade check has
// read it. The document has to be an object with an "offerData" array, and the first offer with
// the product wins.
std::optional<OfferStackElement> ServerOffers::DocumentOfferFor(const std::string& sku) {
  RefreshDocument();
  const engine::JsonNode* offerData = document_.IsObject() ? document_.Find("offerData") : nullptr;
  if (!offerData || !offerData->IsArray()) return std::nullopt;
  for (const engine::JsonNode& offer : offerData->items())
    if (TextOf(offer, "skuName") == sku) return ElementOf(offer);
  return std::nullopt;
}

// The order matters: the purchase is counted first, the tile's position is read while the tile
// still exists, and the rebuild comes last because it destroys the tiles. The element must not
// live in offerStackElementData, which the rebuild may clear. An index past the tiles, as
// ClaimPurchase passes for a document offer, starts the flight at the origin.
void ServerOffers::PurchaseSuccess(size_t index, const OfferStackElement& element) {
  cascade.CountPurchase(element.id);
  engine::Vector3 from{};
  if (index < offerStackElements.size())
    if (engine::GameObject* tile = offerStackElements[index].get()) from = tile->transform()->position();
  PayTile(element.skuName, PurchaseAmounts(element), from, IntOf(element.coinRewarded).value_or(0) > 0,
          IntOf(element.gemRewarded).value_or(0) > 0);
  cascade.ForceRebuild();
  CheckCascadeData();
}

// Credits the wallet, fills the controller's fields, starts the flight, reports to analytics and
// ends the guard, in that order. It does not check whether the product was paid before, so callers
// have to call it once per purchase.
void ServerOffers::PayTile(const std::string& sku, const TileAmounts& amounts, engine::Vector3 from, bool coinsFly,
                           bool gemsFly) {
  InAppPurchaseScript* controller = InAppPurchaseScript::Instance();
  kInAppPurchaseSuccessKeys["Added"].SetFlag(true);
  // Paid now, in the frame the back end found the purchase valid; the
  // flight below only shows it.
  GameManagerWallet::Add(contracts::Currency::Coins, amounts.coins, {"Server Offer"});
  GameManagerWallet::Add(contracts::Currency::Gems, amounts.gems, {"Server Offer"});
  // The earned totals are kept apart from the balance, so both have to be raised here.
  GameManagerWallet::AddToTotal(GameManagerWallet::Total::CoinsEarned, amounts.coins);
  GameManagerWallet::AddToTotal(GameManagerWallet::Total::GemsEarned, amounts.gems);
  if (controller) {
    // Set before the flight and the analytics events, and tapItemSKU is emptied after them, so the
    // product is in place while both are started.
    controller->tapItemSKU = sku;
    controller->offerPercent = amounts.offerPercent;
    controller->presentCascadeSKU = sku;
    controller->presentCascadeCoins = amounts.coins;
    controller->presentCascadeGems = amounts.gems;
    controller->CoinLerpAnim(from.x, from.y, from.z, coinsFly, gemsFly);
  }
  Global::offerID = "null";
  Global::pitchResult = "null";
  contracts::Analytics& analytics = contracts::Get<contracts::Analytics>();
  analytics.SendAnalyticsEvent(AnalyticsEventName::iap_gp_transaction_succesful);
  analytics.SendAnalyticsEvent(AnalyticsEventName::iap_dia_transaction_succesful);
  GameManagerWallet::ReportSourced(amounts.coins, amounts.gems, {"IAP Purchase", "SKU_" + sku});
  // A first purchase made on a tile makes a spender as much as a pack does.
  InAppPurchaseScript::SendSpenderSegments();
  if (controller) {
    // The guard ends after the payment. Update drops a waiting purchase as soon as the guard is
    // off, so ending it earlier would change what is still remembered.
    controller->set_isOperationTimerStart(false);
    controller->tapItemSKU.clear();
  }
  if (SoundManager* sound = SoundManager::instance()) sound->PlaySFX(SoundState::SFX_ITEM_PURCHASE_SUCCESS, false);
  // A percent or multiplier pack shows its bonus on the tile; no popup.
  MainMenuState* menu = MainMenuState::instance();
  if (menu && amounts.offerPercent == 0)
    menu->DisplayNotificationPopUp(true, Localization::Get("awesome"), Localization::Get("tyForPurchasing"));
  PlayerExperience::IncreaseXPForSourceAndSync();
}

// --- The store screen's own grids ---

std::optional<TileAmounts> ServerOffers::ScreenOfferFor(const std::string& sku) {
  // Finds what a product pays, from the placed tiles first, then the sheet rows, then the
  // anniversary records. The last two work with no tile on screen, so a purchase delivered after
  // the grid was cleared can still be paid.
  if (sku.empty()) return std::nullopt;
  for (const ScreenTile& t : screenOffers_)
    if (t.sku == sku) return t.amounts;
  // Both payer lists are searched, whatever the player's current type, so a pack bought as a
  // non-payer is still found once the type has changed.
  for (contracts::TypeOfPayer payer : {contracts::TypeOfPayer::NonPayer, contracts::TypeOfPayer::Payer})
    if (sheetRows)
      for (const liveops::sheets::OfferData& row : sheetRows(payer))
        if (row.offer_Sku == sku) return SheetPurchaseAmounts(sku, row);
  if (InAppPurchaseScript::IsAnniversaryOffer(sku))
    if (InAppPurchaseScript* controller = InAppPurchaseScript::Instance())
      if (const std::optional<PurchaseValue> value = controller->RecordAmounts(sku))
        return TileAmounts{value->coins, value->gems, InAppPurchaseScript::AnniversaryOfferPercent(sku).value_or(0)};
  return std::nullopt;
}

// Removes the screen's own tiles with their amounts and leaves the cascade's alone. It is called
// before a new set is placed and when the cascade takes the grid.
void ServerOffers::ClearScreenTiles() {
  engine::GameObject* grid = specialOfferGrid ? specialOfferGrid() : nullptr;
  for (const engine::Ref<engine::GameObject>& tile : screenTiles) {
    engine::GameObject* go = tile.get();
    if (!go) continue;
    // The slot is hidden only if it belongs to the current grid; a tile left from an earlier grid
    // is just destroyed.
    if (engine::Transform* slot = go->transform()->parent(); slot && grid && slot->parent() == grid->transform())
      slot->gameObject()->SetActive(false);
    engine::Destroy(go);
  }
  screenTiles.clear();
  screenOffers_.clear();
  std::vector<engine::Ref<engine::GameObject>>& shownTiles = slots::offerStackList();
  // Entries that are empty or no longer alive go; tiles still standing stay in the panel's list.
  std::erase_if(shownTiles, [](const engine::Ref<engine::GameObject>& t) { return !t || !t->alive(); });
}

// Returns null when the grid, the host, its tile maker or the slot is missing, or when no tile
// could be made. Callers add to screenOffers_ only on success, so that list matches the tiles
// placed.
OfferStack* ServerOffers::MakeScreenTile(const std::string& type, int slotIndex, const std::string& sku,
                                         const TileFill& fill) {
  engine::GameObject* grid = specialOfferGrid ? specialOfferGrid() : nullptr;
  OfferPopupHost* host = OfferPopupHost::instance();
  if (!grid || !host || !host->makeTile) return nullptr;
  engine::Transform* slots = grid->transform();
  if (slotIndex >= slots->childCount()) {
    engine::Log::Info("Offers: no grid slot " + std::to_string(slotIndex) + " for " + sku);
    return nullptr;
  }
  engine::Transform* slot = slots->GetChild(slotIndex);
  slot->gameObject()->SetActive(true);
  OfferStack* tile = host->makeTile(type, slot);
  if (!tile) return nullptr;
  tile->Apply(fill);
  tile->sku = sku;
  tile->boughtFromScreen = true;
  // ClaimPurchase finds the tile by this name to start the coin flight, so the prefix has to stay
  // the same in both places.
  tile->gameObject()->set_name("OfferTile_" + sku);
  if (tile->buyButton) tile->buyButton->gameObject()->set_name("OfferTileBuy_" + sku);
  screenTiles.emplace_back(tile->gameObject());
  slots::offerStackList().emplace_back(tile->gameObject());
  return tile;
}

void ServerOffers::ShowScreenGrids() {
  // The cascade's offers, or a sale of its own, hold the grid.
  if (!offerStackElements.empty() || (saleHoldsGrid && saleHoldsGrid())) return;
  // Without a source for the day it is -1, which leads to the sheet's grid; days 0 to 11 get the
  // seasonal one.
  const int day = seasonalDay ? seasonalDay() : -1;
  // From the twelfth day on the seasonal grid is left as it stands.
  if (day > 11) return;
  if (day >= 0)
    SetEventUI();
  else
    SetOfferUI();
  contracts::Get<contracts::Store>().SetGrid();
}

void ServerOffers::SetOfferUI() {
  // Cleared before the conditions are tested, so tiles from an earlier show do not linger when the
  // offers are off or the player is offline.
  ClearScreenTiles();
  InAppPurchaseScript* controller = InAppPurchaseScript::Instance();
  if (controller) controller->SetTypeOfPayer();
  if (!sheetOffersOn || !sheetOffersOn() || !sheetRows) return;
  const contracts::TypeOfPayer payer = controller ? controller->typeOfPayer : contracts::TypeOfPayer::NonPayer;
  const std::vector<liveops::sheets::OfferData> rows = sheetRows(payer);
  Purchaser* purchaser = Purchaser::Instance();
  for (size_t i = 0; i < rows.size(); ++i) {
    const liveops::sheets::OfferData& row = rows[i];
    const std::optional<std::string> type = SheetTileType(row.offerType);
    if (!type || row.offer_Sku.empty()) {
      engine::Log::Warning("Offers: the offer sheet's row " + std::to_string(i) + " (" + row.offer_Sku +
                           ") has no tile kind " + std::to_string(row.offerType) + " or no product; no tile");
      continue;
    }
    const std::string price = purchaser ? purchaser->GetLocalizedIapStringValue(row.offer_Sku) : std::string();
    // Sheet rows start at slot 1, so row 0 goes into slot 1 and slot 0 stays free. A skipped row
    // leaves a gap, since the slot follows the row number.
    if (MakeScreenTile(*type, static_cast<int>(i) + 1, row.offer_Sku, SheetTileFill(row, price)))
      screenOffers_.push_back({row.offer_Sku, SheetPurchaseAmounts(row.offer_Sku, row)});
  }
}

void ServerOffers::SetEventUI() {
  const int day = seasonalDay ? seasonalDay() : -1;
  if (day > 11) return;
  ClearScreenTiles();
  InAppPurchaseScript* controller = InAppPurchaseScript::Instance();
  if (controller) controller->SetTypeOfPayer();
  const contracts::TypeOfPayer payer = controller ? controller->typeOfPayer : contracts::TypeOfPayer::NonPayer;
  // Without a source for the store-only packs the count is 0, which plans no day tiles; the combo
  // can still appear.
  const int storeOnly = day >= 0 && seasonalStoreOnlyPacks ? seasonalStoreOnlyPacks(day, payer) : 0;
  const SeasonalPlan plan = PlanSeasonalTiles(day, payer, MenuSystem::CheckInternetConnection(),
                                              InAppPurchaseScript::OfferBuyCount(), storeOnly);
  Purchaser* purchaser = Purchaser::Instance();
  auto price = [purchaser](const std::string& sku) {
    return purchaser ? purchaser->GetLocalizedIapStringValue(sku) : std::string();
  };
  // Places a tile only for a product whose amounts are known, so a tile shown here is also one
  // ClaimPurchase can pay. The amounts are stored beside it for later lookups.
  auto place = [&](const std::string& type, int slot, const std::string& sku, TileFill fill) {
    const std::optional<TileAmounts> amounts = ScreenOfferFor(sku);
    if (!amounts) return static_cast<OfferStack*>(nullptr);
    OfferStack* tile = MakeScreenTile(type, slot, sku, fill);
    if (tile) screenOffers_.push_back({sku, *amounts});
    return tile;
  };
  if (plan.combo) {
    const std::optional<TileAmounts> amounts = ScreenOfferFor(plan.combo->sku);
    // Unknown amounts give a fill of zeros here, but it does not reach the screen because `place`
    // refuses the product.
    TileFill fill = DayTileFill(amounts ? amounts->coins : 0, amounts ? amounts->gems : 0, 300, price(plan.combo->sku));
    fill.limitShown = plan.combo->timerAndLimitShown;
    fill.timerShown = plan.combo->timerAndLimitShown;
    // With 3 combos bought the tile shows 7 next to "/10".
    if (plan.combo->limit) fill.remaining = std::to_string(*plan.combo->limit);
    fill.limitMaximum = "/" + std::to_string(kAnniversaryComboLimit);
    place("gemAndCoin", 0, plan.combo->sku, fill);
  }
  for (int i = 0; i < static_cast<int>(plan.daySkus.size()); ++i) {
    const std::string& sku = plan.daySkus[static_cast<size_t>(i)];
    const std::optional<TileAmounts> amounts = ScreenOfferFor(sku);
    if (!amounts) continue;
    // The kinds alternate as the planned products do: index 0 is coins in slot 1, index 1 gems in
    // slot 2. A percent of 0 is passed on as none, so no badge lights.
    const bool gems = i % 2 == 1;
    place(gems ? "gem" : "coin", i + 1, sku,
          DayTileFill(amounts->coins, amounts->gems,
                      amounts->offerPercent ? std::optional<int>(amounts->offerPercent) : std::nullopt, price(sku)));
  }
}

void ServerOffers::OnIconTapped(bool openPopup) {
  PlayTap();
  if (!openPopup) {
    contracts::Store& store = contracts::Get<contracts::Store>();
    store.OnClickStoreState();
    store.OnClickChooseInApp(3);
    return;
  }
  // The cascade is forced to work everything out again before the popup opens, so that it opens
  // after its hooks have run on the current document.
  popups.OfferShownOnce = false;
  cascade.ForceRebuild();
  CheckCascadeData();
  OfferPopupHost* host = OfferPopupHost::instance();
  if (!host) return;
  host->EnsurePopup();
  if (!host->popup) return;
  host->popup->SetActive(true);
  // Set only once the popup is really up; the cascade reads this flag through offerPopupShownOnce.
  kOfferKeys["IsChineseEventOfferShownOnce"].SetFlag(true);
}

// With no service running the answer is false, so the caller learns that the purchase was not paid
// here.
bool ClaimTilePurchase(const std::string& sku) {
  ServerOffers* offers = ServerOffers::Instance();
  return offers && offers->ClaimPurchase(sku);
}

bool TilesPay(const std::string& sku) {
  ServerOffers* offers = ServerOffers::Instance();
  return offers && offers->Pays(sku);
}

// No value means there is no offer service, while an empty list means it runs without counters.
// The saved counters are read first, so an early call does not report them as missing.
std::optional<std::vector<contracts::IAPElementData>> CounterList() {
  ServerOffers* offers = ServerOffers::Instance();
  if (!offers) return std::nullopt;
  offers->ReadCountersOnce();
  std::vector<contracts::IAPElementData> list;
  for (const IAPElementData& r : offers->cascade.elementDataList().list)
    list.push_back({r.id, r.maxCount, r.startDate, r.isExpired});
  return list;
}

// Replaces the whole list: counters absent from the given one are gone, both in the cascade and in
// the save.
void RestoreCounterList(const std::vector<contracts::IAPElementData>& list) {
  ServerOffers* offers = ServerOffers::Instance();
  if (!offers) return;
  IAPElementList counters;
  for (const contracts::IAPElementData& r : list) counters.list.push_back({r.id, r.maxCount, r.startDate, r.isExpired});
  offers->ReplaceCounters(std::move(counters));
}

void InstallForRun(engine::Engine& engine) {
  auto offers = std::make_shared<ServerOffers>(engine);
  engine.SetService<ServerOffers>(offers);
  // This load leaves countersRead_ unset, so the first update, check or claim reads the saved
  // counters once more.
  offers->LoadCounters();
  // Each time the store panel shows, its own grids are worked out.
  slots::IAPMenuUIElements::screenOfferGrids() = [](slots::IAPMenuUIElements&) {
    if (ServerOffers* o = ServerOffers::Instance()) o->ShowScreenGrids();
  };
  // Unscaled time keeps the check interval running when game time is slowed or paused. The service
  // is looked up each frame, so the system does nothing once it is gone.
  engine.AddSystem(engine::FramePhase::PreLateUpdate, [] {
    if (ServerOffers* o = ServerOffers::Instance()) o->Update(engine::Time::unscaledDeltaTime());
  });
}

}  // namespace store::offers
