#include "BenchLevel.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <utility>
#include <vector>

#include "app/localisation/Localization.h"
#include "core/storage/BasicUtilities.h"
#include "core/storage/EncryptDecryptData.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioService.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/InputDriver.h"
#include "engine/json/JsonNode.h"
#include "engine/render/Screen.h"
#include "engine/storage/Paths.h"
#include "engine/storage/Resources.h"
#include "engine/ui/UiModule.h"
#include "gameplay/appliances/appetizer/PotatoWedgesManager.h"
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "gameplay/customers/extras/CustomerExtras.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/customers/character/MoveCustomer.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/catalogue/UpgradeCatalogueData.h"
#include "gameplay/kitchen/plates/PlatesLinks.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/shared/StreetKitchenLinks.h"
#include "gameplay/level/data/LevelData.h"
#include "gameplay/level/session/GameManager.h"
#include "state/global/Global.h"
#include "ui/animevents/AnimationEvents.h"

namespace bench {

namespace {

// Far beyond any measurement, in the catalogue's seconds.
constexpr int kStretchedSeconds = 100000;
constexpr int kStreet = 0;

// The packaged catalogue of street 0 with every entry at its highest level,
// served to the kitchen and the plates. Preparation times are stretched so a
// started station never finishes while frames are timed.
class TopLevelCatalogue final : public KitchenUpgradeLink, public PlateUpgradeLink {
 public:
  TopLevelCatalogue() {
    std::optional<std::string> text = engine::Resources::LoadText("ProductData/ServerData");
    if (!text) throw std::runtime_error("the packaged game data ProductData/ServerData is missing");
    const engine::JsonNode data = engine::JsonNode::Parse(*text);
    ingredients_ = UpgradeCatalogueData::ReadIngredients(data, "");
    appliances_ = UpgradeCatalogueData::ReadAppliances(data, "");
    products_ = UpgradeCatalogueData::ReadProducts(data, "");
    for (auto& row : ingredients_) row.upgradeLevel = row.maxUpgradeLevel;
    for (auto& row : products_) row.upgradeLevel = row.maxUpgradeLevel;
    for (auto& row : appliances_) {
      row.upgradeLevel = row.maxUpgradeLevel;
      for (int& t : row.preprationTime)
        if (t > 0) t = kStretchedSeconds;
    }
  }

  const IngredientUpgrade* ingredientUpgrade(int street, int entry) override {
    return Row(ingredients_, street, entry);
  }
  const ApplianceUpgrade* applianceUpgrade(int street, int entry) override { return Row(appliances_, street, entry); }
  const ProductUpgrade* productUpgrade(int street, int entry) override { return Row(products_, street, entry); }
  const ApplianceUpgrade* festivalApplianceUpgrade(int) override { return nullptr; }

  int ingredientLevel(int entry) const { return ingredients_.at(static_cast<size_t>(entry)).upgradeLevel; }

 private:
  template <class T>
  static const T* Row(const std::vector<T>& rows, int street, int entry) {
    if (street != kStreet || entry < 0 || entry >= static_cast<int>(rows.size())) return nullptr;
    return &rows[static_cast<size_t>(entry)];
  }
  std::vector<IngredientUpgrade> ingredients_;
  std::vector<ApplianceUpgrade> appliances_;
  std::vector<ProductUpgrade> products_;
};

// Eight customers, one a second from the start, each ordering from every
// line of the kitchen; four stand at the counter, the others queue.
std::string LevelFile(int level) {
  const std::vector<std::string> orders = {"0|4|7", "5|4", "1|7", "6|4|7", "2|5", "3|4", "0|6", "5|7"};
  std::string object = "{\"ReferenceLevel\":" + std::to_string(level) + ",\"SIZE\":" + std::to_string(orders.size()) +
                       ",\"TARGET\":100000,\"TIME\":" + std::to_string(kStretchedSeconds);
  for (size_t i = 0; i < orders.size(); ++i) {
    const int items = static_cast<int>(std::count(orders[i].begin(), orders[i].end(), '|')) + 1;
    object += ",\"C" + std::to_string(i + 1) + "\":\"" + std::to_string(i) + "," + std::to_string(items) + "," +
              std::to_string(kStretchedSeconds) + "," + std::to_string(i) + "," + orders[i] + "\"";
  }
  return "{\"Level" + std::to_string(level) + "\":[" + object + "}]}";
}

bool Shown(const engine::GameObject* go) { return go && go->activeSelf(); }

}  // namespace

struct PastaLevel::Data {
  std::string folder;
  std::shared_ptr<TopLevelCatalogue> catalogue;
};

bool BusyState::everythingBusy() const {
  return pansCooking == 6 && cupsFilling == 3 && platesWithItems == 5 && customersWaiting == 4 && ovenBaking;
}

std::string BusyState::Describe() const {
  std::ostringstream out;
  out << pansCooking << " pans cooking, " << cupsFilling << " cups filling, " << platesWithItems
      << " plates with items, " << customersWaiting << " customers waiting, oven " << (ovenBaking ? "baking" : "idle");
  return out.str();
}

PastaLevel::PastaLevel() : data_(std::make_unique<Data>()) {
  engine::Log::SetEcho(std::getenv("TARVELLO_BENCH_LOG") != nullptr);
  // Saved data and level files are enciphered as in the program.
  EncryptDecryptData::EnsureReady();
  char pattern[] = "/tmp/tarvello-bench-XXXXXX";
  if (!mkdtemp(pattern)) throw std::runtime_error("no temporary data folder");
  data_->folder = pattern;
  engine::Paths::set_persistentDataPath(data_->folder);

  engine_ = std::make_unique<engine::Engine>();
  engine::Screen::SetSize(1280, 720);
  engine::AudioService::Install(*engine_, std::make_shared<engine::NullAudioBackend>());
  engine::ui::UiModule::Install();
  engine::InputFeed::Install();
  RegisterAnimationEventsMethods();
  Global::set_oldLanguageSelected("English");
  Localization::set_language("English");

  Global::cityID = kStreet;
  // The street's lessons are done: no tutorial holds the level up.
  Global::set_isPastaOnBoardingDone(true);
  Global::set_isCoffeeOnBoardingDone(true);
  Global::set_isMissionOnBoardingDone(true);
  Global::set_isAchievementOnBoardingDone(true);
  Global::set_isGarlicBreadOnBoardingDone(true);
  Global::set_isWhitePastaOnBoardingDone(true);
  Global::set_isBurnedPastaOnBoardingDone(true);
  Global::set_isCollectAllCoinsOnBoardingDone(true);
  CustomerExtras::Install();
  pastastreet::RegisterPastaStreetScene();

  data_->catalogue = std::make_shared<TopLevelCatalogue>();
  engine_->SetService<KitchenUpgradeLink>(std::shared_ptr<KitchenUpgradeLink>(data_->catalogue, data_->catalogue.get()));
  engine_->SetService<PlateUpgradeLink>(std::shared_ptr<PlateUpgradeLink>(data_->catalogue, data_->catalogue.get()));
}

PastaLevel::~PastaLevel() {
  engine_.reset();
  engine::Paths::ResetForTests();
  std::error_code ignored;
  std::filesystem::remove_all(data_->folder, ignored);
}

void PastaLevel::Start() {
  Utilities::BasicUtilities::WriteFile("LevelData/CityLevelData", LevelFile(kLevel), true);
  Global::levelNumber = kLevel;
  Global::isGamePlayState = true;
  street_ = pastastreet::BuildPastaStreet();
  // The host puts the level screen up, the goal popup comes and goes.
  for (int i = 0; i < 60 * 20; ++i) {
    Step();
    if (GameManager::canGoInside && street_.levelView.levelGoalDisplay &&
        !street_.levelView.levelGoalDisplay->activeSelf() && street_.gameManager &&
        street_.gameManager->gameObject()->activeSelf()) {
      if (LevelData::maxCustomer == 0) throw std::runtime_error("the pasta level has no level data");
      return;
    }
  }
  throw std::runtime_error("the pasta level did not start");
}

void PastaLevel::MakeBusy() {
  engine::InputDriver touch(kFrameDelta);
  auto tray = [&](int entry, const char* form) {
    return "Ingredient" + std::to_string(entry) + form + std::to_string(data_->catalogue->ingredientLevel(entry));
  };
  // Pasta on the three red and the two white plates, then sauce into the
  // four red and the two white pans.
  for (int i = 0; i < 3; ++i) touch.TapObject(tray(0, "_"));
  for (int i = 0; i < 2; ++i) touch.TapObject(tray(4, "_"));
  for (int i = 0; i < 4; ++i) touch.TapObject(tray(1, "_Raw"));
  for (int i = 0; i < 2; ++i) touch.TapObject(tray(5, "_Raw"));
  touch.TapObject("Appetizer_Raw");
  if (std::getenv("TARVELLO_BENCH_LOG")) std::fprintf(stderr, "after taps: %s\n", Busy().Describe().c_str());
  // The customers come in one a second and stop at their places.
  for (int i = 0; i < 60 * 30 && Busy().customersWaiting < 4; ++i) Step();
  const BusyState busy = Busy();
  if (!busy.everythingBusy()) throw std::runtime_error("not every station is busy: " + busy.Describe());
}

BusyState PastaLevel::Busy() const {
  BusyState s;
  for (FryingPanDetails* pan : street_.panDetails) s.pansCooking += pan && !pan->isEmpty && pan->init ? 1 : 0;
  for (engine::GameObject* cup : street_.coffeeCups) {
    auto* details = cup->GetComponent<ProductDetails>();
    s.cupsFilling += Shown(cup->transform()->parent()->gameObject()) && details && details->ID == -1 ? 1 : 0;
  }
  for (ProductManager* plate : street_.plateRecords) s.platesWithItems += plate && !plate->ingredientIDs.empty();
  for (engine::GameObject* c : street_.customers) {
    auto* move = c->GetComponent<MoveCustomer>();
    if (c->activeSelf() && move && move->placeID >= 0 && !move->isComing && !move->isGoing &&
        c->transform()->childCount() > CustomerHandler::customerDefaultChildCount)
      ++s.customersWaiting;
  }
  s.ovenBaking = street_.garlicBread && Shown(street_.garlicBread->redLight.get());
  return s;
}

long PeakResidentBytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10) * 1024;
  return -1;
}

}  // namespace bench
