#pragma once
// Experience rebalancing and the player-level rewards, both from the content
// delivery network:
//  - the XP reward table "XpData/XpRewardData" (a versioned data file,
//    enciphered; remote record "TRV_XpRewardRebalancing" names its version):
//    the coin and gem reward of each player level;
//  - the rebalancing document "XpRebalancingData.txt" (plain text; the same
//    record's xpDataVersion): three variants of every product's and
//    ingredient's XP and of the player XP table. The player's A/B variant
//    picks one, which is written into the product catalogue, the ingredient
//    XP list and the upgrade catalogue's player XP table; for a player below
//    level 20 the reward table's coins and gems replace the variant's.
//
// The three registry objects take over their stand-ins
// (XpDependencies::Initialize, from the module's install; the registry's own
// registration keeps the mappings). The
// dispatcher stores a new remote text with the handler's ReceiveRemoteData
// and starts the table's fetch with XpRewardDataDownloader::DownloadXpRewardData.
// XpRebalancing::CheckVersion runs once per run, after the A/B variants are
// assigned. The rewards feature's load step is one call:
//
//   XpDependencies::XpRewardDataHandler()->LoadData();

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/paths/AwsUrl.h"
#include "core/remoteconfig/DataHandlerStandIns.h"
#include "engine/json/JsonRecord.h"

namespace engine {
class Engine;
}

namespace liveops::xp {

// The remote record of "TRV_XpRewardRebalancing".
struct XpRewardFirebaseData {
  TRV_JSON_FIELDS(XpRewardFirebaseData, killSwitch, useUpdatedValues, version, xpDataVersion)
  bool killSwitch = true;
  bool useUpdatedValues = false;
  // The reward table's wanted version.
  std::string version = "V_1.0";
  // The rebalancing document's wanted version.
  int32_t xpDataVersion = 2;
};

// The reward table: {"XpData":[...]}, one row per player level from 0.
struct XpRewardData {
  struct Data {
    TRV_JSON_FIELDS(Data, Level, PlayerXp, GemReward, CoinReward)
    int32_t Level = 0;
    int32_t PlayerXp = 0;
    int32_t GemReward = 0;
    int32_t CoinReward = 0;
  };
  TRV_JSON_FIELDS(XpRewardData, XpData)
  std::vector<Data> XpData;
};

std::optional<XpRewardData> ReadXpRewardTable(std::string_view text);

// The player XP table of a variant; the lists are comma-separated texts.
struct PlayerXpData {
  TRV_JSON_FIELDS(PlayerXpData, target, player_initial_target, variable, xp_coinreward, xp_gemreward)
  std::string target;
  std::string player_initial_target;
  std::string variable;
  std::string xp_coinreward;
  std::string xp_gemreward;
};

struct IngredientXp {
  TRV_JSON_FIELDS(IngredientXp, ingredientXP)
  std::vector<int32_t> ingredientXP;
};

// The product catalogue's XP values a rebalancing variant sets (65 of them),
// in the document's order.
#define TRV_PRODUCT_XP_FIELDS(X)  \
  X(mainBeverageXP)               \
  X(SideBeverage1_XP)             \
  X(SideBeverage2_XP)             \
  X(SpecialItem1_XP)              \
  X(SpecialItem2_XP)              \
  X(AppetizerXP)                  \
  X(PeachIcedTeaXP)               \
  X(ChickenWingsXP)               \
  X(ChocolateTruffleXP)           \
  X(smoothieXP)                   \
  X(cornXP)                       \
  X(churrosXP)                    \
  X(waffleXP)                     \
  X(donutXP)                      \
  X(hotChocolateXP)               \
  X(sandwichColaXP)               \
  X(sandwichSoupXP)               \
  X(sandwichCookiesXP)            \
  X(asianGreenTeaXP)              \
  X(asianDumplingXP)              \
  X(asianPuddingXP)               \
  X(bbqMiniKeyLimePieXP)          \
  X(bbqcapXP)                     \
  X(bbqLollipopXP)                \
  X(bbqcottonCandyXP)             \
  X(bbqMugXP)                     \
  X(breakfastPancakeXP)           \
  X(breakfastDanishPastryXP)      \
  X(breakfastOrangeJuiceXP)       \
  X(waffleRedvelvetChocolateXP)   \
  X(waffletCupCakeXP)             \
  X(waffletValinal_MilkShakeXP)   \
  X(waffletChocolate_MilkShakeXP) \
  X(spearmintSmoothieXP)          \
  X(roseSmoothieXP)               \
  X(forestBerrySmoothieXP)        \
  X(cakepopXP)                    \
  X(BaloonXP)                     \
  X(CupsXP)                       \
  X(LolipopXP)                    \
  X(PopcornXP)                    \
  X(PretzelXP)                    \
  X(FortuneCookiesXP)             \
  X(CrumpetXP)                    \
  X(CiderXP)                      \
  X(CherrytratXp)                 \
  X(SchorleXP)                    \
  X(CocolateFondueXP)             \
  X(BlackForestXp)                \
  X(cucumberFrescaXP)             \
  X(pineappleFrescaXP)            \
  X(tamarindFrescaXP)             \
  X(watermelonFrescaXP)           \
  X(tresLechesCakeXP)             \
  X(Space_neutronZingXP)          \
  X(Space_spaceKababXP)           \
  X(Space_tessaractChurrosXP)     \
  X(Ramen_Mochi_XP)               \
  X(Ramen_JapaneseFan_XP)         \
  X(Ramen_ChocolateStick_XP)      \
  X(Ramen_KawaiiPlushies_XP)      \
  X(Ramen_KitsuneMask_XP)         \
  X(Taco_Flan_XP)                 \
  X(Tandoor_Halwa_XP)             \
  X(Tandoor_Lassi_XP)

// The catalogue's built-in XP values (Products), which a variant's record
// starts from.
struct BuiltInProductXp {
#define PRODUCT(name, id, street)
#define PRODUCT_MARKER(name, value)
#define PRODUCT_XP(name, value) static constexpr int32_t name = value;
#include "gameplay/kitchen/catalogue/ProductCatalogue.def"
};

// The XP of each served item of fixed recipe in a variant, by the name of the
// catalogue's value it replaces; one the document leaves out is the
// catalogue's built-in value, so applying a variant always sets all 65.
// clang-format off
struct ProductXp {
  template <class TrvSelf, class TrvVisitor>
  static void TrvJsonVisit(TrvSelf& self, TrvVisitor&& visit) {
    TRV_PRODUCT_XP_FIELDS(TRV_JSON_VISIT_FIELD)
  }
#define TRV_PRODUCT_XP_MEMBER(name) int32_t name = BuiltInProductXp::name;
  TRV_PRODUCT_XP_FIELDS(TRV_PRODUCT_XP_MEMBER)
#undef TRV_PRODUCT_XP_MEMBER
};
// clang-format on

// One variant of the rebalancing document.
struct XpRebalancingVariant {
  TRV_JSON_FIELDS(XpRebalancingVariant, productXp, ingredientXp, PlayerXP)
  ProductXp productXp;
  IngredientXp ingredientXp;
  PlayerXpData PlayerXP;
};

struct XpRebalancingJson {
  TRV_JSON_FIELDS(XpRebalancingJson, variant_a, variant_b, variant_c)
  XpRebalancingVariant variant_a;
  XpRebalancingVariant variant_b;
  XpRebalancingVariant variant_c;
};

// The document as its record: nothing unless all three variants are objects
// whose player XP tables read (each list of whole numbers).
std::optional<XpRebalancingJson> ReadXpRebalancingDocument(std::string_view text);

// The 65 product XP values a variant sets, in the document's order.
const std::vector<std::string_view>& ProductXpNames();

// Game+Config+Sheets/XpRewardRebalancing/<version>/XpRewardData.txt
class XpRewardDataURL : public Corvane::Tarvello::AWS::AwsUrl {
 public:
  std::string GetSubFolderName() const override;
  std::string GetFeatureName() const override { return "XpRewardRebalancing/"; }
  std::string GetModuleName() const override { return ""; }
  std::string GetFileName() const override { return "XpRewardData"; }
};

class XpRewardFirebaseDataHandler
    : public ::Corvane::Tarvello::Dependepncy::RemoteConfigRecordHandler<XpRewardFirebaseData,
                                                                         ::XpRewardFirebaseDataHandler> {
 public:
  static constexpr std::string_view RemoteConfigKey = "TRV_XpRewardRebalancing";
  static constexpr std::string_view FirebaseXpRewardDataPP = "FirebaseXpRewardData";

  XpRewardFirebaseDataHandler() : RemoteConfigRecordHandler(std::string(FirebaseXpRewardDataPP)) {}

  std::string FirebaseXpRewardData() const { return firebaseData(); }
  void set_FirebaseXpRewardData(std::string_view json) { set_firebaseData(json); }
  void SetXpRewardData() { ApplyData(); }
  const XpRewardFirebaseData& FirebaseRecord() const { return record(); }
  // Stores and applies the text, with a log line when it does not read.
  void ReceiveRemoteData(std::string_view rawJson) override;
};

class XpRewardDataHandler : public ::XpRewardDataHandler {
 public:
  static constexpr std::string_view XpRewardDataFileName = "XpData/XpRewardData";
  static constexpr std::string_view XpRewardDataVersionPP = "XpRewardDataVersion";

  // Reads the stored table, else the packaged one, into XpData. A text that
  // does not read is logged and leaves the table already held.
  void LoadData() override;
  bool loaded() const { return loaded_; }
  // Builds XpCoinReward and XpGemReward from the rows after the first (level
  // 0 gives nothing); both stay empty without a table.
  void LoadXpRewardData() override;

  std::optional<XpRewardData> XpData;
  std::string XpCoinReward;
  std::string XpGemReward;

  static std::string XpRewardDataVersion();
  static void set_XpRewardDataVersion(const std::string& version);

 private:
  bool loaded_ = false;
};

class XpRewardDataDownloader : public ::XpRewardDataDownloader {
 public:
  // The version check and, for a new version, the fetch; the fetched table is
  // read at the next start.
  void DownloadXpRewardData() override;
};

// The rebalancing document's holder, one per run (an engine service).
class XpRebalancing {
 public:
  static constexpr int XpLevelTillUpdatedValueCanBeUsed = 20;
  static constexpr std::string_view LocalFileName = "XpRebalancingData.txt";
  static constexpr std::string_view SavedVersionPP = "XpRebalancingVersionSaved";

  static XpRebalancing* Instance();
  static void InstallForRun(engine::Engine& engine);

  // Once per run: applies the stored document when it is the wanted version,
  // else fetches the wanted one.
  void CheckVersion();
  // Writes the variant's values into the catalogues (variant 0 a, 1 b, 2 c,
  // any other a).
  void SetXpData(int variant);

  int32_t xpRebalancingVersion = 2;
  std::string fileDownloadingPath;
  std::string xpRebalancingData;
  std::optional<XpRebalancingJson> xpRebalancingJson;
  bool checked = false;

  static int32_t SavedVersion();

 private:
  void DownloadXpRebalancingData();
  void ApplyHeld();
};

class XpDependencies {
 public:
  static void Initialize();
  static std::shared_ptr<::liveops::xp::XpRewardFirebaseDataHandler> XpRewardFirebaseDataHandler();
  static std::shared_ptr<::liveops::xp::XpRewardDataHandler> XpRewardDataHandler();
  static std::shared_ptr<::liveops::xp::XpRewardDataDownloader> XpRewardDataDownloader();
};

}  // namespace liveops::xp
