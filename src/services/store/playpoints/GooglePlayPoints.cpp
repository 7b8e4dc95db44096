/*
 * Takes purchases of Play Points products, keeps their rewards in a saved pending list, and pays
 * them when the announcement screen opens. Remote configuration supplies the products; the
 * purchase controller reaches the claim through the callbacks JoinThePurchaseChain sets, so the
 * controller must exist before that call. A claim saves the rewards, turns the announcement switch
 * on and puts the screen in the popup queue; opening the screen empties the list, grants and
 * writes the message. The saved preferences carry the state between those steps, while one screen
 * reference and one builder are shared by the functions here.
 */
#include "services/store/playpoints/GooglePlayPoints.h"

#include <cstdint>
#include <map>
#include <utility>

#include "app/popups/PopUp.h"
#include "app/popups/PopUpManager.h"
#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "core/registry/DependencyResolver.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "services/store/controller/InAppPurchaseScript.h"
#include "services/store/playpoints/PlayPointsKeys.h"
#include "services/store/purchasing/Purchaser.h"

namespace store::playpoints {

namespace {

engine::Ref<PlayPointsAnnouncementScreen>& PlayPointsScreenRef() {
  static engine::Ref<PlayPointsAnnouncementScreen> screen;
  return screen;
}

// Empty until SetScreenBuilder is called; until then EnsurePlayPointsScreen returns null and
// claimed rewards stay in the saved list.
std::function<PlayPointsAnnouncementScreen*()>& PlayPointsScreenBuilder() {
  static std::function<PlayPointsAnnouncementScreen*()> build;
  return build;
}

// The products of the record remote configuration delivered last (the saved
// one until it answers; an empty record without one).
GooglePlayPointsFirebaseData PlayPointsRecord() {
  std::shared_ptr<GooglePlayPointsFirebaseDataHandler> handler = GooglePlayPointsFirebaseDataHandler::Resolve();
  return handler ? handler->googlePlayPointsFirebaseData() : GooglePlayPointsFirebaseData{};
}

// Replaces the whole saved list, so adding a product means reading the list, appending and saving
// it back, as OnProcessIAPPurchase does. An empty vector clears it.
void SavePending(const std::vector<GppData>& pending) {
  GooglePlayPointsPendingRewards saved;
  saved.rewardsData = pending;
  kPlayPointsKeys["GooglePlayPointsPendingRewards"].SetString(engine::ToJson(saved));
}

// The reference can outlast its screen, so a destroyed screen counts as none and
// EnsurePlayPointsScreen builds a new one.
PlayPointsAnnouncementScreen* MadePlayPointsScreen() {
  PlayPointsAnnouncementScreen* screen = PlayPointsScreenRef().get();
  return engine::IsAlive(screen) ? screen : nullptr;
}

PlayPointsAnnouncementScreen* EnsurePlayPointsScreen() {
  if (PlayPointsAnnouncementScreen* made = MadePlayPointsScreen()) return made;
  if (!PlayPointsScreenBuilder()) return nullptr;
  PlayPointsAnnouncementScreen* made = PlayPointsScreenBuilder()();
  // Only a built screen is kept: after a builder returns null, the next call tries again.
  if (made) PlayPointsScreenRef() = engine::Ref<PlayPointsAnnouncementScreen>(made);
  return made;
}

// The screen's entry of the popup queue joins the queue's list, so the
// queue shows the announcement while its switch is on.
void OfferPlayPointsScreenToTheQueue(PlayPointsAnnouncementScreen* screen) {
  PopUpManager* queue = PopUpManager::Instance();
  if (!queue || !screen) return;
  PopUp* entry = screen->gameObject()->GetComponent<PopUp>();
  if (!entry) entry = PopUp::AddTo(screen->gameObject(), PopupItemList::GPPAnnouncement, PopUpType::Autopopup);
  // Entries are compared by pointer, so a second purchase while the screen is already listed
  // neither adds it twice nor makes the queue read its details again.
  for (const engine::Ref<PopUp>& listed : queue->popUpList)
    if (listed.get() == entry) return;
  queue->popUpList.emplace_back(entry);
  queue->ReadDetailsForcefully();
}

}  // namespace

// --- The remote record ---

const GppData* GooglePlayPointsFirebaseData::Find(std::string_view productId) const {
  // The result points into this record's own list, so the record must outlive it. When an id is
  // listed twice, the first entry wins.
  for (const GppData& product : gppProductIdList)
    if (product.productId == productId) return &product;
  return nullptr;
}

GooglePlayPointsFirebaseDataHandler::GooglePlayPointsFirebaseDataHandler()
    : RemoteConfigRecordHandler(std::string(kPreferenceKey)) {}

void GooglePlayPointsFirebaseDataHandler::ReceiveRemoteData(std::string_view rawJson) {
  set_FirebaseGooglePlayPointsData(rawJson);
  SetGooglePlayData();
  Purchaser* purchaser = Purchaser::Instance();
  // The new record is already taken at this point; before the store is initialized only the
  // product fetch is skipped.
  if (!purchaser || !purchaser->IsInitialized()) return;
  // Keyed by product id, so an id listed twice in the record is requested once. Products with any
  // status but NotFetched are left out.
  std::map<std::string, platform::store::ProductType> products;
  for (const GppData& product : googlePlayPointsFirebaseData().gppProductIdList)
    if (!product.productId.empty() &&
        purchaser->GetProductStatusBySkuId(product.productId) == ProductStatus::NotFetched)
      products[product.productId] = platform::store::ProductType::Consumable;
  if (!products.empty()) purchaser->FetchAdditionalProducts(products);
}

void GooglePlayPointsFirebaseDataHandler::Register() {
  ::DependencyResolver::Register<::GooglePlayPointsFirebaseDataHandler, GooglePlayPointsFirebaseDataHandler>();
}

// The registry holds the handler under the outer class of the same name. The cast gives null when
// nothing, or another kind of handler, is registered, and PlayPointsRecord then answers with an
// empty record.
std::shared_ptr<GooglePlayPointsFirebaseDataHandler> GooglePlayPointsFirebaseDataHandler::Resolve() {
  return std::dynamic_pointer_cast<GooglePlayPointsFirebaseDataHandler>(
      ::DependencyResolver::Resolve<::GooglePlayPointsFirebaseDataHandler>());
}

// --- The message ---

std::string AnnouncementMessage(const std::vector<GppData>& pending) {
  using T = contracts::RewardDataType;
  // Sums across all the products, so 500 coins in one and 250 in another are listed as 750. Reward
  // types other than these four do not appear in the message.
  contracts::RewardAmounts listed;
  for (const GppData& product : pending)
    for (const GppReward& reward : product.rewards) {
      if (reward.rewardType == T::Coins) listed.coins += reward.rewardValue;
      if (reward.rewardType == T::Gems) listed.gems += reward.rewardValue;
      if (reward.rewardType == T::JukeBox) listed.jukebox += reward.rewardValue;
      if (reward.rewardType == T::NoBurn) listed.noBurn += reward.rewardValue;
    }
  return AnnouncementMessage(listed);
}

std::string AnnouncementMessage(const contracts::RewardAmounts& received) {
  std::string parts;
  const std::pair<int64_t, const char*> named[] = {{received.coins, " Coins"},
                                                   {received.gems, " Gems"},
                                                   {received.jukebox, " JukeBox"},
                                                   {received.noBurn, " NoBurn"}};
  for (const auto& [amount, label] : named) {
    // Amounts below 1 are left out together with their separator: 500 coins, 0 gems and 2 jukebox
    // give "500 Coins & 2 JukeBox".
    if (amount < 1) continue;
    if (!parts.empty()) parts += " & ";
    parts += std::to_string(amount) + label;
  }
  return "You recieved\n" + parts + "\nwith Play Points!!!";
}

// --- The screen ---

void PlayPointsAnnouncementScreen::OnTapContinueButton() {
  // Only hides the screen; the rewards were already granted when it opened.
  if (engine::GameObject* root = screenRoot.get()) root->SetActive(false);
}

bool PlayPointsAnnouncementScreen::IsShown() const {
  const engine::GameObject* root = screenRoot.get();
  return root && root->activeInHierarchy();
}

// --- The manager ---

GooglePlayPointsSKUData GooglePlayPointsUiManager::SKUData() {
  const std::string text = kPlayPointsKeys["GooglePlayPointsSKUData"].GetString();
  if (text.empty()) return {};
  std::optional<GooglePlayPointsSKUData> parsed = engine::FromJson<GooglePlayPointsSKUData>(text);
  if (!parsed) {
    engine::Log::Warning("[GPP] The saved Play Points record does not read; an empty one is used");
    return {};
  }
  return *parsed;
}

// The preference is written before the cloud save starts, because SKUDataJson reads the record
// back from that preference.
void GooglePlayPointsUiManager::set_SKUData(const GooglePlayPointsSKUData& data) {
  kPlayPointsKeys["GooglePlayPointsSKUData"].SetString(engine::ToJson(data));
  contracts::Get<contracts::CloudSave>().SaveAllDataToCloud();
}

std::string GooglePlayPointsUiManager::SKUDataJson() { return engine::ToJson(SKUData()); }

// Parsing here only checks the text, which is then stored as it came. It is written directly and
// not through set_SKUData, so a restore does not start a cloud save.
void GooglePlayPointsUiManager::RestoreSKUData(const std::string& json) {
  if (!engine::FromJson<GooglePlayPointsSKUData>(json)) {
    engine::Log::Warning("[GPP] The restored Play Points record does not read; the saved one is kept");
    return;
  }
  kPlayPointsKeys["GooglePlayPointsSKUData"].SetString(json);
}

std::vector<GppData> GooglePlayPointsUiManager::PendingRewards() {
  const std::string text = kPlayPointsKeys["GooglePlayPointsPendingRewards"].GetString();
  if (text.empty()) return {};
  std::optional<GooglePlayPointsPendingRewards> parsed = engine::FromJson<GooglePlayPointsPendingRewards>(text);
  if (!parsed) {
    // The text goes into the log because the caller gets an empty list, and the next SavePending
    // replaces what was saved.
    engine::Log::Error("[GPP] The saved pending Play Points rewards do not read: " + text);
    return {};
  }
  return parsed->rewardsData;
}

// Answers with the same two conditions under which OnProcessIAPPurchase accepts a product, a
// listed id and at least one reward, but changes nothing. Keep the two in step, or a product could
// be announced as paid and then refused.
bool GooglePlayPointsUiManager::PaysFor(const std::string& sku) {
  const GooglePlayPointsFirebaseData record = PlayPointsRecord();
  const GppData* product = record.Find(sku);
  return product && !product->rewards.empty();
}

std::vector<std::string> GooglePlayPointsUiManager::ProductIds() {
  std::vector<std::string> ids;
  for (const GppData& product : PlayPointsRecord().gppProductIdList)
    if (!product.productId.empty()) ids.push_back(product.productId);
  return ids;
}

bool GooglePlayPointsUiManager::OnProcessIAPPurchase(const std::string& sku) {
  // A local copy, because the product pointer below points into it.
  const GooglePlayPointsFirebaseData record = PlayPointsRecord();
  const GppData* product = record.Find(sku);
  if (!product) {
    engine::Log::Error("SkuId does not match ?? " + sku);
    return false;
  }
  if (product->rewards.empty()) {
    engine::Log::Error("[GPP] The Play Points product " + sku + " brings no rewards; it is not taken");
    return false;
  }
  GooglePlayPointsSKUData received = SKUData();
  received.skuIds.push_back(sku);
  std::vector<GppData> pending = PendingRewards();
  // The whole product is stored, not just its id, so a later remote record cannot change what this
  // purchase is owed. Each purchase adds its own entry, even for an id already waiting.
  pending.push_back(*product);
  // The owed rewards are saved before the cloud save and the popup work, so they are on record
  // whatever the screen does afterwards.
  SavePending(pending);
  set_SKUData(received);
  PopUpManager::set_IsGPPAnnouncementEnabledForUser(true);
  // An existing screen is queued here directly, since LoadGooglePlayPointsAutoPopPrefabsToScene
  // returns at once when there is one.
  if (PlayPointsAnnouncementScreen* screen = MadePlayPointsScreen()) {
    OfferPlayPointsScreenToTheQueue(screen);
  } else {
    LoadGooglePlayPointsAutoPopPrefabsToScene();
  }
  return true;
}

// No value means nothing was waiting, which lets the caller leave the screen's text alone.
std::optional<std::string> GooglePlayPointsUiManager::GrantPending() {
  std::vector<GppData> pending = PendingRewards();
  if (pending.empty()) return std::nullopt;
  // The list is emptied before the grant: a reward is never paid twice.
  SavePending({});
  contracts::Rewards& rewards = contracts::Get<contracts::Rewards>();
  contracts::RewardAmounts credited;
  for (const GppData& product : pending) {
    std::vector<contracts::RewardsData> given;
    for (const GppReward& r : product.rewards)
      given.push_back({r.rewardType, r.rewardValue, r.rewardID, r.trackingValue, product.productId});
    const contracts::RewardAmounts paid = rewards.GiveRewards(given, false, engine::Vector3{0, 0, 0}, true, 1);
    // Adds up what each grant reports: if two products list 500 coins each and the second credits
    // only 200, the message says 700.
    credited.coins += paid.coins;
    credited.gems += paid.gems;
    credited.noBurn += paid.noBurn;
    credited.jukebox += paid.jukebox;
  }
  // The screen names what the grants credited, not the products' list: a
  // wallet near its bound takes fewer coins, and boosters no festival counts
  // are not given.
  return AnnouncementMessage(credited);
}

// The current screen is forgotten too, so the next request uses the new builder even if the old
// screen is still alive.
void GooglePlayPointsUiManager::SetScreenBuilder(std::function<PlayPointsAnnouncementScreen*()> build) {
  PlayPointsScreenBuilder() = std::move(build);
  PlayPointsScreenRef() = {};
}

PlayPointsAnnouncementScreen* GooglePlayPointsUiManager::GetAnnouncementScreen() { return MadePlayPointsScreen(); }

void GooglePlayPointsUiManager::LoadGooglePlayPointsAutoPopPrefabsToScene() {
  // The scene's start makes the screen only while an announcement waits, so
  // most starts build nothing; the first announcement makes it otherwise.
  if (MadePlayPointsScreen()) return;
  // Either sign of a waiting announcement is enough: the switch, or rewards left in the saved
  // list.
  if (!PopUpManager::IsGPPAnnouncementEnabledForUser() && PendingRewards().empty()) return;
  if (PlayPointsAnnouncementScreen* screen = EnsurePlayPointsScreen()) {
    // Hidden before it joins the queue; OpenGooglePlayPointsAnnouncementScreen is what shows it.
    if (engine::GameObject* root = screen->screenRoot.get()) root->SetActive(false);
    OfferPlayPointsScreenToTheQueue(screen);
  }
}

void GooglePlayPointsUiManager::OpenGooglePlayPointsAnnouncementScreen() {
  PlayPointsAnnouncementScreen* screen = EnsurePlayPointsScreen();
  // Without a screen the rewards wait in the saved list for one.
  if (!screen) {
    engine::Log::Warning("[GPP] The scene has no Play Points announcement screen; the rewards stay pending");
    return;
  }
  if (engine::GameObject* root = screen->screenRoot.get()) root->SetActive(true);
  // Granting comes only after a screen is found, because it empties the saved list. With nothing
  // pending, the screen still opens and keeps its present text.
  std::optional<std::string> message = GrantPending();
  if (!message) return;
  if (engine::ui::Text* text = screen->informationText.get()) text->set_text(*message);
}

// Resets only the builder and the screen reference; the saved records and the announcement switch
// stay as they are.
void GooglePlayPointsUiManager::ResetForTests() {
  PlayPointsScreenBuilder() = nullptr;
  PlayPointsScreenRef() = {};
}

// Fills in the controller's existing "play points" entry and adds none, so that entry must already
// be in the list. Without a controller nothing is connected, and the call has to be made again
// later.
void JoinThePurchaseChain() {
  InAppPurchaseScript* controller = InAppPurchaseScript::Instance();
  if (!controller) return;
  for (InAppPurchaseScript::PurchaseReceiver& receiver : controller->purchaseReceivers) {
    if (receiver.name != "play points") continue;
    receiver.claim = &GooglePlayPointsUiManager::OnProcessIAPPurchase;
    receiver.pays = &GooglePlayPointsUiManager::PaysFor;
    receiver.productIds = &GooglePlayPointsUiManager::ProductIds;
  }
}

}  // namespace store::playpoints
