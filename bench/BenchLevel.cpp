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
#include "engine/render/Screen.h"
#include "engine/storage/Paths.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/UiModule.h"
#include "gameplay/appliances/appetizer/PotatoWedgesManager.h"
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "gameplay/customers/character/MoveCustomer.h"
#include "gameplay/customers/extras/CustomerExtras.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/level/data/LevelData.h"
#include "gameplay/level/session/GameManager.h"
#include "progression/upgrades/catalogue/UpgradeManager.h"
#include "scenes/pastastreet/PastaStreetLevel.h"
#include "state/global/Global.h"
#include "ui/animevents/AnimationEvents.h"

namespace bench {

namespace {

// Far beyond any measurement, in the catalogue's seconds.
constexpr int kStretchedSeconds = 100000;
constexpr int kStreet = 0;

// The upgrade catalogue as the program installs it (UpgradeManager for the
// whole run, answering the kitchen's, the plates' and the trays' upgrade
// reads), with every kitchen entry of street 0 saved as bought up to its
// highest level, so the kitchen has all its stations. Preparation times are
// stretched so a started station never finishes while frames are timed.
void InstallTopLevelCatalogue(engine::Engine& engine) {
  // The catalogue's own maxima, read before anything is saved.
  if (!UpgradeManager::LoadGameData()) throw std::runtime_error("the packaged game data could not be read");
  auto saveTop = [](UpgradeManager::KitchenKind kind, const auto* rows) {
    if (!rows) throw std::runtime_error("the game data has no kitchen of street 0");
    for (size_t i = 0; i < rows->size(); ++i)
      engine::PlayerPrefs::SetString(UpgradeManager::LevelKey(kind, kStreet, static_cast<int>(i)),
                                     Global::ScrambledText((*rows)[i].maxUpgradeLevel));
  };
  saveTop(UpgradeManager::KitchenKind::Ingredient, UpgradeManager::IngredientRecords(kStreet));
  saveTop(UpgradeManager::KitchenKind::Product, UpgradeManager::Products(kStreet));
  saveTop(UpgradeManager::KitchenKind::Appliance, UpgradeManager::Appliances(kStreet));

  // Read again, with those levels, on the first frame before the scene.
  InstallUpgradeManagerForRun();
  engine.Step(kFrameDelta);
  if (!UpgradeManager::instance()) throw std::runtime_error("the upgrade catalogue is not in place");
  for (ApplianceUpgrade& row : *UpgradeManager::Appliances(kStreet))
    for (int& t : row.preprationTime)
      if (t > 0) t = kStretchedSeconds;
}

int IngredientLevel(int entry) {
  const IngredientUpgrade* row = UpgradeManager::Ingredient(kStreet, entry);
  return row ? row->upgradeLevel : 0;
}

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

bool ActiveSelf(const engine::GameObject* go) { return go && go->activeSelf(); }

}  // namespace

struct PastaLevel::Data {
  std::string folder;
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
  pastastreet::MarkLessonsDone();  // no tutorial holds the level up
  CustomerExtras::Install();
  pastastreet::RegisterPastaStreetScene();
  InstallTopLevelCatalogue(*engine_);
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
    if (pastastreet::PlayStarted(street_)) {
      if (LevelData::maxCustomer == 0) throw std::runtime_error("the pasta level has no level data");
      return;
    }
  }
  throw std::runtime_error("the pasta level did not start");
}

void PastaLevel::MakeBusy() {
  engine::InputDriver touch(kFrameDelta);
  auto tray = [&](int entry, const char* form) {
    return "Ingredient" + std::to_string(entry) + form + std::to_string(IngredientLevel(entry));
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
    s.cupsFilling += ActiveSelf(cup->transform()->parent()->gameObject()) && details && details->ID == -1 ? 1 : 0;
  }
  for (ProductManager* plate : street_.plateRecords) s.platesWithItems += plate && !plate->ingredientIDs.empty();
  for (engine::GameObject* c : street_.customers) {
    auto* move = c->GetComponent<MoveCustomer>();
    if (c->activeSelf() && move && move->placeID >= 0 && !move->isComing && !move->isGoing &&
        c->transform()->childCount() > CustomerHandler::customerDefaultChildCount)
      ++s.customersWaiting;
  }
  s.ovenBaking = street_.garlicBread && ActiveSelf(street_.garlicBread->redLight.get());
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
