#pragma once
// The older store controller (InAppPurchaseScript): the entry points that
// start a real-money purchase of the older packs and offers, the price
// display, the purchase analytics record, the success handling with its
// reward flight, the pack grant and the monetized counters. One object for
// the run (Instance()), so a purchase delivered while no store scene is up
// (a redelivery at start-up) still has its controller to grant it.
//
// Its members are grouped by the file that implements them.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "contracts/Store.h"
#include "engine/core/Math.h"
#include "engine/ui/Text.h"
#include "services/store/controller/PackIdentifiers.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace store {

class InAppPurchaseScript {
 public:
  explicit InAppPurchaseScript(engine::Engine& engine);
  ~InAppPurchaseScript();

  static InAppPurchaseScript* Instance();
  static void InstallForRun(engine::Engine& engine);

  // --- Identifiers, payer type and pack values (PackIdentifiers.cpp) ---
  // The Thanksgiving double-payout limit is given once, at the first payer
  // computation ever: 4 for a converted or non-paying player, else 5.
  void SetLimitOf20DollarPurchase();
  bool IsLimitOf20DollarPurchaseSet = false;
  static int32_t LimitFor20DollarIAPPurchase();
  static void set_LimitFor20DollarIAPPurchase(int32_t value);
  // The limited-time (summer) offers bought, saved.
  static int32_t OfferBuyCount();
  static void set_OfferBuyCount(int32_t value);
  // The pack value tables from the game data's "IAP" array, read once per
  // run; a later text changes nothing.
  void ParseIAPData(const std::string& jsonString);
  void ParseIAPDataLite(const std::string& jsonString);
  void ChangeIAPDataAccordingToExperiment(int32_t count);
  // Reads them from Global.gameData once the loading scene has put it there
  // (one try per run).
  void ReadPackValuesFromGameData();
  bool gameDataPackValuesTried = false;
  // The rows the older packs read (0 to 9).
  static constexpr size_t kPackValueRowsInUse = 10;
  void PopulateCoinsGemsSKUId();
  PopularTagSKUId popularTagSKUId;
  // NonPayer before the first purchase, Payer after it.
  void SetTypeOfPayer();
  contracts::TypeOfPayer typeOfPayer = contracts::TypeOfPayer::NonPayer;
  // The pack value tables, C[r] and G[r] (declared here for the grant and the
  // counters, which read them; filled from the IAP configuration).
  std::vector<PurchaseValue> purchaseValueForCoinPack;
  std::vector<PurchaseValue> purchaseValueForGemPack;
  // The festival pass's product ids (declared here for the success handling).
  std::string SKU_BattlePass = "battle_pass_purchase";
  std::string SKU_BattlePass_Discount = "golden_key_discounted_price";

  // --- Entry points and the no-answer guard (InAppPurchaseEntry.cpp) ---
  void PurchaseItem(const std::string& packId);
  void PurchaseSuperchefTickets(const std::string& packId);
  void PurchaseLocationOffered();
  void PurchasePiggyBank(const std::string& skuId);
  void PurchaseOfferIapOfOfferStack(const std::string& skuId);
  void PurchaseOfferIapOfIapMenuUiElement(const std::string& skuId);
  // A failed purchase: the failure popup, the loading screen closed.
  void purchaseFailedEvent(int item, const std::string& reason);
  // The shared purchase loading screen (a dimmed cover with a spinner over
  // the current scene), built at its first showing; null before that and
  // once its scene has gone.
  engine::GameObject* loadingScreen();
  void set_isOperationTimerStart(bool value);
  void set_operationTimeOutValue(int seconds);
  // A purchase remembered while the store starts.
  ItemToBuy itemToBuy = ItemToBuy::None;
  std::string itemIndexToBuy;
  // Buys a remembered festival booster pack once the store has started
  // (RvfBoosterPackPurchaser.PurchaseBooster); unset without the festival.
  std::function<void(const std::string& productId)> replayBoosterPurchase;
  std::optional<std::string> pendingIapPurchaseSource;
  bool isOperationTimerStart = false;
  std::string productSKU;
  std::string transaction_id;
  // The coin twin of PurchaseItem, and the Brazil street's early unlock.
  void PurchaseCoinItem(const std::string& packId);
  void PurchaseBrazilStreet();
  // Global.iap_purchase_source = the pending source when one is set, else
  // "main_store"; the pending source is used up.
  void ApplyPendingIapPurchaseSource();
  void ShowLoadingScreen();
  void HideLoadingScreen();
  // Every frame: the routines' half-second waits and the no-answer guard,
  // which counts one tick per second of unscaled time (at most one a frame)
  // and gives up after operationTimeOutValue ticks: the loading screen
  // closes with a message and nothing is forgotten (the store keeps the
  // purchase and delivers it again; the remembered purchase stays).
  void UpdateEntry(float unscaledDelta);
  // The store could not start (no store or back end to sell through): a
  // purchase the player is waiting on under the loading screen ends now,
  // with the word that the store cannot sell just now ("serverConnectionFailed"),
  // rather than at the guard's give-up. Nothing was bought, so nothing is
  // remembered.
  void OnStoreCouldNotStart();
  static void InstallEntryForRun(engine::Engine& engine);
  int operationTimeOutValue = 30;
  int tick = 0;
  float unscaleTime = 0;
  std::string errorCode;
  bool iAPClickedWhenOfferAvailable = false;
  // Turns a store pack id into the product it buys: the catalogue's packs
  // first once it answers here, then the older packs' fixed ids and member
  // names. Nothing when no source knows the id; the purchase is refused.
  using PackResolver = std::function<std::optional<std::string>(const std::string& packId)>;
  std::vector<PackResolver> packResolvers;
  std::optional<std::string> ResolvePack(const std::string& packId);
  // The half-second wait of a started pack or street routine, counted in
  // the frames' unscaled time.
  struct PendingEntryRoutine {
    enum class Kind { Pack, CoinPack, Street } kind;
    std::string packId;
    double waited = 0;
  };
  // How the store pack and coin pack entry points differ.
  struct PackEntryKind {
    PendingEntryRoutine::Kind routine;
    ItemToBuy remembered;
    const char* readyLog;  // null: none
    const char* notReadyLog;
    const char* buttonName;
    bool logsStartTime;
  };
  void StartPackEntry(const std::string& packId, const PackEntryKind& kind);
  void PrepareNoCurrencyPurchase(const std::string& sku);
  void UseOthersSource();
  std::string LocationSku() const;
  std::optional<PendingEntryRoutine> pendingEntryRoutine;
  // The purchase facade as the entry points use it: the run's Purchaser.
  struct FacadeCalls {
    std::function<bool()> isInitialized;
    std::function<void()> initializePurchasing;
    std::function<void(const std::string& sku, const std::string& source)> buyConsumable;
    // The store's currency code for a product; empty when it does not know it.
    std::function<std::string(const std::string& sku)> currencyCode;
  };
  static FacadeCalls RunFacade();
  FacadeCalls facade = RunFacade();
  engine::Ref<engine::GameObject> purchaseLoadingScreen;
  void RunEntryRoutine(const PendingEntryRoutine& routine);

  // --- Price display (InAppPurchasePrices.cpp) ---
  // Writes the store's prices into the price labels registered below, with
  // a struck-out higher price beside them; an entry still "null" leaves its
  // labels as they were.
  void LocalizePrices();
  static constexpr size_t kLocalizedPriceEntries = 26;
  // The store's price text and decimal price per entry ("null" and 0 until
  // the store knows the product).
  std::vector<std::string> localizedPriceValue = std::vector<std::string>(kLocalizedPriceEntries, "null");
  std::vector<double> localizedPrice = std::vector<double>(kLocalizedPriceEntries, 0.0);
  // Put before struck-out prices: the symbol of the store's currency code
  // of the first priced entry; empty while no entry is priced.
  std::string localizedCurrencySymbol;
  static std::string CurrencySymbol(std::string_view currencyCode);
  // price + price x percent / 100 in decimal arithmetic, in its own decimal
  // text ("2.985"), after the symbol.
  static std::string StruckPrice(std::string_view symbol, double price, int32_t percent);
  // A price text as a number (dot or comma decimals, group marks and a
  // currency sign around it ignored); nothing for a text without one.
  static std::optional<double> CurrencyToDouble(const std::string& currentCurency);
  // The combo and starter amounts in their labels, grouped ("12,500").
  void SetGameCurrencyValues();
  // The strike-out percentages of the remote store record.
  int32_t coinsStrikeOutPercent = 0;
  int32_t gemsStrikeOutPercent = 0;
  // The labels of the store screen and the main menu's offer panels that
  // show prices and amounts; the screens register theirs when built.
  struct PriceLabels {
    std::vector<engine::Ref<engine::ui::Text>> priceLabel;
    std::vector<engine::Ref<engine::ui::Text>> strikePriceLabel;
    std::vector<engine::Ref<engine::ui::Text>> starterPackPrice;
    std::vector<engine::Ref<engine::ui::Text>> offerPackPrice;
    engine::Ref<engine::ui::Text> coinOfferPrice;
    engine::Ref<engine::ui::Text> gemsOfferPrice;
    std::vector<engine::Ref<engine::ui::Text>> comboCoinValueText;
    std::vector<engine::Ref<engine::ui::Text>> comboGemValueText;
    std::vector<engine::Ref<engine::ui::Text>> starterCoinValueText;
    std::vector<engine::Ref<engine::ui::Text>> starterGemValueText;
  };
  PriceLabels priceLabels;
  // The festival's answer to new prices (RvfManager.OnChangeLocalizedPrices).
  std::function<void()> onChangeLocalizedPrices;

  // --- Purchase analytics record and offer amounts (InAppPurchaseRecord.cpp) ---
  // Describes productSKU in the record: the fixed amounts of the older packs
  // and offers, then the first lookup that knows it (the offer stack's
  // cascade), then its category. An unknown product leaves the amounts.
  void SetSwrveData();
  // The entry points' extras: the offer popup's id ("null" when none), the
  // price in US dollars ("0" when unknown) and the content from the amounts.
  void SetRecordExtras(bool logMissingSources);
  // The periodic and anniversary offers' amounts and percentage for the
  // offer-popup replay; other products leave them.
  void SetOfferAmountsForReplay(const std::string& sku);
  void SetOfferIDForThanksgivingAnalytics();
  // The amounts the record gives an older pack or offer with the current
  // tables and offerPercent; nothing for another product or a missing row
  // (logged with whenNoRow after the product's name).
  std::optional<PurchaseValue> RecordAmounts(const std::string& sku,
                                             std::string_view whenNoRow = "the purchase record keeps its amounts");
  static bool IsAnniversaryOffer(const std::string& sku);
  // The anniversary offer's percent (its badge); nothing for one without.
  static std::optional<int> AnniversaryOfferPercent(const std::string& sku);
  int64_t coinsForSwrve = 0;
  int64_t gemsForSwrve = 0;
  std::string skuCategory;
  std::string skuContent;
  std::string offerName;
  std::string usdPrice;

  // --- Success handling (InAppPurchaseSuccess.cpp) ---
  // One purchase the back end found valid: GrantProduct, then, when
  // something paid it, ReportGranted. True when some part of the game paid
  // the product.
  bool purchaseSucceededEvent(const std::string& sku, const std::string& receipt, bool streetPurchase);
  // The spender segment the purchase count (this purchase counted) reaches
  // for the first time: marked and sent once, whichever road paid it.
  static void SendSpenderSegments();
  // A feature that may claim a bought product: claim answers true when the
  // product was its own (and it paid it). Tried in list order; the first
  // that claims ends the step.
  struct PurchaseReceiver {
    std::string name;
    std::function<bool(const std::string& sku)> claim;
    std::string claimedLog;
    // Whether it would pay the product now (the payer table asks it; a
    // receiver without it pays nothing), and the products it sells, for the
    // store to declare when it starts; none while unset.
    std::function<bool(const std::string& sku)> pays = nullptr;
    std::function<std::vector<std::string>()> productIds = nullptr;
  };
  static std::vector<PurchaseReceiver> DefaultPurchaseReceivers();
  std::vector<PurchaseReceiver> purchaseReceivers = DefaultPurchaseReceivers();
  // What the receiver paying the product being granted credited, for the
  // currency_sourced report that follows (the catalogue's packs set it); the
  // grant clears it before it asks the receivers, so a receiver that sets
  // nothing reports nothing sourced.
  std::optional<PurchaseValue> receiverCredited;
  // The street sold for real money (the restaurant-unlock offer): claim
  // unlocks the street for sale, pays says whether one is for sale; unset,
  // a location product is paid only as the Brazil street's early unlock.
  PurchaseReceiver locationPurchase;
  // The timed events' products, asked after the streets in this order: the
  // chef challenges' tickets, the festival's pass, the festival's booster
  // packs. Each event fills its slot when it runs; an empty slot pays
  // nothing, so its products are not sold.
  static std::vector<PurchaseReceiver> DefaultEventReceivers();
  std::vector<PurchaseReceiver> eventReceivers = DefaultEventReceivers();
  // An older pack: its flight starts from (x, y, z) and the pack is paid in
  // the same call; the controller stays in flight only while pieces fly.
  void PayOlderPack(PackRequested pack, float x, float y, float z, bool coins, bool gems);
  // The product being handled; empty between purchases.
  std::string tapItemSKU;
  // The last product handled, for the monetized counters.
  std::string product_id;

  // --- Who pays each product (InAppPurchaseSuccess.cpp) ---
  // The parts of the game that pay a bought product, in the order the grant
  // asks them. The purchase road reads this one table: a product no row pays
  // is refused before the store charges for it and, delivered anyway (a
  // purchase from an older build), is left with the store; the grant pays
  // through the row that pays it; the analytics report what that row
  // granted, after it.
  enum class PayerKind {
    // A feature on the receivers' chain (the catalogue among them).
    FeatureReceiver,
    // The mini store's packs (the view tapped, else the record's).
    MiniStore,
    // A shown offer tile of the server offers.
    OfferTile,
    // The older packs and the store's own coin and gem packs.
    OlderPack,
    // A street bought for real money as the Brazil street's early unlock.
    EarlyUnlockStreet,
    // The street product of the street screen's purchase under way.
    StreetScreen,
    // A street bought through the restaurant-unlock offer.
    StreetOffer,
    // A timed event's product (eventReceivers).
    EventReceiver,
  };
  struct Payer {
    PayerKind kind;
    // The feature or event receiver, for FeatureReceiver and EventReceiver.
    const PurchaseReceiver* receiver = nullptr;
  };
  // Every row that would pay `sku` now, in the grant's order; more than one
  // is a fault of the features' product lists.
  std::vector<Payer> PayersOf(const std::string& sku) const;
  // The row that pays `sku`; nothing when no part of the game pays it.
  std::optional<Payer> PayerOf(const std::string& sku) const;
  bool PaysFor(const std::string& sku) const { return PayerOf(sku).has_value(); }
  // The row's name, for log lines.
  static std::string_view NameOf(const Payer& payer);
  // What a grant paid: the row, and the coins and gems an older pack put in
  // the wallet (the features report their own amounts).
  struct Granted {
    Payer by;
    PurchaseValue amount;
    // The pitch's own pack or popup took the purchase.
    bool pitchTook = false;
  };
  // Pays `sku` through its row and only that row; nothing when the row
  // could not pay it (its record unread, its street already open) or no row
  // pays it. Sends no analytics.
  std::optional<Granted> GrantProduct(const std::string& sku, bool streetPurchase);
  // The older store's reports of a purchase granted through its road (the
  // pitch, the street, delivered, currency sourced with the amount granted,
  // the monetized counters, the spender segments); the mini store and the
  // offer tiles report their own.
  void ReportGranted(const std::string& sku, const Granted& granted);
  // Whether the row's purchases take the older store's road (and reports).
  static bool OnOlderRoad(PayerKind kind);

  // --- Pack grant (InAppPurchaseGrant.cpp) ---
  // Pays `pack` into the wallet and the lifetime totals, counts its offers,
  // thanks the player, then refreshes the store, the payer type and the HUD
  // and clears the pending pack. Each purchase is paid by its own call; a
  // flight's landing calls only ClosePurchase.
  void UpdateCoinsAndGoldAfterAnim(PackRequested pack);
  // The grant's two halves: PayPack pays and refreshes the store and the
  // payer type, then puts packRequested back to Default; ClosePurchase
  // returns the controller to idle and refreshes the HUD.
  void PayPack(PackRequested pack);
  void ClosePurchase();
  // What the seasonal offers pay on top of a pack just paid: the day's bonus
  // of the Christmas or Chinese New Year offer, the Thanksgiving or Cyber
  // Monday double payout. Asked once per paid pack with the pack (for a
  // catalogue pack, the store pack of its place) and what it paid; the
  // seasonal offers count the purchase there. Unset, nothing is added.
  std::function<PurchaseValue(PackRequested pack, PurchaseValue paid)> seasonalExtra;
  // Row r of a value table; nothing beyond the table's rows.
  std::optional<PurchaseValue> CoinRow(int r) const;
  std::optional<PurchaseValue> GemRow(int r) const;
  // The pack the last flight was started for; Default once paid.
  PackRequested packRequested = PackRequested::Default;
  // A purchase's flight is in the air (its landing pulses the HUD counters).
  bool isInApp = false;
  // The controller's current offer percentage.
  int32_t offerPercent = 0;
  // The last offer-stack tile paid (read by the monetized counters).
  std::string presentCascadeSKU;
  int32_t presentCascadeCoins = 0;
  int32_t presentCascadeGems = 0;

  // --- Reward flight (InAppPurchaseFlight.cpp) ---
  // Ten coins and/or ten gems fly from the pack's place to the HUD counters.
  // Decoration only: the pack was paid before. Returns whether anything flew.
  bool CoinLerpAnim(float startPos_x, float startPos_y, float startPos_z, bool isCoin, bool isGold);
  bool isGoldHUDAnim = false;
  bool isCoinHUDAnim = false;
  // The menu HUD's coin and gem counters; nothing while no menu HUD is up.
  std::optional<engine::Vector3> coinTargetPos();
  std::optional<engine::Vector3> goldTargetPos();
  // Where the flight of store slot `slot` starts: the slot's place on the
  // store screen, the world origin until the screen registers its slots.
  std::vector<engine::Vector3> coinStartPos;
  engine::Vector3 CoinStartPos(int slot) const;

  // --- Monetized counters (InAppPurchaseCounters.cpp) ---
  // Adds what product `sku` brought to the lifetime monetized counters
  // ("mGCC", "mPCC"), then sends the two delivered events. The wallet is not
  // touched: the grant or the feature that sold it paid the pack.
  void AddCoinOrGems(const std::string& sku);
  // The coins and gems the older product `sku` brings to the counters;
  // nothing for a product the older store does not know.
  std::optional<PurchaseValue> MonetizedValue(const std::string& sku);

 private:
  engine::Engine& engine_;
};

}  // namespace store
