// Every street's shipped pictures as its scene binds them: each street's
// scene is loaded as the level map loads it, first with no art at all (so
// every picture is the placeholder its layout sized), then with the street's
// shipped art (its content bundle read, or the game's own sprites). A
// picture whose file is drawn at another size than the layout gives it (the
// art tool's 100 x 100 default: stations overlap and disagree with their
// touch areas), a bound picture no art exists for, and a picture the code
// binds under a name the street's art table gives otherwise (so the table's
// picture is never used) each fail, naming the street and the picture.

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "BundledStreetTestSupport.h"
#include "content/bundles/Game.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/core/Services.h"
#include "engine/render/Camera.h"
#include "engine/render/RegisteredPlaceholders.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Resources.h"
#include "engine/ui/Image.h"
#include "gameplay/appliances/beverage/BeverageManager.h"
#include "gameplay/customers/character/MoveCustomer.h"
#include "gameplay/customers/handler/CustomerDetail.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/customers/orders/CalloutBlocks.h"
#include "gameplay/customers/orders/CustomerOrderBuilder.h"
#include "gameplay/customers/orders/KitchenArt.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/level/ingame/InGameState.h"
#include "gameplay/level/sprites/StreetSpriteBinder.h"
#include "progression/upgrades/catalogue/UpgradeManager.h"
#include "progression/upgrades/catalogue/UpgradeManagerLinks.h"
#include "scenes/festivalstreet/FestivalStreet.h"
#include "scenes/pastastreet/PastaStreet.h"
#include "scenes/pizzastreet/PizzaStreet.h"
#include "support/StationPictures.h"
#include "support/StreetScenes.h"

namespace bundledstreettest {
namespace {

using ArtStreet = streetscenes::StreetScene;

struct ArtSize {
  int w = 0, h = 0;
};

// Every sprite an object of the active scene draws, by name.
std::map<std::string, engine::SpritePtr> DrawnSprites() {
  std::map<std::string, engine::SpritePtr> out;
  for (GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects()) {
    for (engine::SpriteRenderer* r : root->GetComponentsInChildren<engine::SpriteRenderer>(true))
      if (r->sprite()) out.emplace(r->sprite()->name(), r->sprite());
    for (engine::ui::Image* image : root->GetComponentsInChildren<engine::ui::Image>(true))
      if (image->sprite()) out.emplace(image->sprite()->name(), image->sprite());
  }
  return out;
}

// Every name a street's art table gives any field.
std::set<std::string> ArtTableNames(int street) {
  std::set<std::string> names;
  const KitchenArt& art = KitchenArt::ForStreet(street);
  for (const std::string& field : art.Fields())
    for (int i = 0; i < art.Count(field); ++i)
      for (int part = 0;; ++part) {
        std::optional<std::string> name = art.Name(field, i, part);
        if (!name) break;
        names.insert(*name);
      }
  return names;
}

// A name's words (split at "_", blanks and lower-to-upper steps) without its
// trailing upgrade level, and that level ("" when it has none).
std::pair<std::vector<std::string>, std::string> NameWords(const std::string& name) {
  std::vector<std::string> words;
  std::string word;
  auto flush = [&] {
    if (!word.empty()) words.push_back(word);
    word.clear();
  };
  for (size_t i = 0; i < name.size(); ++i) {
    const char c = name[i];
    if (c == '_' || c == ' ') {
      flush();
      continue;
    }
    if (i > 0 && std::isupper(static_cast<unsigned char>(c)) && std::islower(static_cast<unsigned char>(name[i - 1])))
      flush();
    word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  flush();
  std::string level;
  if (!words.empty() && words.back().size() == 1 && std::isdigit(static_cast<unsigned char>(words.back()[0]))) {
    level = words.back();
    words.pop_back();
  }
  return {words, level};
}

// Whether `longer` is `shorter` with a street's or a shape's words in front
// ("FishAndChipsPlate" for "Plate", "RoundGems" for "Gems"; never an "on ..."
// phrase, which names another picture) or with "delivery" added
// ("Crumpet_Delivery" for "Crumpet").
bool SameWordsBut(const std::vector<std::string>& shorter, const std::vector<std::string>& longer) {
  if (shorter.empty() || longer.size() <= shorter.size()) return false;
  const size_t extra = longer.size() - shorter.size();
  if (std::equal(shorter.begin(), shorter.end(), longer.begin() + static_cast<long>(extra)) &&
      std::find(longer.begin(), longer.begin() + static_cast<long>(extra), "on") ==
          longer.begin() + static_cast<long>(extra))
    return true;
  std::vector<std::string> without;
  for (const std::string& w : longer)
    if (w != "delivery") without.push_back(w);
  return without == shorter;
}

// Whether `bound` names the picture `table` names otherwise: the same
// upgrade level, and one name the other with words added.
bool NamesTheSamePictureOtherwise(const std::string& bound, const std::string& table) {
  auto [b, bl] = NameWords(bound);
  auto [t, tl] = NameWords(table);
  if (bl != tl || bl.empty()) return false;
  return SameWordsBut(t, b) || SameWordsBut(b, t);
}

class StreetArtTest : public BundledStreetTest, public testing::WithParamInterface<ArtStreet> {
 protected:
  void LoadStreet(const ArtStreet& c) {
    Global::cityID = c.street;
    Global::isGamePlayState = true;
    engine::SceneManager::LoadScene(c.scene);
    Step(4, kFrame);
  }
  // The street's scene registered with its shipped art, the level to open
  // and the upgrade catalogue read, as the city map leaves them for a level.
  static void ReadyStreetAtLevel(const ArtStreet& c, int level, engine::ServiceSet& catalogue) {
    c.registerScene();
    engine::Sprites::ResetForTests();
    engine::Sprites::SetFolder("");
    stationpictures::ReadShippedArt(c.street);
    Global::levelNumber = level;
    const std::optional<std::string> gameData = engine::Resources::LoadText("ProductData/ServerData");
    ASSERT_TRUE(gameData);
    UpgradeManager::ParseUpgradeData(*gameData);
    UpgradeManagerLinks::Install(catalogue, std::make_shared<UpgradeManagerLinks>());
  }
  // The street's level as a new player opens it, the level screen up.
  void OpenTheLevel(const ArtStreet& c, int level, engine::ServiceSet& catalogue);
  void ExpectStationsApartAtTheOpeningOf(const ArtStreet& c, int level);
  static engine::SpritePtr Shipped(int street, const std::string& name) {
    const auto& dict = Game::spriteDict[static_cast<size_t>(street)];
    if (auto it = dict.find(name); it != dict.end() && it->second) return it->second;
    return engine::Sprites::Find(name);
  }
};

TEST_P(StreetArtTest, EveryPictureTheStreetBindsShipsAtItsLayoutSizeUnderItsArtTablesName) {
  const ArtStreet c = GetParam();
  c.registerScene();
  const std::set<std::string> table = ArtTableNames(c.street);

  // With no art: the placeholders the scene and kitchen registered, at the
  // size their layout gives them.
  testing_support::TempFolder empty{"street-art-empty"};
  engine::Sprites::SetFolder(empty.path());
  LoadStreet(c);
  std::map<std::string, ArtSize> asked;
  for (const auto& [name, sprite] : DrawnSprites())
    if (sprite->isPlaceholder() && engine::Sprites::Find(name) == sprite)
      asked[name] = {sprite->widthPx(), sprite->heightPx()};
  // A table's name no object draws yet: its registered size, or for a later
  // upgrade level of a picture drawn at level 0, that picture's size (it
  // takes its place).
  const std::map<std::string, ArtSize> drawn = asked;
  for (const std::string& name : table) {
    engine::SpritePtr s = engine::Sprites::Find(name);
    if (!s || !s->isPlaceholder() || asked.count(name)) continue;
    const bool levelled = name.size() > 2 && name[name.size() - 2] == '_' && name.back() > '0' && name.back() <= '9';
    auto first = levelled ? drawn.find(name.substr(0, name.size() - 1) + "0") : drawn.end();
    asked[name] = first != drawn.end() ? first->second : ArtSize{s->widthPx(), s->heightPx()};
  }
  ASSERT_FALSE(asked.empty()) << c.scene;

  // Names bound by code that the art table gives otherwise.
  std::vector<std::string> renamed;
  for (const auto& [bound, size] : asked) {
    if (table.count(bound)) continue;
    for (const std::string& name : table)
      if (!asked.count(name) && NamesTheSamePictureOtherwise(bound, name)) renamed.push_back(bound + " for " + name);
  }
  EXPECT_EQ(renamed, std::vector<std::string>{}) << "street " << c.street << ": pictures bound under other names";

  // With the shipped art: each of those pictures at its layout's size.
  engine::Sprites::ResetForTests();
  engine::Sprites::SetFolder("");
  const bool bundled = stationpictures::ReadShippedArt(c.street);
  LoadStreet(c);
  // A street whose art ships with the game shares the game's one lock icon
  // (one file, drawn at the pasta street's size); a bundled street carries
  // its own at its layout's size.
  if (!bundled)
    for (const char* shared : {"Plate_Lock", "Tray_Lock"}) asked.erase(shared);
  std::vector<std::string> wrongSize, missing;
  for (const auto& [name, size] : asked) {
    engine::SpritePtr art = Shipped(c.street, name);
    if (!art || art->isPlaceholder()) {
      missing.push_back(name);
      continue;
    }
    if (std::abs(art->widthPx() - size.w) > 1 || std::abs(art->heightPx() - size.h) > 1) {
      std::ostringstream line;
      line << name << " " << art->widthPx() << "x" << art->heightPx() << " (layout " << size.w << "x" << size.h << ")";
      wrongSize.push_back(line.str());
    }
  }
  EXPECT_EQ(wrongSize, std::vector<std::string>{}) << "street " << c.street << ": pictures at another size";
  EXPECT_EQ(missing, std::vector<std::string>{}) << "street " << c.street << ": pictures with no art";
  // What the scene draws once the art is there is that art, not a placeholder.
  std::vector<std::string> drawnPlaceholders;
  for (const auto& [name, sprite] : DrawnSprites())
    if (asked.count(name) && sprite->isPlaceholder()) drawnPlaceholders.push_back(name);
  EXPECT_EQ(drawnPlaceholders, std::vector<std::string>{}) << "street " << c.street << ": drawn as placeholders";
}

// A dish a customer orders on the street's first level shows on its callout
// what is in it: the callout's item, painted and ordered as an order does it,
// draws at least one of the dish's own ingredients with the street's shipped
// art over its plate or bag (not only the bare plate, nor the food hidden
// under it).
TEST_P(StreetArtTest, EveryOrderedDishsCalloutDrawsItsIngredients) {
  const ArtStreet c = GetParam();
  c.registerScene();
  engine::Sprites::ResetForTests();
  engine::Sprites::SetFolder("");
  stationpictures::ReadShippedArt(c.street);
  LoadStreet(c);
  auto* handler = engine::FindObjectOfType<CustomerHandler>(true);
  ASSERT_NE(handler, nullptr) << c.scene;

  std::vector<std::string> bare;
  for (const auto& original : handler->item) {
    auto* product = original ? original->GetComponent<ProductDetails>() : nullptr;
    if (!product || product->ingredientsContains.empty()) continue;
    const std::optional<callouts::Block> block = callouts::BlockFor(product->ID, *handler);
    if (!block) continue;
    engine::GameObject* clone = engine::Instantiate(original.get());
    ASSERT_NE(clone, nullptr);
    // Shown, as an order shows it.
    clone->SetActive(true);
    if (block->paint) block->paint(*clone->transform());
    auto* dish = clone->GetComponent<engine::SpriteRenderer>();
    if (block->sortingOrder && dish) dish->set_sortingOrder(*block->sortingOrder);
    const bool dishDrawn = dish && dish->enabled() && dish->sprite();
    const std::vector<int>& wanted = product->ingredientsContains;
    int drawn = 0;
    for (engine::SpriteRenderer* r : clone->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
      auto* part = r->gameObject()->GetComponent<IngredientDetails>();
      if (!part || std::find(wanted.begin(), wanted.end(), part->ID) == wanted.end()) continue;
      if (!r->gameObject()->activeSelf() || !r->enabled() || !r->sprite() || r->sprite()->isPlaceholder()) continue;
      if (r != dish && dishDrawn && r->sortingOrder() <= dish->sortingOrder()) continue;
      ++drawn;
    }
    if (drawn == 0) bare.push_back(std::to_string(product->ID) + " " + clone->name());
    engine::Destroy(clone);
  }
  EXPECT_EQ(bare, std::vector<std::string>{})
      << "street " << c.street << ": callouts with no ingredient drawn over their plate";
}

// A cake's callout, painted and ordered as an order does it, through the
// bakery's scene with the shipped art: its base and each of its dressings draw
// a real picture, all over the cake's plate (a round cake's butter cream is
// drawn by its base).
class CakeCalloutTest : public StreetArtTest {};

TEST_F(CakeCalloutTest, EveryCakesCalloutDrawsItsBaseAndDressingsOverItsPlate) {
  const auto* bakery =
      std::find_if(std::begin(streetscenes::kBundledStreetScenes), std::end(streetscenes::kBundledStreetScenes),
                   [](const ArtStreet& s) { return s.street == bakerystreet::kStreet; });
  ASSERT_NE(bakery, std::end(streetscenes::kBundledStreetScenes));
  bakery->registerScene();
  engine::Sprites::ResetForTests();
  engine::Sprites::SetFolder("");
  stationpictures::ReadShippedArt(bakery->street);
  LoadStreet(*bakery);
  auto* handler = engine::FindObjectOfType<CustomerHandler>(true);
  ASSERT_NE(handler, nullptr);

  constexpr int kFirstCake = 66, kLastCake = 129;
  constexpr int kRoundBase = 21, kButterCream = 22;
  int cakes = 0;
  std::vector<std::string> faults;
  for (const auto& original : handler->item) {
    auto* product = original ? original->GetComponent<ProductDetails>() : nullptr;
    if (!product || product->ID < kFirstCake || product->ID > kLastCake) continue;
    ++cakes;
    const std::optional<callouts::Block> block = callouts::BlockFor(product->ID, *handler);
    ASSERT_TRUE(block) << product->ID;
    engine::GameObject* clone = engine::Instantiate(original.get());
    clone->SetActive(true);
    if (block->paint) block->paint(*clone->transform());
    if (block->sortingOrder) clone->GetComponent<engine::SpriteRenderer>()->set_sortingOrder(*block->sortingOrder);
    const std::string cake = std::to_string(product->ID) + " " + original->name();

    std::map<int, engine::SpriteRenderer*> layers;
    engine::SpriteRenderer* plate = nullptr;
    for (engine::SpriteRenderer* r : clone->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
      if (r->gameObject()->name().find("CakeBasePlate") != std::string::npos) plate = r;
      if (auto* part = r->gameObject()->GetComponent<IngredientDetails>()) layers[part->ID] = r;
    }
    const auto shown = [](const engine::SpriteRenderer* r) {
      return r && r->gameObject()->activeSelf() && r->enabled() && r->sprite() && !r->sprite()->isPlaceholder();
    };
    if (!shown(plate)) faults.push_back(cake + ": no plate");
    const bool round = product->ingredientsContains.front() == kRoundBase;
    for (int ingredient : product->ingredientsContains) {
      if (round && ingredient == kButterCream) continue;
      engine::SpriteRenderer* r = layers.count(ingredient) ? layers[ingredient] : nullptr;
      if (!shown(r))
        faults.push_back(cake + ": " + std::to_string(ingredient) + " not drawn");
      else if (plate && r->sortingOrder() <= plate->sortingOrder())
        faults.push_back(cake + ": " + std::to_string(ingredient) + " under the plate");
    }
    engine::Destroy(clone);
  }
  EXPECT_EQ(cakes, kLastCake - kFirstCake + 1);
  EXPECT_EQ(faults, std::vector<std::string>{});
}

// The street's level as a new player opens it: the kitchen's set-up shows
// the stations of the first bought levels and of the items unlocked by then.
// No two of the pictures it shows at one drawing order lie on each other
// beyond a small margin, no machine's second picture (its front layer) lies
// set off its body, and every lamp and lock it shows sits on a station picture
// (support/StationPictures.h; the bot's whole-level runs keep the same rule
// at a moment in play).
void StreetArtTest::OpenTheLevel(const ArtStreet& c, int level, engine::ServiceSet& catalogue) {
  ASSERT_NO_FATAL_FAILURE(ReadyStreetAtLevel(c, level, catalogue));
  // The level screen is up, so the kitchen sets itself up as a level starts.
  auto* host = GameObject::Create("MenuSystem")->AddComponent<MenuSystem>();
  host->set_enabled(false);
  host->currentStateID = StateID::InGameState;
  engine::DontDestroyOnLoad(host->gameObject());
  LoadStreet(c);
  Step(8, kFrame);
}

void StreetArtTest::ExpectStationsApartAtTheOpeningOf(const ArtStreet& c, int level) {
  engine::ServiceSet catalogue;
  ASSERT_NO_FATAL_FAILURE(OpenTheLevel(c, level, catalogue));

  const std::vector<stationpictures::ShownPicture> shown = stationpictures::ShownPictures();
  ASSERT_FALSE(shown.empty()) << c.scene;
  EXPECT_EQ(stationpictures::OnEachOther(shown), std::vector<std::string>{})
      << "street " << c.street << ", level " << level << ": pictures on each other";
  EXPECT_EQ(stationpictures::DrawnTwice(shown), std::vector<std::string>{})
      << "street " << c.street << ", level " << level << ": pictures of one machine set off each other";
  EXPECT_EQ(stationpictures::FloatingLamps(shown), std::vector<std::string>{})
      << "street " << c.street << ", level " << level << ": lamps on no station";
  EXPECT_EQ(stationpictures::FloatingLocks(shown), std::vector<std::string>{})
      << "street " << c.street << ", level " << level << ": locks on no station";

  // A drink machine's pour and what a ready drink shows over its cup lie on
  // that machine's picture, not above it between its lamps.
  std::vector<std::string> effectsOff;
  for (BeverageManager* drinks : engine::FindObjectsOfType<BeverageManager>(true))
    for (const auto* effects : {&drinks->colaDrop, &drinks->steamParticle})
      for (const auto& effect : *effects) {
        engine::GameObject* go = effect ? effect->gameObject() : nullptr;
        auto* art = go ? go->GetComponent<engine::SpriteRenderer>() : nullptr;
        engine::Transform* machine = go ? go->transform()->parent() : nullptr;
        auto* body = machine ? machine->gameObject()->GetComponent<engine::SpriteRenderer>() : nullptr;
        if (!art || !art->sprite() || !body || !body->sprite() || !machine->gameObject()->activeInHierarchy()) continue;
        if (!body->WorldBounds().Contains(art->WorldBounds().center()))
          effectsOff.push_back(stationpictures::PathOf(go));
      }
  EXPECT_EQ(effectsOff, std::vector<std::string>{})
      << "street " << c.street << ", level " << level << ": ready effects off their machine";
}

TEST_P(StreetArtTest, TheFirstLevelsStationsLieApartAndNoLampFloats) {
  ExpectStationsApartAtTheOpeningOf(GetParam(), 1);
}

// Level 5 opens with the stations the levels before it unlocked.
TEST_P(StreetArtTest, TheFifthLevelsStationsLieApartAndNoLampFloats) {
  ExpectStationsApartAtTheOpeningOf(GetParam(), 5);
}

struct BindingOwner : engine::Behaviour {
  TRV_COMPONENT(BindingOwner, "BindingOwner")
};

// A kitchen's tables hold a picture for each machine, plate and food at every
// upgrade level, raw, cooked and burnt, bought or not, and as a level starts
// the kitchen binds them from the street's art by name. Every one of them is
// shipped art: a name the art lacks stays the scene's labelled box, shown the
// day that upgrade is bought or that food burns.
class KitchenTablesArtTest : public StreetArtTest {};

TEST_P(KitchenTablesArtTest, EveryPictureTheKitchensTablesHoldAtEveryUpgradeLevelAndStateIsShippedArt) {
  const ArtStreet c = GetParam();
  engine::LogCapture log;
  engine::ServiceSet catalogue;
  ASSERT_NO_FATAL_FAILURE(OpenTheLevel(c, 5, catalogue));
  // The binding the in-game screen starts as the level begins.
  auto* owner = GameObject::Create("InGameState")->AddComponent<BindingOwner>();
  std::vector<std::string> unbound;
  owner->StartCoroutine(StreetSpriteBinder::AssignSprites(owner, &unbound));
  Step(4, kFrame);
  for (const engine::LogMessage& m : log.messages())
    if ((m.type == engine::LogType::Error || m.type == engine::LogType::Exception) &&
        m.text.find(StreetSpriteBinder::kLogTag) != std::string::npos)
      unbound.push_back(m.text);
  EXPECT_EQ(unbound, std::vector<std::string>{}) << "street " << c.street << ": pictures the kitchen cannot bind";

  std::vector<std::string> placeholders;
  for (const engine::RegisteredPlaceholder& p : engine::RegisteredPlaceholders()) placeholders.push_back(p.name);
  EXPECT_EQ(placeholders, std::vector<std::string>{}) << "street " << c.street << ": pictures with no art";
}

// The street, the counter and the kitchen floor lie behind everything else and
// between them cover all the camera shows once the level has fitted it to
// the screen, at every window shape the game is played in: where they stop
// short, the camera's clear colour shows as a border round a smaller kitchen
// (the space and donut streets' cameras show more than 1280 x 720 reference
// pixels' worth even at 16:9).
TEST_P(StreetArtTest, TheStreetsBackgroundCoversAllTheCameraShows) {
  const ArtStreet c = GetParam();
  c.registerScene();
  struct Size {
    int w, h;
  };
  constexpr Size kSizes[] = {{1280, 720}, {600, 800}, {800, 600}, {700, 320}, {1920, 1080}};
  for (const Size size : kSizes) {
    engine::Screen::SetSize(size.w, size.h);
    LoadStreet(c);
    InGameState* level = InGameState::instance();
    ASSERT_NE(level, nullptr) << c.scene;
    level->ComputeSize();
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr) << c.scene;

    std::vector<engine::Rect> backdrops;
    for (GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects())
      for (engine::SpriteRenderer* r : root->GetComponentsInChildren<engine::SpriteRenderer>(false)) {
        const std::string& name = r->gameObject()->name();
        if (r->isVisible() && (name == "Street" || name == "Counter" || name == "KitchenFloor"))
          backdrops.push_back(r->WorldBounds());
      }
    ASSERT_EQ(backdrops.size(), 3u) << "street " << c.street << ": the street, counter and floor";

    const engine::Vector3 lo = camera->ViewportToWorldPoint({0, 0, 0});
    const engine::Vector3 hi = camera->ViewportToWorldPoint({1, 1, 0});
    constexpr int kSteps = 12;
    std::vector<std::string> bare;
    for (int i = 0; i <= kSteps; ++i)
      for (int j = 0; j <= kSteps; ++j) {
        const float x = lo.x + (hi.x - lo.x) * static_cast<float>(i) / kSteps;
        const float y = lo.y + (hi.y - lo.y) * static_cast<float>(j) / kSteps;
        const bool covered = std::any_of(backdrops.begin(), backdrops.end(), [&](const engine::Rect& r) {
          return x >= r.xMin() - 0.01f && x <= r.xMax() + 0.01f && y >= r.yMin() - 0.01f && y <= r.yMax() + 0.01f;
        });
        if (!covered) bare.push_back("(" + std::to_string(x) + ", " + std::to_string(y) + ")");
      }
    EXPECT_EQ(bare, std::vector<std::string>{})
        << "street " << c.street << " at " << size.w << "x" << size.h << ": the camera shows no background there";
  }
}

// The street's first level as a new player starts it in a window of each
// shape the game is played in, once the level has fitted the camera: every
// picture the kitchen shows lies whole inside the camera's picture. The fit
// reads the stations' layout rects; a picture drawn past its rect (a plate
// stack's offset plate, a pot's handle and lamps) would be cut at the
// window's edge while the rects still fit.
TEST_P(StreetArtTest, TheFirstLevelsPicturesLieWithinTheWindowAtEveryShape) {
  const ArtStreet c = GetParam();
  engine::ServiceSet catalogue;
  ASSERT_NO_FATAL_FAILURE(ReadyStreetAtLevel(c, 1, catalogue));

  struct Size {
    int w, h;
  };
  constexpr Size kSizes[] = {{1280, 720}, {600, 800}, {800, 600}, {700, 320}};
  for (const Size size : kSizes) {
    engine::Screen::SetSize(size.w, size.h);
    LoadStreet(c);
    Step(8, kFrame);
    auto* level = engine::FindObjectOfType<InGameState>(true);
    ASSERT_NE(level, nullptr) << c.scene;
    level->FitToTheKitchenAsShown();
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr) << c.scene;
    // At 16:9, the shape the kitchens are laid out for, the picture takes the
    // whole window: no picture reaching past its rect letterboxes it.
    if (size.w * 9 == size.h * 16) {
      const engine::Rect pixels = camera->pixelRect();
      EXPECT_EQ(pixels.width, static_cast<float>(size.w)) << "street " << c.street << " letterboxed at 16:9";
      EXPECT_EQ(pixels.height, static_cast<float>(size.h)) << "street " << c.street << " letterboxed at 16:9";
    }
    const engine::Vector3 lo = camera->ViewportToWorldPoint({0, 0, 0});
    const engine::Vector3 hi = camera->ViewportToWorldPoint({1, 1, 0});

    std::vector<std::string> cut;
    for (GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects())
      for (engine::SpriteRenderer* r : root->GetComponentsInChildren<engine::SpriteRenderer>(false)) {
        if (!r->isVisible() || !r->sprite() || r->sortingOrder() <= -5 || r->color().a <= 0.0f) continue;
        const engine::Rect b = r->WorldBounds();
        // A tenth of a world unit: a few pixels.
        constexpr float kMargin = 0.1f;
        if (b.xMin() < lo.x - kMargin || b.xMax() > hi.x + kMargin || b.yMin() < lo.y - kMargin)
          cut.push_back(stationpictures::PathOf(r->gameObject()) + " x " + std::to_string(b.xMin()) + ".." +
                        std::to_string(b.xMax()) + " y " + std::to_string(b.yMin()) + " of " + std::to_string(lo.x) +
                        ".." + std::to_string(hi.x));
      }
    EXPECT_EQ(cut, std::vector<std::string>{})
        << "street " << c.street << " at " << size.w << "x" << size.h << ": pictures past the window's edge";
  }
}

// --- Order callouts that read --------------------------------------------------------------

// The street's orders as its customers put them up at the counter: every
// order of the level's customer table, and each item it orders on its own,
// built by the street's order builder on a customer of the street's pool and
// shown as the customer shows it on arrival (the kitchen sets each item to
// its rest size then). Every picture an item draws lies inside the callout's
// bubble; each item is drawn at a size that reads (its pictures together
// cover at least a quarter of its slot, a third of the bubble); and no two
// items of one order draw at one place.
class CalloutReadTest : public StreetArtTest {
 protected:
  void ExpectOrdersReadAt(const ArtStreet& c, int level);
};

// Where an item's pictures draw: each shown one and all of them together.
struct ItemPictures {
  std::vector<std::pair<std::string, engine::Rect>> pieces;
  engine::Rect extent;
};

// Where a picture draws: the part of its rect its opaque pixels cover (the
// art's transparent margin draws nothing).
engine::Rect DrawnRect(const engine::SpriteRenderer& r) {
  const engine::Rect whole = r.WorldBounds();
  const engine::SpritePtr& sprite = r.sprite();
  const engine::ImagePtr& image = sprite ? sprite->image() : nullptr;
  if (!image || image->empty()) return whole;
  const engine::Rect px = sprite->rect();
  const int x0 = static_cast<int>(px.x), y0 = static_cast<int>(px.y);
  const int x1 = std::min(image->width(), x0 + static_cast<int>(px.width));
  const int y1 = std::min(image->height(), y0 + static_cast<int>(px.height));
  int left = x1, right = x0 - 1, top = y1, bottom = y0 - 1;
  constexpr uint8_t kSeen = 32;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (image->at(x, y).a >= kSeen) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  if (right < left || x1 <= x0 || y1 <= y0) return {whole.x, whole.y, 0, 0};
  const float w = static_cast<float>(x1 - x0), h = static_cast<float>(y1 - y0);
  float u0 = static_cast<float>(left - x0) / w, u1 = static_cast<float>(right + 1 - x0) / w;
  // Image rows run down, world y up.
  float v0 = static_cast<float>(y1 - bottom - 1) / h, v1 = static_cast<float>(y1 - top) / h;
  if (r.flipX) std::tie(u0, u1) = std::pair{1.0f - u1, 1.0f - u0};
  if (r.flipY) std::tie(v0, v1) = std::pair{1.0f - v1, 1.0f - v0};
  return {whole.x + u0 * whole.width, whole.y + v0 * whole.height, (u1 - u0) * whole.width, (v1 - v0) * whole.height};
}

ItemPictures PicturesOf(engine::Transform* item) {
  ItemPictures out;
  for (engine::SpriteRenderer* r : item->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
    if (!r->enabled() || !r->sprite() || r->color().a <= 0.0f) continue;
    bool shown = true;
    for (engine::Transform* t = r->transform(); t && shown; t = t == item ? nullptr : t->parent())
      shown = t->gameObject()->activeSelf();
    if (!shown) continue;
    const engine::Rect b = DrawnRect(*r);
    if (b.width <= 0.0f || b.height <= 0.0f) continue;
    out.pieces.emplace_back(r->gameObject()->name() + " (" + r->sprite()->name() + ")", b);
    if (out.pieces.size() == 1) {
      out.extent = b;
    } else {
      const float x0 = std::min(out.extent.xMin(), b.xMin()), y0 = std::min(out.extent.yMin(), b.yMin());
      const float x1 = std::max(out.extent.xMax(), b.xMax()), y1 = std::max(out.extent.yMax(), b.yMax());
      out.extent = {x0, y0, x1 - x0, y1 - y0};
    }
  }
  return out;
}

float AreaOf(const engine::Rect& r) { return r.width * r.height; }

float SharedArea(const engine::Rect& a, const engine::Rect& b) {
  const float w = std::min(a.xMax(), b.xMax()) - std::max(a.xMin(), b.xMin());
  const float h = std::min(a.yMax(), b.yMax()) - std::max(a.yMin(), b.yMin());
  return w > 0.0f && h > 0.0f ? w * h : 0.0f;
}

std::string Describe(const engine::Rect& r) {
  std::ostringstream line;
  line.precision(2);
  line << std::fixed << "x " << r.xMin() << ".." << r.xMax() << " y " << r.yMin() << ".." << r.yMax();
  return line.str();
}

// Items still drawn under a quarter of a slot, by street: the drinks and
// sides these streets draw at their old callout sizes, and the tandoor's
// dishes on their small serving plate. They are still checked inside the
// bubble and apart from the order's other items.
const std::map<int, std::set<int>> kStillToEnlarge = {
    {0, {4, 7}}, {1, {23, 24}},   {2, {63}},       {3, {131}},  {4, {186, 187}},
    {5, {213}},  {6, {220, 243}}, {8, {368, 369}}, {9, {376}},  {11, {548}},
    {12, {582}}, {13, {643}},     {14, {649}},     {15, {702}}, {17, {729, 730, 731, 734, 745}},
    {18, {768}}, {19, {842}},     {20, {990}},
};

bool StillToEnlarge(int street, const std::string& item) {
  const auto it = kStillToEnlarge.find(street);
  return it != kStillToEnlarge.end() && it->second.count(std::atoi(item.c_str())) > 0;
}

void CalloutReadTest::ExpectOrdersReadAt(const ArtStreet& c, int level) {
  engine::ServiceSet catalogue;
  ASSERT_NO_FATAL_FAILURE(OpenTheLevel(c, level, catalogue));
  // The customers come on as play starts, with the level's table.
  auto* handler = engine::FindObjectOfType<CustomerHandler>(true);
  ASSERT_NE(handler, nullptr) << c.scene;
  ASSERT_TRUE(LevelData::ReadFromFile()) << "street " << c.street << ", level " << level;
  handler->gameObject()->SetActive(true);
  handler->StartLevel();
  auto* builder = engine::FindObjectOfType<CustomerOrderBuilder>(true);
  ASSERT_NE(builder, nullptr) << c.scene;
  ASSERT_FALSE(handler->Customers.empty()) << c.scene;
  ASSERT_FALSE(handler->customerDetails.empty()) << "street " << c.street << ", level " << level << ": no customers";

  // The level's orders, then each of their items alone.
  std::vector<std::vector<int>> orders;
  std::set<int> items;
  for (const CustomerDetailPtr& row : handler->customerDetails) {
    if (!row || !row->itemID || row->itemID->empty()) continue;
    if (std::find(orders.begin(), orders.end(), *row->itemID) == orders.end()) orders.push_back(*row->itemID);
    items.insert(row->itemID->begin(), row->itemID->end());
  }
  for (int id : items)
    if (std::find(orders.begin(), orders.end(), std::vector<int>{id}) == orders.end()) orders.push_back({id});

  engine::GameObject* figure = handler->Customers.front().get();
  ASSERT_NE(figure, nullptr);
  auto* customer = figure->GetComponent<MoveCustomer>();
  ASSERT_NE(customer, nullptr);
  engine::Transform* place = figure->transform()->Find(CustomerOrderBuilder::kItemPlaceName);
  auto* bubbleArt = place ? place->GetComponent<engine::SpriteRenderer>() : nullptr;
  ASSERT_NE(bubbleArt, nullptr) << c.scene;
  const engine::Rect bubble = DrawnRect(*bubbleArt);
  const float slotArea = AreaOf(bubble) / CustomerOrderBuilder::kCalloutSlots;
  // A hundredth of a world unit: under a pixel.
  constexpr float kEdge = 0.01f;

  std::vector<std::string> outside, small, together;
  for (const std::vector<int>& order : orders) {
    std::string name;
    for (int id : order) name += (name.empty() ? "" : "+") + std::to_string(id);
    const int row = static_cast<int>(handler->customerDetails.size());
    auto record = std::make_shared<CustomerDetail>(row, static_cast<int>(order.size()), order, true, false, false,
                                                   false, 30.0f, 0.0f, 0, 0, false, 0, 0, false, false, 0, false);
    handler->customerDetails.push_back(record);
    // The customer takes its record as the handler places it, and puts its
    // order up on arrival.
    const int first = figure->transform()->childCount();
    builder->GetOrder(row, 0, 0);
    customer->customerDetail = {record};
    customer->customerNumber = 0;
    customer->customerID = record->id;
    customer->EnableItemOrdered();

    std::vector<std::pair<std::string, ItemPictures>> shown;
    for (int i = first; i < figure->transform()->childCount(); ++i) {
      engine::Transform* item = figure->transform()->GetChild(i);
      shown.emplace_back(item->gameObject()->name(), PicturesOf(item));
    }
    for (const auto& [id, pictures] : shown) {
      const std::string where = "order " + name + ", item " + id;
      if (pictures.pieces.empty()) {
        small.push_back(where + ": draws nothing");
        continue;
      }
      for (const auto& [piece, rect] : pictures.pieces)
        if (rect.xMin() < bubble.xMin() - kEdge || rect.xMax() > bubble.xMax() + kEdge ||
            rect.yMin() < bubble.yMin() - kEdge || rect.yMax() > bubble.yMax() + kEdge)
          outside.push_back(where + ": " + piece + " " + Describe(rect) + " of " + Describe(bubble));
      if (AreaOf(pictures.extent) < slotArea / 4 && !StillToEnlarge(c.street, id))
        small.push_back(where + ": " + Describe(pictures.extent) + " in a slot of " +
                        std::to_string(AreaOf(bubble) / CustomerOrderBuilder::kCalloutSlots));
    }
    for (size_t i = 0; i < shown.size(); ++i)
      for (size_t j = i + 1; j < shown.size(); ++j) {
        const engine::Rect& a = shown[i].second.extent;
        const engine::Rect& b = shown[j].second.extent;
        if (shown[i].second.pieces.empty() || shown[j].second.pieces.empty()) continue;
        if (SharedArea(a, b) > std::min(AreaOf(a), AreaOf(b)) / 4)
          together.push_back("order " + name + ": " + shown[i].first + " " + Describe(a) + " and " + shown[j].first +
                             " " + Describe(b));
      }

    for (int i = figure->transform()->childCount() - 1; i >= first; --i)
      engine::DestroyImmediate(figure->transform()->GetChild(i)->gameObject());
    handler->customerDetails.pop_back();
    customer->customerDetail.clear();
  }
  const std::string at = "street " + std::to_string(c.street) + ", level " + std::to_string(level);
  EXPECT_EQ(outside, std::vector<std::string>{}) << at << ": callout pictures outside the bubble";
  EXPECT_EQ(small, std::vector<std::string>{}) << at << ": callout items too small to read";
  EXPECT_EQ(together, std::vector<std::string>{}) << at << ": items of one order drawn at one place";
}

TEST_P(CalloutReadTest, TheFirstLevelsOrdersDrawInsideTheirBubbleAtASizeThatReads) {
  ExpectOrdersReadAt(GetParam(), 1);
}

TEST_P(CalloutReadTest, TheFifthLevelsOrdersDrawInsideTheirBubbleAtASizeThatReads) {
  ExpectOrdersReadAt(GetParam(), 5);
}

// The pasta and pizza streets, whose art ships with the game, and every
// bundled street.
std::vector<ArtStreet> EveryStreetScene() {
  constexpr int kPastaStreet = 0;
  std::vector<ArtStreet> streets = {
      {kPastaStreet, pastastreet::kSceneName, pastastreet::RegisterPastaStreetScene},
      {pizzastreet::kStreet, pizzastreet::kSceneName, pizzastreet::RegisterPizzaStreetScene},
  };
  streets.insert(streets.end(), std::begin(streetscenes::kBundledStreetScenes),
                 std::end(streetscenes::kBundledStreetScenes));
  return streets;
}

INSTANTIATE_TEST_SUITE_P(EveryStreet, CalloutReadTest, testing::ValuesIn(EveryStreetScene()),
                         [](const testing::TestParamInfo<ArtStreet>& param) {
                           return std::string("Street") + std::to_string(param.param.street);
                         });

// Every street and the festival truck, whose scene the festival's level start loads.
std::vector<ArtStreet> EveryKitchen() {
  std::vector<ArtStreet> kitchens = EveryStreetScene();
  kitchens.push_back(
      {festivalstreet::kStreet, festivalstreet::kSceneName, festivalstreet::RegisterFestivalStreetScene});
  return kitchens;
}

INSTANTIATE_TEST_SUITE_P(EveryStreet, KitchenTablesArtTest, testing::ValuesIn(EveryKitchen()),
                         [](const testing::TestParamInfo<ArtStreet>& param) {
                           return std::string("Street") + std::to_string(param.param.street);
                         });

INSTANTIATE_TEST_SUITE_P(EveryStreet, StreetArtTest, testing::ValuesIn(streetscenes::kBundledStreetScenes),
                         [](const testing::TestParamInfo<ArtStreet>& param) {
                           return std::string("Street") + std::to_string(param.param.street);
                         });

}  // namespace
}  // namespace bundledstreettest
