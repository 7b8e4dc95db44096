// The release, driven through the router with real ray casts: what a dragged
// item becomes by what lies under it (a plate that takes or refuses it, the
// food warmer, a customer, the dust bin, nothing at all), the release's
// guards and tail, the plate checks, the ready particles and the order
// callouts put back to size.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/sound/SoundState.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "gameplay/kitchen/kit/CaseTables.h"
#include "gameplay/kitchen/pasta/ReleaseFixture.h"
#include "gameplay/level/ingame/InGameState.h"

namespace pastatest {
namespace {

using engine::GameObject;
using engine::Vector3;
using Step = InGameBoardingIDs;

// --- Every release target, one case each ------------------------------------------------

class ReleaseTargetTest;

// One row of the release table. The test body runs item, then target, then the drop, then expect,
// so item is also the place to fill plates or seat guests that the later steps read. The steps
// take the test itself as their argument because the table is built outside any test instance.
struct DropCase {
  // Becomes the last part of the test's name, so it must be unique in the table and hold only
  // letters, digits and underscores.
  const char* name;
  // Makes the item to pick up; returns it.
  std::function<GameObject*(ReleaseTargetTest&)> item;
  // Where the held item is let go.
  std::function<Vector3(ReleaseTargetTest&)> target;
  // Checked right after the release frame, with the item picked up.
  std::function<void(ReleaseTargetTest&, GameObject*)> expect;
};

// The table's lambdas are not members of this class, so they cannot reach what the fixture
// declares protected; the using lines below make those parts public. A case that needs another
// fixture part has to add it here first. The class is declared ahead of DropCase because each of
// the two types names the other.
class ReleaseTargetTest : public ReleaseFixture, public kitchenkit::WithCase<DropCase> {
 public:
  // The fixture's parts, for the case table.
  using ReleaseFixture::calls;
  using ReleaseFixture::Coffee;
  using ReleaseFixture::ColliderOn;
  using ReleaseFixture::DistanceXY;
  using ReleaseFixture::Drop;
  using ReleaseFixture::DustBinChild;
  using ReleaseFixture::kitchen;
  using ReleaseFixture::kNowhere;
  using ReleaseFixture::OnPlate;
  using ReleaseFixture::Pan;
  using ReleaseFixture::Parked;
  using ReleaseFixture::PlateObject;
  using ReleaseFixture::PlateRecord;
  using ReleaseFixture::RedCooked;
  using ReleaseFixture::RunGameSeconds;
  using ReleaseFixture::SauceInPan;
  using ReleaseFixture::Seat;
  using ReleaseFixture::Shown;
  using ReleaseFixture::Slot;
  using ReleaseFixture::sound;
  using ReleaseFixture::SpriteNameOf;

  // The first cheese piece on the counter. A plate that takes it adds "2," to its spriteName,
  // while what the hand carries is a clone named "Ingredient2_0(Clone)".
  GameObject* Cheese() { return kitchen->sandwichCheeseChunk.at(0).obj.at(0).get(); }
  Vector3 PlateAt(int plate) { return PlateObject(plate)->transform()->position(); }
  Vector3 SlotAt(int slot) { return Slot(slot)->transform()->position(); }
  // The release sent the item home: still held, its flight under way.
  void ExpectFlightHome() {
    // This runs frames until the hand is empty, so a check on the state of the release frame must
    // come before the call and a check on the landed state after it. An item that was used up
    // fails at this line, because the hand is then already empty.
    EXPECT_TRUE(kitchen->selectedObject) << "the item flies home";
    EXPECT_FALSE(kitchen->shouldMove);
    EXPECT_TRUE(RunUntil([this] { return !kitchen->selectedObject; })) << "and lands";
  }
  // Filled by a case's item step and read by its target and expect steps as guests[0]. Each case
  // runs in a new test object, so the list starts empty.
  std::vector<Guest> guests;
};

// The item is made before the target is asked for, since a target may be the position of a guest
// that the item step has just seated. Sounds are cleared after both, so what expect hears comes
// from the pick-up, the drag or the release and not from the setup.
KITCHEN_TEST_P(ReleaseTargetTest, TheTargetUnderTheDroppedItemDecides) {
  OpenKitchen();
  GameObject* item = GetParam().item(*this);
  const Vector3 target = GetParam().target(*this);
  sound.Clear();
  Drop(item, target);
  GetParam().expect(*this, item);
}

// Each row starts from a newly opened kitchen, so rows cannot influence one another and their
// order carries no meaning. Rows that expect a refusal compare the plate or slot with its state
// before the drop and then let the flight land; rows that expect acceptance check that the hand is
// empty in the release frame itself.
const DropCase kDropCases[] = {
    {"RedSauceOnARedPlateWithItsBaseIsPoured",
     [](ReleaseTargetTest& t) {
       t.OnPlate(1, {0});
       // Stopped beforehand so that isEmitting() in the checks shows that the release started the
       // effect again; an effect still playing from the setup could pass the check without any
       // pour.
       t.kitchen->pastaReadyParticleObject[1]->Stop();
       return t.SauceInPan(0);
     },
     [](ReleaseTargetTest& t) { return t.PlateAt(1); },
     [](ReleaseTargetTest& t, GameObject* sauce) {
       // The base wrote "0," and pan 0 holds a red sauce with ID 1, because SauceInPan treats pans
       // below 4 as red. The accepted pour appends "1,", and the plate now resolves to dish 0.
       EXPECT_EQ(t.PlateRecord(1)->spriteName, "0,1,");
       EXPECT_EQ(t.PlateRecord(1)->productID, 0);
       EXPECT_FALSE(t.PlateRecord(1)->matched) << "the plate's flag is consumed";
       EXPECT_FALSE(t.kitchen->selectedObject);
       EXPECT_TRUE(t.kitchen->doScale);
       EXPECT_TRUE(t.Pan(0)->GetComponent<FryingPanDetails>()->isEmpty);
       // The sauce object is put back at its pan within the release frame, without a flight. It
       // belongs to the pan and is used again for the next sauce, so a pour must not destroy it or
       // leave it at the plate.
       EXPECT_EQ(t.DistanceXY(sauce->transform()->position(), t.Pan(0)->transform()->position()), 0.0f);
       EXPECT_TRUE(t.Shown(t.kitchen->pastaReadyParticleObject[1]->gameObject()));
       EXPECT_TRUE(t.kitchen->pastaReadyParticleObject[1]->isEmitting()) << "the pour's effect";
       EXPECT_TRUE(t.sound.Heard(SoundState::SFX_POUR_SAUCE));
       EXPECT_TRUE(Global::isMainDishMadeInKitchen);
       EXPECT_FALSE(Global::isPastasInAllPlates) << "the other plates are empty";
       EXPECT_EQ(t.calls.Count("Missions.CheckMissions"), 1);
     }},
    {"RedSauceOnAWhitePlateFliesBackAndLeavesThePlate",
     [](ReleaseTargetTest& t) {
       // Base 4 is the white one and the dragged sauce has ID 1, so the colours clash. An
       // unchanged "4," shows that the refusal happens before anything is written to the plate.
       t.OnPlate(3, {4});
       return t.SauceInPan(0);
     },
     [](ReleaseTargetTest& t) { return t.PlateAt(3); },
     [](ReleaseTargetTest& t, GameObject*) {
       EXPECT_EQ(t.PlateRecord(3)->spriteName, "4,");
       t.ExpectFlightHome();
       EXPECT_FALSE(t.sound.Heard(SoundState::SFX_POUR_SAUCE));
     }},
    {"WhiteSauceOnARedPlateFliesBack",
     [](ReleaseTargetTest& t) {
       t.OnPlate(0, {0});
       return t.SauceInPan(4);
     },
     [](ReleaseTargetTest& t) { return t.PlateAt(0); },
     [](ReleaseTargetTest& t, GameObject*) {
       EXPECT_EQ(t.PlateRecord(0)->spriteName, "0,");
       t.ExpectFlightHome();
     }},
    {"SauceOnAnEmptyPlateIsRefusedAndFliesBack", [](ReleaseTargetTest& t) { return t.SauceInPan(1); },
     [](ReleaseTargetTest& t) { return t.PlateAt(2); },
     [](ReleaseTargetTest& t, GameObject*) {
       EXPECT_EQ(t.PlateRecord(2)->spriteName, "");
       t.ExpectFlightHome();
     }},
    {"BurntSauceOnAPlateFliesBack",
     [](ReleaseTargetTest& t) {
       // The base is the one that a cooked red sauce would be poured on, so the burnt state (ID -1
       // and a "Burn" name) is the only reason left for the refusal.
       t.OnPlate(1, {0});
       return t.SauceInPan(0, /*burnt=*/true);
     },
     [](ReleaseTargetTest& t) { return t.PlateAt(1); },
     [](ReleaseTargetTest& t, GameObject*) {
       EXPECT_EQ(t.PlateRecord(1)->spriteName, "0,");
       t.ExpectFlightHome();
     }},
    {"ToppingTakenByAPlateIsUsedUpAtOnce",
     [](ReleaseTargetTest& t) {
       // The topping needs a sauced dish under it here: "0,1," takes the cheese and becomes
       // "0,1,2,". The row after this one offers the same cheese to the white dish "4,5,", which
       // refuses it.
       t.OnPlate(0, {0, 1});
       return t.Cheese();
     },
     [](ReleaseTargetTest& t) { return t.PlateAt(0); },
     [](ReleaseTargetTest& t, GameObject*) {
       EXPECT_EQ(t.PlateRecord(0)->spriteName, "0,1,2,");
       EXPECT_FALSE(t.kitchen->selectedObject) << "no flight: the piece is on the plate";
       EXPECT_EQ(engine::GameObject::Find("Ingredient2_0(Clone)"), nullptr);
       EXPECT_FALSE(ProductManager::added);
     }},
    {"ToppingRefusedByAPlateFliesBack",
     [](ReleaseTargetTest& t) {
       t.OnPlate(3, {4, 5});
       return t.Cheese();
     },
     [](ReleaseTargetTest& t) { return t.PlateAt(3); },
     [](ReleaseTargetTest& t, GameObject*) {
       EXPECT_EQ(t.PlateRecord(3)->spriteName, "4,5,");
       t.ExpectFlightHome();
     }},
    {"CopiedDishOnAnotherPlateFliesBack",
     [](ReleaseTargetTest& t) {
       t.OnPlate(0, {0, 1});
       return t.PlateObject(0);
     },
     [](ReleaseTargetTest& t) { return t.PlateAt(2); },
     [](ReleaseTargetTest& t, GameObject*) {
       EXPECT_EQ(t.PlateRecord(2)->spriteName, "");
       t.ExpectFlightHome();
       EXPECT_EQ(t.PlateRecord(0)->productID, 0) << "the dish stays on its plate";
     }},
    {"CookedSauceIsParkedInTheFoodWarmer", [](ReleaseTargetTest& t) { return t.SauceInPan(0); },
     [](ReleaseTargetTest& t) { return t.SlotAt(1); },
     [](ReleaseTargetTest& t, GameObject* sauce) {
       GameObject* parked = t.Parked(1);
       // A slot's own collider doubles as its free flag: enabled means that it can take a sauce,
       // disabled means that it is occupied. The refusal rows below rely on this when they expect
       // the collider to be still on.
       EXPECT_FALSE(t.ColliderOn(t.Slot(1))) << "the slot is taken";
       EXPECT_TRUE(t.Shown(parked));
       EXPECT_EQ(parked->name(), t.RedCooked());
       auto* details = parked->GetComponent<IngredientDetails>();
       EXPECT_EQ(details->ID, 1);
       // The fixture's red sauce prices are 3, 5, 7, 9 and its level is 2, so the price at index 2
       // is 7. The parked item must carry ID, price and XP itself, because the pan is emptied by
       // the same release.
       EXPECT_EQ(details->price, 7) << "red sauce at its level 2";
       EXPECT_EQ(details->XP, Ingredients::XPFor(1));
       EXPECT_EQ(t.SpriteNameOf(parked), "redSaucePan");
       EXPECT_EQ(t.SpriteNameOf(parked->transform()->GetChild(0)->gameObject()), "redSauceCooked");
       // The fixture puts the red anchor at x -0.1 and the white one at 0.1, so a sauce placed by
       // the wrong colour's anchor fails here by its sign.
       EXPECT_EQ(parked->transform()->localPosition().x, -0.1f) << "placed by the red anchor";
       EXPECT_FALSE(t.kitchen->selectedObject);
       EXPECT_FALSE(t.Shown(sauce));
       EXPECT_TRUE(t.Pan(0)->GetComponent<FryingPanDetails>()->isEmpty);
       EXPECT_TRUE(t.sound.Heard(SoundState::SFX_HOT_PLATE));
       EXPECT_TRUE(t.Shown(t.kitchen->storageParticle[1].get())) << "the tail shows the slot's glow";
     }},
    {"BurntSauceIsRefusedByTheFoodWarmer", [](ReleaseTargetTest& t) { return t.SauceInPan(2, /*burnt=*/true); },
     [](ReleaseTargetTest& t) { return t.SlotAt(0); },
     [](ReleaseTargetTest& t, GameObject*) {
       EXPECT_TRUE(t.ColliderOn(t.Slot(0)));
       t.ExpectFlightHome();
     }},
    {"CoffeeInTheFoodWarmerFliesBack", [](ReleaseTargetTest& t) { return t.Coffee(12, 3); },
     [](ReleaseTargetTest& t) { return t.SlotAt(2); },
     [](ReleaseTargetTest& t, GameObject*) {
       EXPECT_TRUE(t.ColliderOn(t.Slot(2)));
       t.ExpectFlightHome();
     }},
    {"CoffeeOnACustomerWhoOrderedItIsServed",
     [](ReleaseTargetTest& t) {
       // Two items are ordered so that one is still open after the coffee: numberOfItemOrdered
       // goes from 2 to 1, and the bill rises from 0 to the cup's 12.
       t.guests.push_back(t.Seat(1, {4, 0}));
       return t.Coffee(12, 3);
     },
     [](ReleaseTargetTest& t) { return t.guests[0].figure->transform()->position(); },
     [](ReleaseTargetTest& t, GameObject* cup) {
       EXPECT_EQ(t.guests[0].live->billAmount, 12);
       EXPECT_EQ(t.guests[0].live->numberOfItemOrdered, 1);
       EXPECT_FALSE(t.kitchen->selectedObject);
       EXPECT_FALSE(t.kitchen->isItemSelected);
       // These four flags must all be down after a serve. One left standing would carry the
       // finished item's selection or match over into the next touch.
       EXPECT_FALSE(t.kitchen->itemSelected);
       EXPECT_FALSE(t.kitchen->canMatchWithCustomers);
       EXPECT_FALSE(t.kitchen->matched);
       EXPECT_FALSE(t.log->Contains("WIGGLING"));
     }},
    {"CoffeeOnACustomerWhoDidNotOrderItWigglesAndFliesBack",
     [](ReleaseTargetTest& t) {
       t.guests.push_back(t.Seat(1, {0}));
       return t.Coffee(12, 3);
     },
     [](ReleaseTargetTest& t) { return t.guests[0].figure->transform()->position(); },
     [](ReleaseTargetTest& t, GameObject*) {
       EXPECT_EQ(t.guests[0].live->billAmount, 0);
       EXPECT_TRUE(t.log->Contains("WIGGLING")) << "the customer shakes its order";
       EXPECT_FALSE(t.kitchen->canMatchWithCustomers);
       t.ExpectFlightHome();
     }},
    {"CookedSauceIsNeverOfferedToACustomer",
     [](ReleaseTargetTest& t) {
       t.guests.push_back(t.Seat(1, {0}));
       // Even a sauce that (wrongly) could be matched must not be served.
       t.kitchen->canMatchWithCustomers = true;
       return t.SauceInPan(0);
     },
     [](ReleaseTargetTest& t) { return t.guests[0].figure->transform()->position(); },
     [](ReleaseTargetTest& t, GameObject*) {
       // The guest ordered one dish, so a count still at 1 means that nothing was served, even
       // though the match flag was forced on.
       EXPECT_EQ(t.guests[0].live->numberOfItemOrdered, 1);
       EXPECT_TRUE(t.log->Contains("WIGGLING")) << "the customer shakes its order";
       t.ExpectFlightHome();
     }},
    {"AnythingInTheDustBinIsThrownAway", [](ReleaseTargetTest& t) { return t.SauceInPan(0); },
     [](ReleaseTargetTest& t) { return t.kitchen->dustbin->transform()->position(); },
     [](ReleaseTargetTest& t, GameObject*) {
       EXPECT_FALSE(t.kitchen->selectedObject);
       EXPECT_TRUE(t.Pan(0)->GetComponent<FryingPanDetails>()->isEmpty);
       EXPECT_TRUE(t.sound.Heard(SoundState::SFX_DUST_BIN_DUMP));
       // Throwing a sauce away is charged at its selling price for the bought level: index 2 of 3,
       // 5, 7, 9 is 7.
       EXPECT_EQ(GameManager::coinsLost, 7) << "the red sauce's price at level 2";
       EXPECT_FALSE(t.Shown(t.DustBinChild("open"))) << "the lid closes at every release";
       EXPECT_TRUE(t.Shown(t.DustBinChild("close")));
     }},
    {"AnUnnamedTargetSendsTheItemBack", [](ReleaseTargetTest& t) { return t.SauceInPan(0); },
     [](ReleaseTargetTest&) {
       return Vector3{7, -4.2f, 0};
     },  // the "Counter"
     [](ReleaseTargetTest& t, GameObject*) { t.ExpectFlightHome(); }},
    // Left hanging where it was let go, the item stayed held, and a kitchen
    // that holds something takes nothing new: a plate's dish was lost for
    // the level.
    {"NothingUnderTheItemSendsItHome", [](ReleaseTargetTest& t) { return t.SauceInPan(0); },
     [](ReleaseTargetTest&) { return ReleaseTargetTest::kNowhere; },
     [](ReleaseTargetTest& t, GameObject* sauce) {
       // The flight has to land first, since the sauce reaches its pan and the pan counts as
       // filled again only through the arrival. The distance allows 0.01 for the last step of the
       // movement.
       t.ExpectFlightHome();
       EXPECT_LT(t.DistanceXY(sauce->transform()->position(), t.Pan(0)->transform()->position()), 0.01f);
       EXPECT_FALSE(t.Pan(0)->GetComponent<FryingPanDetails>()->isEmpty) << "the sauce is back in its pan";
     }},
    {"ADishLetGoOverNothingGoesBackToItsPlateAndCanBeTakenAgain",
     [](ReleaseTargetTest& t) {
       t.OnPlate(0, {0, 1});
       return t.PlateObject(0);
     },
     [](ReleaseTargetTest&) { return ReleaseTargetTest::kNowhere; },
     [](ReleaseTargetTest& t, GameObject*) {
       t.ExpectFlightHome();
       EXPECT_EQ(t.PlateRecord(0)->productID, 0) << "the dish stays on its plate";
       EXPECT_FALSE(t.kitchen->isItemSelected);
       EXPECT_FALSE(t.kitchen->itemSelected);
       EXPECT_TRUE(t.Shown(t.PlateObject(0)->transform()->Find("Item")->gameObject())) << "shown on its plate again";
       // A second pick-up proves that the flight left the plate usable: a stale selection or a
       // hidden dish would stop the drag from starting. After the bin the plate's productID is -1,
       // which stands for no dish.
       t.Drop(t.PlateObject(0), t.kitchen->dustbin->transform()->position());
       EXPECT_FALSE(t.kitchen->selectedObject) << "taken again, and thrown away";
       EXPECT_EQ(t.PlateRecord(0)->productID, -1);
     }},
};

// Lets the test framework print a failing row by its name instead of as raw bytes. It is found by
// argument lookup, so it has to stay in the namespace of DropCase.
void PrintTo(const DropCase& c, std::ostream* os) { *os << c.name; }

KITCHEN_CASES(Release, ReleaseTargetTest, kitchenkit::CasesIn(kDropCases),
              [](const testing::TestParamInfo<DropCase>& p) { return std::string(p.param.name); });

// --- Guards --------------------------------------------------------------------------------

class ReleaseTest : public ReleaseFixture {
 protected:
  // Opens the built kitchen for every test of this class. The table test opens it in its body
  // instead, and the scene tests load the full street after choosing their level number.
  void SetUp() override {
    ReleaseFixture::SetUp();
    OpenKitchen();
  }
};

TEST_F(ReleaseTest, AReleaseWhileATapServeFlightIsUnderWayChangesNothing) {
  GameObject* sauce = SauceInPan(0);
  OnPlate(1, {0});
  touch.DownWorld(sauce->transform()->position());
  touch.DragToWorld(PointerFor(kitchen->dustbin->transform()->position()));
  ASSERT_TRUE(Shown(DustBinChild("open")));
  ASSERT_TRUE(Global::isTapped);
  // Raised only after the pick-up and the drag, so that those run normally and the release alone
  // meets the guard. The two assertions above make sure that there is an open lid and a set tap
  // flag which the release could wrongly clear.
  kitchen->tapServeInFlightCount = 1;
  calls.Clear();

  touch.Up();

  EXPECT_EQ(kitchen->selectedObject.get(), sauce);
  EXPECT_TRUE(kitchen->moved);
  EXPECT_TRUE(Shown(DustBinChild("open"))) << "not even the lid closes";
  EXPECT_TRUE(Global::isTapped);
  EXPECT_FALSE(Pan(0)->GetComponent<FryingPanDetails>()->isEmpty);
  // "GP.Check:6" is logged by the release's tail, so a count of 0 after the clear shows that the
  // release returned before reaching it. Other tests here use the same entry to tell whether the
  // tail ran.
  EXPECT_EQ(calls.Count("GP.Check:6"), 0);
}

// Also a regression: the time-up release skips the tail that clears `moved`,
// and the arrival took such a flight home for a drop made during the flight
// (a sauce whose pan has no collider of its own stayed in the hand).
TEST_F(ReleaseTest, WhenTheLevelTimeIsUpTheHeldItemFliesBackWhateverItIsDroppedOn) {
  GameObject* sauce = SauceInPan(0);
  OnPlate(1, {0});
  const Vector3 home = sauce->transform()->position();
  // A clock at 0 means that time is up. Session switches the manager's own frame off, so the value
  // stays put during the drag and the flight. Plate 1 holds the matching base, so without the time
  // check this drop would be a pour.
  Session(0.0f);
  touch.DownWorld(home);
  touch.DragToWorld(PointerFor(PlateObject(1)->transform()->position()));
  calls.Clear();

  touch.Up();

  EXPECT_EQ(PlateRecord(1)->spriteName, "0,") << "the plate is not considered";
  EXPECT_EQ(calls.Count("GP.Check:6"), 0) << "the tail does not run";
  ASSERT_TRUE(LandFlight());
  EXPECT_EQ(DistanceXY(sauce->transform()->position(), home), 0.0f);
  EXPECT_FALSE(Pan(0)->GetComponent<FryingPanDetails>()->isEmpty) << "the sauce is back in its pan";
}

TEST_F(ReleaseTest, EveryReleaseChecksTheHourOfPlayAchievementAndPutsThePlatesBackToSize) {
  GameObject* sauce = SauceInPan(0);
  OnPlate(1, {0});
  touch.DownWorld(sauce->transform()->position());
  touch.DragToWorld(PointerFor(PlateObject(1)->transform()->position()));
  // Without this precondition the loop at the end could pass on plates that had never changed
  // size.
  ASSERT_GT(kitchen->slab[1]->localScale().x, kitchen->platesOrignalScale) << "the drag enlarged the plate";
  calls.Clear();

  touch.Up();

  EXPECT_EQ(calls.Count("GP.Check:6"), 1);
  for (auto& plate : kitchen->slab) EXPECT_EQ(plate->localScale().x, kitchen->platesOrignalScale);
}

TEST_F(ReleaseTest, OnceTheCheesecakesRunOutEveryReleaseShowsTheRefillButtonAndStartsTheLessonOnce) {
  Global::set_SI_2_Count(0);
  GameObject* sauce = SauceInPan(0);
  // The counter takes nothing, so the button and the lesson can only come from the part of the
  // release that runs whatever the target was.
  Drop(sauce, Vector3{7, -4.2f, 0});

  EXPECT_TRUE(Shown(kitchen->refillSpecialItem2.get()));
  EXPECT_TRUE(onBoarding->WasDisplayed(Step::ranOutOfCheeseCakes));
  EXPECT_TRUE(onBoarding->playing);
  EXPECT_TRUE(onBoarding->timerDisabled);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "the lesson pauses the game";

  // A lesson already playing is not started again.
  onBoarding->displayed.clear();
  // The lesson has set the time scale to 0, and the flight home needs running time to land. Only
  // the record and the time scale are reset; playing stays true, and that is the state which must
  // keep the next release from starting the lesson again.
  engine::Time::set_timeScale(1.0f);
  ASSERT_TRUE(LandFlight());
  touch.Tap("Counter");
  EXPECT_FALSE(onBoarding->WasDisplayed(Step::ranOutOfCheeseCakes));
}

TEST_F(ReleaseTest, TheCheesecakeLessonIsNotStartedOnceEitherLessonIsDone) {
  Global::set_SI_2_Count(0);
  // The flag of the other street item's lesson is enough to hold this one back. The refill button
  // must still appear, because it depends on the empty stock and not on the lesson.
  Global::set_isRanOutOfBruschettaOnBoardingDone(true);
  touch.Tap("Counter");
  EXPECT_TRUE(Shown(kitchen->refillSpecialItem2.get()));
  EXPECT_FALSE(onBoarding->WasDisplayed(Step::ranOutOfCheeseCakes));
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(ReleaseTest, ATapOnTheRefillButtonOpensTheRefillPopupAtTheCheesecakesBoughtPrice) {
  InGameState* screen = engine::GameObject::Create("InGame")->AddComponent<InGameState>();
  screen->refillPopup = Hidden(scene.Object("Refill_Popup"));
  screen->refillPopupPos = scene.Object("RefillPopupPos", {1, 2, 0})->transform();
  screen->refillButton = Hidden(scene.Object("RefillBuy"));
  screen->refillButtonGemCostText = scene.Object("RefillCost")->AddComponent<engine::ui::Text>();
  // The links read the upgrade level of product 5 and use it as an index into 10, 20, 30, 40, so
  // level 2 gives the "30" expected on the button.
  ProductRow(5).upgradeLevel = 2;
  Global::isSuperChefGameMode = true;  // the price follows the bought level all the same
  GameObject* plus = kitchen->refillSpecialItem2.get();
  plus->SetActive(true);
  // The fixture's button has to be made touchable here: the collider lets the ray find it, and the
  // ProductMover with its kitchen reference hands the touch on.
  plus->AddComponent<engine::BoxCollider>();
  plus->AddComponent<ProductMover>()->KitchenManager = engine::Ref<engine::Behaviour>(kitchen);

  touch.Tap("CheeseCakeRefillButton");

  EXPECT_TRUE(Shown(screen->refillPopup.get()));
  EXPECT_EQ(screen->refillPopup->transform()->localPosition().x, 1.0f);
  EXPECT_TRUE(Shown(screen->refillButton.get()));
  EXPECT_EQ(screen->refillButtonGemCostText->text(), "30");
  EXPECT_FALSE(Shown(kitchen->refillSpecialItem2.get()));
  EXPECT_FALSE(kitchen->isRefillButtonPressed) << "cleared by the tail";
}

// --- Held copies and the release ray ----------------------------------------------------

// Regression: the held copy carries a touch collider and, where the scene
// holds dragged items at the counter's depth, lies right on the release ray.
// The ray must find the customer under it, not the copy itself.
TEST_F(ReleaseTest, TheReleaseRayNeverHitsTheHeldCopy) {
  kitchen->scaleOffset = 9.5f;  // the held item rides just in front of the counter
  Guest guest = Seat(1, {4});
  GameObject* cup = Coffee(12, 3);
  touch.DownWorld(cup->transform()->position());
  touch.DragToWorld(PointerFor(guest.figure->transform()->position()));
  GameObject* copy = kitchen->selectedObject.get();
  // These assertions keep the test meaningful. If the copy had no collider, or hung at another
  // depth, the ray could not hit it and the test would pass without proving anything.
  ASSERT_NE(copy, nullptr);
  ASSERT_NE(copy->GetComponent<engine::Collider>(), nullptr);
  ASSERT_EQ(copy->transform()->position().z, -0.5f);

  touch.Up();

  EXPECT_EQ(kitchen->hit1.gameObject(), guest.figure);
  EXPECT_EQ(guest.live->billAmount, 12) << "the coffee was served";
}

TEST_F(ReleaseTest, ASauceMovedFromOneWarmerSlotToAnotherFreesTheFirst) {
  // The first drop fills slot 0 with a red sauce of ID 1 and price 7, so the ID of -1 and price of
  // 0 found later show a real reset. The second drop has to copy the parked item's data before the
  // slot it came from is cleared.
  Drop(SauceInPan(0), Slot(0));
  ASSERT_EQ(Parked(0)->name(), RedCooked());
  sound.Clear();

  Drop(Parked(0), Slot(2));

  EXPECT_TRUE(ColliderOn(Slot(0))) << "the first slot is free again";
  EXPECT_EQ(Parked(0)->name(), "Cooked Ingredients");
  EXPECT_EQ(Parked(0)->GetComponent<IngredientDetails>()->ID, -1);
  EXPECT_EQ(Parked(0)->GetComponent<IngredientDetails>()->price, 0);
  EXPECT_FALSE(Shown(Parked(0)));
  EXPECT_FALSE(ColliderOn(Slot(2)));
  EXPECT_EQ(Parked(2)->name(), RedCooked());
  EXPECT_EQ(SpriteNameOf(Parked(2)->transform()->GetChild(0)->gameObject()), "redSauceCooked")
      << "the sauce layer comes from the first slot's \"Sauce\"";
  EXPECT_FALSE(kitchen->selectedObject);
}

TEST_F(ReleaseTest, ATapWithoutDragGivesACopiedSourceBackAndSendsTheCopyHome) {
  GameObject* cup = Coffee(12, 3);
  // Down and up at one point without a drag. The pick-up hides the cup's sprite and puts a copy in
  // the hand, so the release has to show the cup again and remove the copy.
  touch.Tap("Main Beverage");
  // The cup shows again at the release, before the copy has landed.
  EXPECT_TRUE(SpriteOn(cup));
  EXPECT_FALSE(kitchen->isItemSelected);
  EXPECT_FALSE(kitchen->selectedObject) << "a tapped copy is home already and lands at once";
}

// --- Tutorial ---------------------------------------------------------------------------

TEST_F(ReleaseTest, TheFirstRedSaucePouredInTheTutorialMovesTheLessonOn) {
  onBoarding->playing = true;
  onBoarding->pastaFirstTime = true;
  onBoarding->current = Step::tapNPourRedSauceMsg;
  OnPlate(0, {0});
  GameObject* sauce = SauceInPan(0);
  touch.DownWorld(sauce->transform()->position());
  touch.DragToWorld(PointerFor(PlateObject(0)->transform()->position()));
  // Cleared after the drag so that the analytics list holds what the release alone sent; the
  // comparison is with the whole list, so a second event would fail it too.
  calls.Clear();

  touch.Up();

  EXPECT_TRUE(Global::IsFTUECustomer01SauceDragSuccessEventRegistered());
  EXPECT_EQ(calls.WithPrefix("Analytics"), std::vector<std::string>{"Analytics:9"});
  EXPECT_TRUE(onBoarding->WasHidden(Step::pourRedSauceHereMsg));
  EXPECT_EQ(onBoarding->dragToggles, 1);
  EXPECT_EQ(onBoarding->current, Step::pastaReadyToServeMsg);
}

// The burnt-sauce lesson once the pan was picked up, its bin step showing: a
// tap on the pan leaves that step up, and the sauce carried anywhere but the
// bin brings the lesson's first step back.
TEST_F(ReleaseTest, ATappedBurntSauceKeepsTheBinStepAndOneCarriedElsewhereGoesBackToTheFirstStep) {
  struct Case {
    const char* what;
    bool carried;
    InGameBoardingIDs shows;
  };
  const Case cases[] = {
      {"tapped", false, Step::dropSauceInDustbinMsg},
      {"carried over nothing", true, Step::sauceBurnedMsg},
  };
  onBoarding->playing = true;
  onBoarding->burnedPasta = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Set again in each round, because picking up the burnt sauce moves the lesson on to the bin
    // step. The tap must leave that step standing, while the carried sauce must bring this one
    // back.
    onBoarding->current = Step::sauceBurnedMsg;
    GameObject* sauce = SauceInPan(0, /*burnt=*/true);
    if (c.carried) {
      Drop(sauce, Vector3{-6.0f, 4.0f, 0});
    } else {
      touch.DownWorld(sauce->transform()->position());
      touch.Up();
    }
    // The sauce must be home before the next round dresses the same pan again, and the lesson step
    // is judged once the flight is over.
    ASSERT_TRUE(LandFlight());
    EXPECT_EQ(onBoarding->current, c.shows) << InGameBoarding::ToString(onBoarding->current);
    EXPECT_EQ(PanContent(0)->name(), RedBurnt()) << "the burnt sauce is back in its pan";
  }
}

TEST_F(ReleaseTest, AWhiteSauceParkedDuringTheWarmerLessonEndsTheWhitePastaLesson) {
  onBoarding->playing = true;
  onBoarding->current = Step::savedByFoodWarmer;
  kitchen->isWhiteSauceOnBoardingPart1Done = true;
  GameObject* sauce = SauceInPan(4);
  touch.DownWorld(sauce->transform()->position());
  // The pick-up itself moves the lesson from savedByFoodWarmer to foodWarmerIntro. The release
  // ends the lesson from that step, so a failure here points to the pick-up and not to the
  // parking.
  ASSERT_EQ(onBoarding->current, Step::foodWarmerIntro);
  touch.DragToWorld(PointerFor(Slot(0)->transform()->position()));

  touch.Up();

  EXPECT_TRUE(onBoarding->WasHidden(Step::foodWarmerIntro));
  EXPECT_TRUE(Global::IsFTUE028_WhiteSaucePastaFTUEDone());
  EXPECT_TRUE(Global::ftue_temp_container[1]);
  EXPECT_TRUE(Global::isWhitePastaOnBoardingDone()) << "the lesson is over";
  EXPECT_FALSE(onBoarding->playing);
}

// --- Plate checks and particles -----------------------------------------------------------

TEST_F(ReleaseTest, AllPastaOnPlatesCountsEveryPlateAlsoALockedOne) {
  // Plates 0 to 2 get red dishes and plate 3 a white one. One finished dish is enough for
  // CheckForMainDishMade, but CheckForAllPastaOnPlates needs all five, and filling plate 4 while
  // its object is inactive still completes the set.
  for (int plate : {0, 1, 2}) OnPlate(plate, {0, 1});
  OnPlate(3, {4, 5});
  EXPECT_TRUE(kitchen->CheckForMainDishMade());
  EXPECT_FALSE(kitchen->CheckForAllPastaOnPlates()) << "plate 4 holds nothing";
  PlateObject(4)->SetActive(false);
  EXPECT_FALSE(kitchen->CheckForAllPastaOnPlates()) << "a hidden plate counts too";
  OnPlate(4, {4, 5});
  EXPECT_TRUE(kitchen->CheckForAllPastaOnPlates());
}

TEST_F(ReleaseTest, AMainDishMadeOnceStaysMadeForTheLevel) {
  // No plate holds a dish, so a release that simply stored the result of its plate check would
  // turn the flag to false.
  Global::isMainDishMadeInKitchen = true;
  GameObject* sauce = SauceInPan(0);
  Drop(sauce, Vector3{7, -4.2f, 0});
  EXPECT_TRUE(Global::isMainDishMadeInKitchen);
}

TEST_F(ReleaseTest, ReadyParticlesShowOverKnownDishesOnABaseAndOverTakenWarmerSlots) {
  OnPlate(0, {0, 1});                                // a known dish
  OnPlate(1, {0});                                   // a base alone is no dish
  kitchen->plateParticleObject[2]->SetActive(true);  // an empty plate's glow goes out
  // Slot 1 is made to look taken by hand, with its collider off and the parked item named as a
  // cooked sauce. Calling EnablePlateParticle directly keeps the release's other effects out of
  // the result.
  Slot(1)->GetComponent<engine::Collider>()->set_enabled(false);
  Parked(1)->set_name(RedCooked());

  kitchen->EnablePlateParticle();

  EXPECT_TRUE(Shown(kitchen->plateParticleObject[0].get()));
  EXPECT_FALSE(Shown(kitchen->plateParticleObject[1].get()));
  EXPECT_FALSE(Shown(kitchen->plateParticleObject[2].get()));
  EXPECT_TRUE(Shown(kitchen->storageParticle[1].get()));
  EXPECT_FALSE(Shown(kitchen->storageParticle[0].get()));
  EXPECT_EQ(Parked(1)->GetComponent<engine::SpriteRenderer>()->sortingOrder(), 8);
}

TEST_F(ReleaseTest, SteamShowsOverAReadyCoffeeOnly) {
  GameObject* cup = Coffee(12, 3);
  auto* steam = scene.Object("Steam0")->AddComponent<engine::ParticleSystem>();
  steam->gameObject()->SetActive(false);
  drinks->steamParticle = {steam};

  // The cup's sprite tells whether the coffee stands in the dispenser: a lifted cup keeps its
  // object but has its renderer off. The steam starts hidden, so the first call must leave it so
  // and the second must switch it on.
  cup->GetComponent<engine::SpriteRenderer>()->set_enabled(false);  // lifted
  kitchen->EnablePlateParticle();
  EXPECT_FALSE(Shown(steam->gameObject()));

  cup->GetComponent<engine::SpriteRenderer>()->set_enabled(true);
  kitchen->EnablePlateParticle();
  EXPECT_TRUE(Shown(steam->gameObject()));
}

// --- Order callouts -----------------------------------------------------------------------

TEST_F(ReleaseTest, OrderCalloutsGoBackToTheirKindsScaleExceptTheSpecialItems) {
  Guest a = Seat(0, {0, 4, 7});
  Guest b = Seat(1, {9, 11});
  // Children beyond customerDefaultChildCount are the callouts. All of them are set to 2, a size
  // that none of the expected scales has, so a callout that was reset can be told from one that
  // was left alone.
  for (Guest* g : {&a, &b})
    for (int n = 0; n < g->figure->transform()->childCount() - CustomerHandler::customerDefaultChildCount; ++n)
      Callout(g->figure, n)->transform()->set_localScale({2, 2, 1});

  kitchen->ResetCustomerOrderScale(1);
  EXPECT_EQ(Callout(a.figure, 0)->transform()->localScale().x, 2.0f) << "only customer 1";
  EXPECT_EQ(Callout(b.figure, 0)->transform()->localScale().x, 0.75f);
  EXPECT_EQ(Callout(b.figure, 1)->transform()->localScale().x, 2.0f) << "a special item keeps its size";

  // Without an argument the call covers all the customers. Each callout gets the scale of the
  // product it shows, not of its place in the row: the one for product 4 goes to 0.6 and the one
  // for product 9 above to 0.75.
  kitchen->ResetCustomerOrderScale();
  EXPECT_EQ(Callout(a.figure, 0)->transform()->localScale().x, kCalloutScales[0]);
  EXPECT_EQ(Callout(a.figure, 1)->transform()->localScale().x, 0.6f);
  EXPECT_EQ(Callout(a.figure, 2)->transform()->localScale().x, kCalloutScales[2]);
  EXPECT_EQ(Callout(a.figure, 2)->transform()->localScale().z, 1.0f);

  kitchen->ResetCustomerOrderScale(7);  // no such customer: nothing
}

TEST_F(ReleaseTest, ACustomerWithoutAnOrderKeepsItsCallouts) {
  Guest g = Seat(0, {0});
  // The scale is looked up through the order, so with customerDetail empty there is nothing to
  // look up. The callout must keep its 2 and the call must not read past the end of the list.
  g.move->customerDetail.clear();
  Callout(g.figure, 0)->transform()->set_localScale({2, 2, 1});
  kitchen->ResetCustomerOrderScale();
  EXPECT_EQ(Callout(g.figure, 0)->transform()->localScale().x, 2.0f);
}

// --- On the pasta street's own scene ----------------------------------------------------------

class ReleaseSceneTest : public ReleaseFixture {
 protected:
  // Taps the raw red sauce into the first free pan and waits until it is cooked.
  GameObject* CookRedSauce() {
    touch.Tap("Ingredient1_Raw0");
    // Pan 0 is the first free one only while no other sauce is cooking. Cooking renames this same
    // object, so the pointer taken before the wait can be dragged afterwards.
    GameObject* content = PanContent(0);
    EXPECT_TRUE(RunUntil([&] { return content->name() == "Ingredient1_Cooked0"; }, 3000));
    return content;
  }
};

TEST_F(ReleaseSceneTest, ASauceCookedInThePanIsPouredOnItsPastaAndTheDishFliesHomeFromAnotherPlate) {
  Global::levelNumber = 1;
  OpenFullScene();
  // The base has to be on the plate before the sauce arrives, since an empty plate refuses a sauce
  // and would send it back to the pan.
  touch.Tap("Ingredient0_0");
  ASSERT_EQ(PlateRecord(0)->spriteName, "0,");
  GameObject* sauce = CookRedSauce();
  sound.Clear();

  DragServe(sauce, PlateObject(0));

  EXPECT_EQ(PlateRecord(0)->spriteName, "0,1,");
  EXPECT_EQ(PlateRecord(0)->productID, 0);
  EXPECT_TRUE(street.panDetails[0]->isEmpty);
  EXPECT_FALSE(kitchen->selectedObject);
  EXPECT_TRUE(sound.Heard(SoundState::SFX_POUR_SAUCE));
  EXPECT_TRUE(Global::isMainDishMadeInKitchen);

  // The finished dish dragged onto another plate goes back to its own.
  DragServe(PlateObject(0), PlateObject(1));
  // Cleared after the drag and before the landing, so the put-down sound checked below belongs to
  // the arrival and not to the pick-up or the release.
  sound.Clear();
  ASSERT_TRUE(LandFlight());
  EXPECT_TRUE(Shown(PlateItem(0)));
  EXPECT_TRUE(SpriteOn(PlateObject(0)));
  EXPECT_EQ(PlateRecord(0)->productID, 0);
  EXPECT_EQ(PlateRecord(1)->spriteName, "");
  EXPECT_TRUE(sound.Heard(SoundState::SFX_PLATE_PUT_DOWN));
}

TEST_F(ReleaseSceneTest, ASauceKeptInTheFoodWarmerIsPouredFromThereAndFreesItsSlot) {
  Global::levelNumber = 200;  // every station of the street is open
  OpenFullScene();
  GameObject* slot = street.warmerSlots.at(0);
  ASSERT_TRUE(Shown(slot));
  GameObject* sauce = CookRedSauce();

  // The sauce is parked while no plate has a base yet. The base is tapped only after that, so the
  // later pour takes its sauce from the warmer and the pan is already free.
  DragServe(sauce, slot);

  GameObject* parked = slot->transform()->GetChild(0)->gameObject();
  EXPECT_FALSE(ColliderOn(slot));
  EXPECT_TRUE(Shown(parked));
  EXPECT_EQ(parked->name(), "Ingredient1_Cooked0");
  EXPECT_TRUE(street.panDetails[0]->isEmpty) << "the pan is free for the next sauce";

  touch.Tap("Ingredient0_0");
  DragServe(parked, PlateObject(0));

  EXPECT_EQ(PlateRecord(0)->spriteName, "0,1,");
  EXPECT_TRUE(ColliderOn(slot));
  EXPECT_EQ(parked->name(), "Cooked Ingredients");
  EXPECT_FALSE(Shown(parked));
  EXPECT_FALSE(kitchen->selectedObject);
}

TEST_F(ReleaseSceneTest, ACoffeeLetGoOverAPlateFliesBackToItsDispenser) {
  Global::levelNumber = 1;
  OpenFullScene();
  GameObject* cup = street.coffeeCups.at(0);
  street.beverages->StartNow(0);
  ASSERT_TRUE(RunUntil([&] { return cup->name() == "Main Beverage"; }, 3000));
  const Vector3 home = cup->transform()->position();

  DragServe(cup, PlateObject(2));
  ASSERT_FALSE(SpriteOn(cup)) << "in the hand";
  GameObject* copy = kitchen->selectedObject.get();
  ASSERT_NE(copy, nullptr);
  // The landing destroys the copy, which would leave the raw pointer dangling. The Ref tests false
  // once its object is gone, so it can be checked safely after the flight.
  const engine::Ref<GameObject> copyRef = copy;
  sound.Clear();
  ASSERT_TRUE(LandFlight());

  EXPECT_FALSE(copyRef);
  EXPECT_TRUE(SpriteOn(cup));
  EXPECT_EQ(cup->name(), "Main Beverage") << "still ready to serve";
  EXPECT_EQ(DistanceXY(cup->transform()->position(), home), 0.0f);
  EXPECT_TRUE(sound.Heard(SoundState::SFX_MAIN_BEVERAGE_DELIVERY));
}

}  // namespace
}  // namespace pastatest
