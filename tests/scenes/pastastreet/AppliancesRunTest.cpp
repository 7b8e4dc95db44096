// The pasta street's appliances in a headless run of a level: the scene is
// built, the level starts as the level session starts it (the goal popup
// closes, the coffee machines start, and the auto-cooker where it is switched
// on), and every touch goes through the router with real ray casts. The sauce
// pans cook and burn at the times of the upgrade catalogue, the coffee
// machines fill, serve and fill again, and the auto-cooker cooks both sauces
// along its conveyor and restarts a pan once its sauce was used.

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "PastaStreetTestSupport.h"
#include "app/sound/SoundManager.h"
#include "app/sound/SoundState.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioService.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/Screen.h"
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "state/global/Global.h"

namespace pastastreettest {
namespace {

using engine::Vector3;

std::string SpriteName(GameObject* go) {
  auto* r = go ? go->GetComponent<engine::SpriteRenderer>() : nullptr;
  return r && r->sprite() ? r->sprite()->name() : std::string("-");
}
std::string LayerSprite(GameObject* item, const char* layer) {
  engine::Transform* t = item->transform()->Find(layer);
  return t ? SpriteName(t->gameObject()) : std::string("no ") + layer;
}
int IdOf(GameObject* item) { return item->GetComponent<IngredientDetails>()->ID; }
bool Near(Vector3 a, Vector3 b) { return std::abs(a.x - b.x) < 1e-4f && std::abs(a.y - b.y) < 1e-4f; }

class AppliancesRunTest : public PastaStreetTest {
 protected:
  void SetUp() override {
    PastaStreetTest::SetUp();
    audio = std::make_shared<engine::NullAudioBackend>();
    engine::AudioService::Install(engine(), audio);
  }

  // Starts of the clip `state` plays since the last ClearSounds.
  int Heard(SoundState state) const {
    const int slot = SoundStateInfoOf(state).slot;
    engine::AudioClipPtr clip = street.sound && slot >= 0 ? street.sound->ClipAt(slot) : nullptr;
    if (!clip) return 0;
    int count = 0;
    for (const auto& call : audio->calls())
      if (call.op == engine::NullAudioBackend::Op::Play && call.clip == clip->name()) ++count;
    return count;
  }
  void ClearSounds() { audio->ClearCalls(); }

  // A point of the kitchen floor with nothing on it: a release there finds
  // no place for the item.
  Vector3 BareFloor() const {
    // Near the middle of the floor, so that the finger under it is on the screen too.
    for (float y = -2.5f; y > -3.5f; y -= 0.25f)
      for (float x = 0; x < 8; x += 0.25f)
        for (float side : {x, -x})
          if (GameObject* hit = KitchenPointerRay::HitAt({side, y}); hit && hit->name() == "KitchenFloor")
            return {side, y, 0};
    ADD_FAILURE() << "no bare floor";
    return {};
  }
  // Touch `item`, drag it over `target`, let go.
  void Carry(GameObject* item, Vector3 target) {
    const Vector3 at = item->transform()->TransformPoint(item->GetComponent<engine::BoxCollider>()->center());
    touch.DownWorld(at);
    touch.DragToWorld(FingerFor(target));
    touch.Up();
  }

  GameObject* PanContent(int pan) const { return street.kitchen->fryingPan[pan]->GetChild(0)->gameObject(); }

  int PrepTime(int appliance) const {
    const ApplianceUpgrade& row = upgrades->appliances.at({0, appliance});
    return row.preprationTime.at(static_cast<size_t>(row.upgradeLevel));
  }
  int IngredientPrice(int entry) const {
    const IngredientUpgrade& row = upgrades->ingredients.at({0, entry});
    return row.price.at(static_cast<size_t>(row.upgradeLevel));
  }

  std::shared_ptr<engine::NullAudioBackend> audio;
};

// --- The sauce pans ----------------------------------------------------------------------

// One sauce line of the kitchen at chosen upgrade levels, with the names its
// pans give the sauce at those levels.
struct SauceLine {
  const char* what;
  int level;  // the level file: white sauce comes with level 12
  std::vector<int> ingredientLevels;
  std::vector<int> applianceLevels;
  const char* pastaTray;           // the boiled pasta's tray at its level
  const char* sauceTray;           // the raw sauce's tray at its level
  int firstPan;                    // the line's first pan in the kitchen's list
  int plate;                       // the line's first plate
  int panAppliance;                // whose preparation time the pan cooks
  int sauceEntry;                  // the sauce's ingredient entry (and id)
  const char* layer;               // the pan content's sauce part
  std::string raw, cooked, burnt;  // the content's names
  int dish;                        // pasta with this sauce
  // The kitchen's pictures of this sauce at its level.
  std::vector<engine::SpritePtr> KitchenManager::*rawLook;
  std::vector<engine::SpritePtr> KitchenManager::*cookedLook;
  std::vector<engine::SpritePtr> KitchenManager::*burntLook;
};

const SauceLine kRed{"red sauce",
                     1,
                     {0, 2, 0, 0, 0, 0, 0},
                     {0, 1, 0, 0, 0, 0, 0},
                     "Ingredient0_0",
                     "Ingredient1_Raw2",
                     0,
                     0,
                     1,
                     1,
                     "RedSauce",
                     "Ingredient1_Raw2Cooking",
                     "Ingredient1_Cooked2",
                     "Ingredient1_Burn2",
                     Products::ITEM_1,
                     &KitchenManager::redSauceRaw,
                     &KitchenManager::redSauceCooked,
                     &KitchenManager::redSauceBurnt};
const SauceLine kWhite{"white sauce",
                       12,
                       {0, 0, 0, 0, 1, 1, 0},
                       {0, 0, 0, 0, 0, 3, 0},
                       "Ingredient4_1",
                       "Ingredient5_Raw1",
                       4,
                       3,
                       5,
                       5,
                       "WhiteSauce",
                       "Ingredient5_Raw1_0Cooking",
                       "Ingredient5_Cooked1_3",
                       "Ingredient5_Burn1_3",
                       Products::WhitePasta_Item,
                       &KitchenManager::whiteSauceRaw,
                       &KitchenManager::whiteSauceCooked,
                       &KitchenManager::whiteSauceBurnt};

class SaucePansRunTest : public AppliancesRunTest {
 protected:
  // Tap the raw sauce; the pan cooks it at the preparation time and is poured
  // onto the pasta; tapped again, the same pan cooks it again and, left
  // alone, burns it at the burn time.
  void CookPourAndBurn(const SauceLine& s) {
    SCOPED_TRACE(s.what);
    SetLevels(s.ingredientLevels, s.applianceLevels, {});
    WriteLevel(s.level, 180, 10, {"0,1,90,30,0"});
    engine::LogCapture log;
    Build();
    PlayUntilStarted();
    KitchenManager& k = *street.kitchen;
    FryingPanDetails* pan = street.panDetails[s.firstPan];
    GameObject* sauce = PanContent(s.firstPan);
    const int prep = PrepTime(s.panAppliance);
    ASSERT_GT(prep, 0);

    touch.Tap(s.pastaTray);
    ASSERT_EQ(street.plateRecords[s.plate]->ingredientIDs, std::vector<int>{s.dish == Products::ITEM_1 ? 0 : 4});

    // Raw: the sauce goes into the line's first pan, which starts counting.
    ClearSounds();
    touch.Tap(s.sauceTray);
    EXPECT_EQ(Heard(SoundState::SFX_BOILING), 1);
    ASSERT_EQ(sauce->name(), s.raw);
    EXPECT_TRUE(sauce->activeSelf());
    EXPECT_TRUE(pan->enabled() && !pan->isEmpty && pan->init);
    EXPECT_EQ(LayerSprite(sauce, s.layer), (k.*s.rawLook)[s.ingredientLevels[s.sauceEntry]]->name());
    const float started = pan->startTime;

    // Cooked, at the preparation time of the pan's level (the sounds kept are
    // those of the frame it cooked in).
    ASSERT_TRUE(PlayUntil([&] {
      if (sauce->name() != s.raw) return true;
      ClearSounds();
      return false;
    }));
    EXPECT_EQ(sauce->name(), s.cooked);
    EXPECT_NEAR(engine::Time::time() - started, static_cast<float>(prep), kFrame / 2) << "cooked too early or late";
    EXPECT_EQ(LayerSprite(sauce, s.layer), (k.*s.cookedLook)[s.ingredientLevels[s.sauceEntry]]->name());
    EXPECT_EQ(IdOf(sauce), s.sauceEntry);
    EXPECT_EQ(sauce->GetComponent<IngredientDetails>()->price, IngredientPrice(s.sauceEntry));
    EXPECT_TRUE(pan->friedParticle->gameObject()->activeSelf());
    EXPECT_FALSE(pan->fryingParticle->gameObject()->activeSelf());
    EXPECT_EQ(Heard(SoundState::SFX_ITEM_PREPARED), 1);

    // Held, the pan shows no body or fried effect of its own; dropped where it
    // does not belong, the sauce flies home and goes on waiting there.
    const Vector3 onPan = sauce->transform()->position();
    touch.DownWorld(onPan);
    touch.DragToWorld(FingerFor(BareFloor()));
    touch.Hold(2);
    EXPECT_TRUE(pan->isIngredientInHand);
    EXPECT_FALSE(pan->fryingPanRenderer->enabled());
    EXPECT_FALSE(pan->friedParticle->gameObject()->activeSelf());
    touch.Up();
    ASSERT_TRUE(PlayUntil([&] { return !k.selectedObject && !pan->isIngredientInHand; }, 80));
    Step(2, kFrame);
    EXPECT_EQ(sauce->name(), s.cooked);
    EXPECT_TRUE(Near(sauce->transform()->position(), onPan));
    EXPECT_FALSE(pan->isEmpty);
    EXPECT_TRUE(pan->enabled());
    EXPECT_TRUE(pan->fryingPanRenderer->enabled());
    EXPECT_TRUE(pan->friedParticle->gameObject()->activeSelf() && pan->friedParticle->isPlaying());

    // Poured onto the pasta: the plate holds the dish, the pan is free.
    Carry(sauce, k.slab[s.plate]->position());
    EXPECT_EQ(street.plateRecords[s.plate]->productID, s.dish);
    EXPECT_FALSE(k.selectedObject);
    EXPECT_TRUE(pan->isEmpty);
    EXPECT_FALSE(pan->enabled());
    EXPECT_FALSE(sauce->activeSelf());
    EXPECT_EQ(sauce->name(), "Cooking Ingredient");
    EXPECT_FALSE(pan->friedParticle->gameObject()->activeSelf());

    // The same pan again; left alone, the cooked sauce burns at the burn time.
    touch.Tap(s.sauceTray);
    ASSERT_EQ(sauce->name(), s.raw);
    ASSERT_TRUE(PlayUntil([&] { return sauce->name() == s.cooked; }));
    const float cooked = engine::Time::time();
    const int burntBefore = Global::totalNoOfDishesBurned();
    ClearSounds();
    ASSERT_TRUE(PlayUntil([&] { return sauce->name() != s.cooked; }));
    EXPECT_EQ(Heard(SoundState::SFX_BURNT), 1);
    EXPECT_EQ(Global::totalNoOfDishesBurned(), burntBefore + 1);
    EXPECT_EQ(sauce->name(), s.burnt);
    EXPECT_NEAR(engine::Time::time() - cooked, static_cast<float>(Global::dishBurnTime), kFrame / 2);
    EXPECT_EQ(Global::dishBurnTime, Global::normalModeBurnTime) << "the level entry set the burn time";
    EXPECT_EQ(LayerSprite(sauce, s.layer), (k.*s.burntLook)[s.ingredientLevels[s.sauceEntry]]->name());
    EXPECT_EQ(IdOf(sauce), -1);
    EXPECT_TRUE(pan->isItemBurnt);
    EXPECT_TRUE(pan->burntParticle->gameObject()->activeSelf());
    EXPECT_FALSE(pan->friedParticle->gameObject()->activeSelf());
    EXPECT_TRUE(Global::isDishBurned);
    EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
  }
};

TEST_F(SaucePansRunTest, RedSauceCooksBurnsAndPoursAtItsLevels) { CookPourAndBurn(kRed); }

TEST_F(SaucePansRunTest, WhiteSauceOnceUnlockedCooksBurnsAndPoursAtItsLevels) { CookPourAndBurn(kWhite); }

// --- The coffee machines --------------------------------------------------------------------

class CoffeeRunTest : public AppliancesRunTest {
 protected:
  static bool Ready(GameObject* cup) {
    return cup->activeInHierarchy() && cup->name() == "Main Beverage" && ColliderOn(cup);
  }
  BeverageManager& drinks() { return *street.beverages; }
};

TEST_F(CoffeeRunTest, TheMachinesFillAndAServedCoffeeStartsTheNextFill) {
  // Two machines (capacity 2 at level 1), coffee pictures of level 1.
  SetLevels({}, {0, 0, 1}, {1});
  WriteLevel(1, 180, 10, {"0,1,90,2,0", "1,1,90,2,4"});
  engine::LogCapture log;
  Build();
  const int prep = PrepTime(2);
  const int price = upgrades->products.at({0, 0}).price.at(1);

  // The level session starts the drinks when the goal popup closes.
  GameObject* cup0 = street.coffeeCups[0];
  GameObject* cup1 = street.coffeeCups[1];
  ClearSounds();
  ASSERT_TRUE(PlayUntil([&] { return drinks().colaDrop[0]->gameObject()->activeSelf(); }, 80));
  const float started = engine::Time::time();
  EXPECT_EQ(Heard(SoundState::SFX_EXPRESSO_START), 2);
  EXPECT_EQ(Heard(SoundState::SFX_CUP_FILLING), 2);
  EXPECT_TRUE(GameManager::canGoInside);
  for (GameObject* cup : {cup0, cup1}) {
    EXPECT_TRUE(cup->transform()->parent()->gameObject()->activeSelf());
    EXPECT_FALSE(ColliderOn(cup)) << "a filling cup cannot be taken";
    EXPECT_EQ(cup->GetComponent<ProductDetails>()->ID, -1);
  }
  EXPECT_FALSE(street.coffeeCups[2]->transform()->parent()->gameObject()->activeSelf());
  EXPECT_TRUE(drinks().redLight->activeSelf());
  EXPECT_FALSE(drinks().greenLight->activeSelf());

  // Ready at the machine's preparation time.
  ClearSounds();
  ASSERT_TRUE(PlayUntil([&] { return Ready(cup0) && Ready(cup1); }));
  EXPECT_NEAR(engine::Time::time() - started, static_cast<float>(prep), kFrame + kFrame / 2);
  EXPECT_EQ(Heard(SoundState::SFX_ITEM_PREPARED), 2);
  EXPECT_EQ(SpriteName(cup0), drinks().colaSprites[1].sprites[1]->name());
  EXPECT_EQ(cup0->GetComponent<ProductDetails>()->ID, Products::MainBeverage);
  EXPECT_EQ(cup0->GetComponent<ProductDetails>()->price, price);
  EXPECT_TRUE(drinks().steamParticle[0]->gameObject()->activeSelf());
  EXPECT_FALSE(drinks().colaDrop[0]->gameObject()->activeSelf());
  EXPECT_TRUE(drinks().greenLight->activeSelf());
  EXPECT_FALSE(drinks().redLight->activeSelf());

  // Offered to a customer who wants pasta, the coffee flies back to its
  // machine, still full.
  GameObject* pastaCustomer = UntilCustomerWaits(0);
  GameObject* customer = UntilCustomerWaits(1);
  ASSERT_TRUE(pastaCustomer && customer);
  const Vector3 home = cup0->transform()->position();
  Carry(cup0, pastaCustomer->transform()->position());
  ASSERT_TRUE(PlayUntil([&] { return !street.kitchen->selectedObject; }, 80));
  EXPECT_EQ(street.customerHandler->customerDetails.at(0)->numberOfItemOrdered, 1);
  EXPECT_TRUE(Ready(cup0));
  EXPECT_TRUE(cup0->GetComponent<engine::SpriteRenderer>()->enabled());
  EXPECT_TRUE(Near(cup0->transform()->position(), home));
  EXPECT_EQ(cup0->GetComponent<ProductDetails>()->ID, Products::MainBeverage);

  // Served to the customer who ordered it.
  touch.DownWorld(home);
  ASSERT_TRUE(street.kitchen->selectedObject) << "a ready cup can be lifted";
  EXPECT_EQ(street.kitchen->selectedObject->name(), "Main Beverage");
  EXPECT_FALSE(cup0->GetComponent<engine::SpriteRenderer>()->enabled()) << "the cup in the machine is not drawn";
  EXPECT_FALSE(drinks().steamParticle[0]->gameObject()->activeSelf());
  touch.DragToWorld(FingerFor(customer->transform()->position()));
  touch.Up();
  CustomerDetail& order = *street.customerHandler->customerDetails.at(1);
  EXPECT_EQ(order.numberOfItemOrdered, 0);
  EXPECT_TRUE(order.isServed);
  EXPECT_GE(order.billAmount, price);
  EXPECT_FALSE(street.kitchen->selectedObject);

  // The served cup is back home, empty, and fills again; the other one waits full.
  const float served = engine::Time::time();
  EXPECT_TRUE(cup0->activeInHierarchy());
  EXPECT_TRUE(Near(cup0->transform()->position(), home));
  EXPECT_NE(cup0->name(), "Main Beverage");
  EXPECT_FALSE(ColliderOn(cup0));
  EXPECT_EQ(cup0->GetComponent<ProductDetails>()->ID, -1);
  EXPECT_EQ(SpriteName(cup0), drinks().colaSprites[1].sprites[0]->name());
  EXPECT_TRUE(drinks().colaDrop[0]->gameObject()->activeSelf());
  EXPECT_TRUE(drinks().redLight->activeSelf()) << "one machine pours";
  EXPECT_TRUE(Ready(cup1));
  ASSERT_TRUE(PlayUntil([&] { return Ready(cup0); }));
  EXPECT_NEAR(engine::Time::time() - served, static_cast<float>(prep), kFrame + kFrame / 2);
  EXPECT_TRUE(drinks().greenLight->activeSelf());
  EXPECT_EQ(cup0->GetComponent<ProductDetails>()->ID, Products::MainBeverage);
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
}

// --- The auto-cooker ----------------------------------------------------------------------------

class AutoCookerRunTest : public AppliancesRunTest {
 protected:
  struct Pan {
    GameObject* pan;
    GameObject* item;
    std::vector<Vector3> points;  // entry, cooking spot, serve spot (local)
  };
  Pan PanOf(bool red) {
    AutoCookerPan& r = street.autoCooker->autoCookerPan;
    Pan p{(red ? r.redSaucePan : r.whiteSaucePan).get(), nullptr, {}};
    p.item = p.pan->transform()->GetChild(0)->gameObject();
    for (auto& point : red ? r.redSaucePanTarget : r.whiteSaucePanTarget)
      p.points.push_back(point->transform()->localPosition());
    return p;
  }
  static bool At(const Pan& p, int point) { return Near(p.pan->transform()->localPosition(), p.points[point]); }

  // Where a pan was when its item first took a name and when its collider
  // first came on, watched frame by frame.
  struct Watch {
    std::map<std::string, int> namedAt;  // name -> point index (-1 between points)
    float startedAt = -1;                // the item turned neutral
    int takeableAt = -2;
    float takeableTime = -1;
    // While the raw sauce travels: the item hidden, the pan's body drawn.
    bool entryLegLooksRight = true;
    std::string bodyOnEntryLeg;
  };
  void Observe(const Pan& p, Watch& w) {
    int point = -1;
    for (int i = 0; i < 3; ++i)
      if (At(p, i)) point = i;
    const std::string& name = p.item->name();
    if (!w.namedAt.count(name)) {
      w.namedAt[name] = point;
      if (name == "Cooking Ingredient") w.startedAt = engine::Time::time();
    }
    if (name == "Cooking Ingredient") {
      auto* body = p.pan->GetComponent<engine::SpriteRenderer>();
      if (p.item->activeSelf() || !body->enabled()) w.entryLegLooksRight = false;
      w.bodyOnEntryLeg = SpriteName(p.pan);
    }
    if (w.takeableAt == -2 && ColliderOn(p.item) && p.item->activeInHierarchy()) {
      w.takeableAt = point;
      w.takeableTime = engine::Time::time();
    }
  }
  // Seconds from a pan's start until its sauce is takeable at the conveyor's
  // speed: the waits of the two legs, the cooking, and the two distances.
  float RunSeconds(const Pan& p) const {
    const float speed = street.autoCooker->moveSpeed;
    const float d01 = engine::Vector3::Distance(p.points[0], p.points[1]);
    const float d12 = engine::Vector3::Distance(p.points[1], p.points[2]);
    return 0.5f + d01 / speed + AutoCookerManager::fillTime + 0.2f + 0.5f + d12 / speed;
  }
};

TEST_F(AutoCookerRunTest, ItCooksBothSaucesAlongItsConveyorAndRestartsAPanWhoseSauceWasUsed) {
  SetLevels({0, 2, 0, 0, 1, 1, 0}, {0, 1, 0, 0, 0, 3, 0}, {});
  WriteLevel(12, 180, 10, {"0,1,90,30,0"});
  Global::set_isAutoCookerEnabledForPasta(true);
  engine::LogCapture log;
  Build();
  KitchenManager& k = *street.kitchen;
  Pan red = PanOf(true);
  Pan white = PanOf(false);

  // The auto-cooker stands in for the pans and the raw sauces.
  EXPECT_TRUE(k.autoCooker->activeSelf());
  EXPECT_FALSE(k.fryingPanParentObj->gameObject()->activeSelf());
  for (auto& trays : k.ingredientSauce) EXPECT_FALSE(trays->activeSelf());
  EXPECT_TRUE(At(red, 0) && At(white, 0)) << "the pans wait at their entry points";

  // Play starts the auto-cooker; each sauce cooks at its cooking spot and is
  // set out, takeable, at its serve spot.
  Watch redWatch, whiteWatch;
  const std::string redCooked = "Ingredient1_Cooked2", whiteCooked = "Ingredient5_Cooked1_3";
  ASSERT_TRUE(PlayUntil(
      [&] {
        Observe(red, redWatch);
        Observe(white, whiteWatch);
        return redWatch.takeableAt != -2 && whiteWatch.takeableAt != -2;
      },
      600))
      << "red " << red.item->name() << ", white " << white.item->name();
  EXPECT_TRUE(GameManager::canGoInside);
  EXPECT_EQ(redWatch.namedAt.count("Cooking Ingredient"), 1u) << "the pan started with a neutral item";
  ASSERT_EQ(redWatch.namedAt.count(redCooked), 1u);
  EXPECT_EQ(redWatch.namedAt[redCooked], 1) << "cooked at the cooking spot";
  EXPECT_EQ(redWatch.takeableAt, 2) << "takeable only at the serve spot";
  ASSERT_EQ(whiteWatch.namedAt.count(whiteCooked), 1u);
  EXPECT_EQ(whiteWatch.namedAt[whiteCooked], 1);
  EXPECT_EQ(whiteWatch.takeableAt, 2);
  EXPECT_EQ(IdOf(red.item), 1);
  EXPECT_EQ(IdOf(white.item), 5);
  EXPECT_EQ(red.item->GetComponent<IngredientDetails>()->price, IngredientPrice(1));
  EXPECT_EQ(LayerSprite(red.item, "RedSauce"), k.redSauceCooked[2]->name());
  EXPECT_EQ(LayerSprite(white.item, "WhiteSauce"), k.whiteSauceCooked[1]->name());
  EXPECT_EQ(SpriteName(red.item), k.redSaucePan[1]->name());
  EXPECT_EQ(SpriteName(white.item), k.whiteSaucePan[3]->name());
  for (Watch* w : {&redWatch, &whiteWatch}) {
    EXPECT_TRUE(w->entryLegLooksRight) << "the pan's body travels, the item is hidden";
    EXPECT_GE(w->takeableTime - w->startedAt, 0);
  }
  EXPECT_EQ(redWatch.bodyOnEntryLeg, k.redSaucePan[1]->name());
  EXPECT_EQ(whiteWatch.bodyOnEntryLeg, k.whiteSaucePan[3]->name());
  EXPECT_NEAR(redWatch.takeableTime - redWatch.startedAt, RunSeconds(red), 2 * kFrame + kFrame / 2);
  EXPECT_NEAR(whiteWatch.takeableTime - whiteWatch.startedAt, RunSeconds(white), 2 * kFrame + kFrame / 2);
  EXPECT_FALSE(red.pan->GetComponent<engine::SpriteRenderer>()->enabled()) << "the item draws the pan now";
  EXPECT_TRUE(street.autoCooker->autoCookerPan.friedParticleRedSauce->gameObject()->activeSelf());

  // Dropped where it does not belong, the sauce flies back to its serve spot
  // and waits there; its pan is not started over.
  const Vector3 serveSpot = red.item->transform()->position();
  Carry(red.item, BareFloor());
  ASSERT_TRUE(PlayUntil([&] { return !k.selectedObject; }, 80));
  Step(2, kFrame);
  EXPECT_EQ(red.item->name(), redCooked);
  EXPECT_TRUE(Near(red.item->transform()->position(), serveSpot));
  EXPECT_TRUE(At(red, 2) && ColliderOn(red.item) && red.item->activeInHierarchy());
  EXPECT_EQ(red.item->GetComponent<engine::SpriteRenderer>()->sortingOrder(), 4);
  EXPECT_EQ(red.item->transform()->Find("RedSauce")->GetComponent<engine::SpriteRenderer>()->sortingOrder(), 5);

  // The red sauce taken from the auto-cooker onto the pasta.
  touch.Tap("Ingredient0_0");
  ASSERT_EQ(street.plateRecords[0]->ingredientIDs, std::vector<int>{0});
  Carry(red.item, k.slab[0]->position());
  EXPECT_EQ(street.plateRecords[0]->productID, Products::ITEM_1);
  EXPECT_FALSE(k.selectedObject);

  // That pan starts over with a neutral item on it; the white one keeps its sauce.
  EXPECT_FALSE(ColliderOn(red.item) && red.item->activeInHierarchy());
  EXPECT_TRUE(Near(red.item->transform()->localPosition(), {0, 0, 0})) << "the item rides on its pan";
  EXPECT_EQ(IdOf(red.item), -1);
  EXPECT_TRUE(At(white, 2) && ColliderOn(white.item) && white.item->name() == whiteCooked);
  Watch again;
  ASSERT_TRUE(PlayUntil(
      [&] {
        Observe(red, again);
        return again.takeableAt != -2;
      },
      600));
  EXPECT_EQ(again.namedAt.count(redCooked), 1u);
  EXPECT_EQ(again.namedAt[redCooked], 1);
  EXPECT_EQ(again.takeableAt, 2);
  EXPECT_EQ(IdOf(red.item), 1);
  EXPECT_TRUE(Near(red.item->transform()->position(), serveSpot)) << "set out where the first one was";

  // The same for the white sauce, onto the white pasta.
  touch.Tap("Ingredient4_1");
  ASSERT_EQ(street.plateRecords[3]->ingredientIDs, std::vector<int>{4});
  Carry(white.item, k.slab[3]->position());
  EXPECT_EQ(street.plateRecords[3]->productID, Products::WhitePasta_Item);
  EXPECT_EQ(IdOf(white.item), -1);
  Watch whiteAgain;
  ASSERT_TRUE(PlayUntil(
      [&] {
        Observe(white, whiteAgain);
        return whiteAgain.takeableAt != -2;
      },
      600));
  EXPECT_EQ(whiteAgain.namedAt.count(whiteCooked), 1u);
  EXPECT_EQ(whiteAgain.takeableAt, 2);
  EXPECT_TRUE(Near(white.item->transform()->localPosition(), {0, 0, 0}));
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
}

}  // namespace
}  // namespace pastastreettest
