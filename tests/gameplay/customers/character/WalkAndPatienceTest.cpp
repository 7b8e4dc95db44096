// The customer character on the prefab under a driven clock: the walk to the
// counter, the patience bar's ticks, the moods and their animator triggers,
// running out of patience and the angry walk, the payment onto the counter,
// the festival hearts and the booster popup's hold.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "CharacterTestSupport.h"
#include "contracts/Achievements.h"
#include "contracts/Quests.h"
#include "contracts/Tutorial.h"
#include "contracts/events/Festival.h"
#include "contracts/events/SuperChef.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"

using namespace character_test;

namespace {

class WalkTest : public CharacterTest {
 protected:
  // One customer with a one-item order and `patience` seconds of waiting time,
  // placed and walked to its place.
  MoveCustomer* ArrivedCustomer(float patience = 3.0f, const std::string& items = "4") {
    BuildStreet(1, 1);
    const int count = 1 + static_cast<int>(std::count(items.begin(), items.end(), '|'));
    SetRows({"0," + std::to_string(count) + "," + std::to_string(static_cast<int>(patience)) + ",0," + items});
    StartLevel();
    Spawn();
    EXPECT_TRUE(WalkIn(0));
    return MoveOf(0);
  }
};

// The order builder puts a callout item at its slot anchor's own position
// in the character: the anchors used to sit under a parent moved to the
// callout, so the bakery's cakes showed on the customers' faces. The
// sandwich street's sandwiches have anchors of their own name, which the
// prefab used to lack: a sandwich order showed on the customer's body.
TEST_F(WalkTest, ThePrefabsSlotAnchorsLieInItsOrderCallout) {
  engine::GameObject* figure = InstantiateCustomerCharacter(3);
  ASSERT_NE(figure, nullptr);
  engine::Transform* callout = figure->transform()->Find("ItemPlace");
  engine::Transform* slots = figure->transform()->Find("Item Pos");
  ASSERT_NE(callout, nullptr);
  ASSERT_NE(slots, nullptr);
  const engine::Vector3 middle = callout->localPosition();
  const engine::Vector3 size = callout->localScale();
  for (int k = 0; k < 6; ++k) {
    const int n = k % 3 + 1;
    const std::string name = (k < 3 ? "Item pos" : "Main Item pos") + std::to_string(n);
    SCOPED_TRACE(name);
    engine::Transform* slot = slots->Find(name);
    ASSERT_NE(slot, nullptr);
    const engine::Vector3 at = slot->localPosition();
    EXPECT_LT(std::abs(at.x - middle.x), size.x / 2) << "x " << at.x;
    EXPECT_LT(std::abs(at.y - middle.y), size.y / 2) << "y " << at.y;
    // Where the builder puts the item is where the anchor is in the character.
    EXPECT_NEAR(slot->position().x - figure->transform()->position().x, at.x, 1e-4f);
    EXPECT_NEAR(slot->position().y - figure->transform()->position().y, at.y, 1e-4f);
  }
}

// The callout's art is a bubble whose body ends above its tail: the three
// slots, centred on the whole picture, put the third dish over the tail and
// the body's lower edge. A dish of the pasta's height (about half a unit in
// the callout) at each slot lies within the body, as the shipped art draws it.
TEST_F(WalkTest, ThePrefabsSlotsHoldTheirDishesInsideTheBubblesBody) {
  engine::Sprites::SetFolder(TARVELLO_SPRITES_DIR);
  const engine::SpritePtr art = engine::Sprites::Get(std::string(customer_art::kCallout));
  ASSERT_TRUE(art && art->image()) << "the callout's art is not shipped";
  const engine::Image& image = *art->image();
  // The body's rows are those the bubble fills across most of its width;
  // the tail's are narrow.
  int top = -1, bottom = -1;
  for (int y = 0; y < image.height(); ++y) {
    int filled = 0;
    for (int x = 0; x < image.width(); ++x) filled += image.at(x, y).a > 128 ? 1 : 0;
    if (filled >= image.width() * 8 / 10) {
      if (top < 0) top = y;
      bottom = y;
    }
  }
  ASSERT_GE(top, 0);
  engine::GameObject* figure = InstantiateCustomerCharacter(0);
  ASSERT_NE(figure, nullptr);
  engine::Transform* callout = figure->transform()->Find("ItemPlace");
  engine::Transform* slots = figure->transform()->Find("Item Pos");
  ASSERT_TRUE(callout && slots);
  const float height = callout->localScale().y, upper = callout->localPosition().y + height / 2;
  const float bodyTop = upper - height * static_cast<float>(top) / static_cast<float>(image.height());
  const float bodyBottom = upper - height * static_cast<float>(bottom + 1) / static_cast<float>(image.height());
  constexpr float kDishHalf = 0.25f;
  for (int n = 1; n <= 3; ++n) {
    SCOPED_TRACE("slot " + std::to_string(n));
    const float y = slots->Find("Item pos" + std::to_string(n))->localPosition().y;
    EXPECT_LE(y + kDishHalf, bodyTop) << "over the bubble's upper edge " << bodyTop;
    EXPECT_GE(y - kDishHalf, bodyBottom) << "over the bubble's lower edge and tail " << bodyBottom;
  }
  engine::Sprites::SetFolder("");
}

TEST_F(WalkTest, PrefabHasTheNamedPartsAndIsFoundAsTheCharacter) {
  const std::pair<int, int> streets[] = {{0, 9}, {3, 10}, {24, 11}};
  for (auto [street, own] : streets) {
    Global::cityID = street;
    engine::GameObject* figure = InstantiateCustomerCharacter(street);
    ASSERT_NE(figure, nullptr);
    EXPECT_FALSE(figure->activeSelf()) << "a free character is inactive";
    EXPECT_EQ(figure->transform()->childCount(), own) << "street " << street;
    EXPECT_EQ(own, CustomerHandler::DefaultChildCountForStreet(street));
    EXPECT_NE(figure->GetComponent<MoveCustomer>(), nullptr) << "the customer table finds the character";
    EXPECT_NE(figure->GetComponent<CustomerID>(), nullptr);
    for (const char* part :
         {"ItemPlace", "WaitingBar", "SpecialItemWaitingBar", "Item Pos/Item pos3", "Special Item Pos", "Body/Face"})
      EXPECT_NE(figure->transform()->Find(part), nullptr) << part;
  }

  // Every mood trigger of the controller leads to the state of its name.
  engine::AnimatorControllerPtr controller = engine::AnimatorControllers::Get(kCustomerAnimatorController);
  ASSERT_NE(controller, nullptr);
  const engine::AnimatorControllerLayer& layer = controller->layers.front();
  for (const char* trigger : {"Walk", "NoExpressionWalk", "DisappointedWalk", "AngryWalk", "Normal", "NoExpression",
                              "Disappointed", "Angry", "Furious"}) {
    EXPECT_GE(controller->FindParameter(trigger), 0) << trigger;
    EXPECT_GE(layer.FindState(trigger), 0) << trigger;
  }
  for (const char* idle : {"Idle", "Idle1", "Idle2", "Idle3", "Idle4"}) EXPECT_GE(layer.FindState(idle), 0) << idle;
}

TEST_F(WalkTest, WalksInAtLandingSpeedAndStandsAtItsPlace) {
  BuildStreet(1, 1);
  SetRows({"0,1,20,0,4"});
  StartLevel();
  Spawn();
  MoveCustomer* move = MoveOf(0);
  ASSERT_NE(move, nullptr);
  ASSERT_TRUE(move->isComing);
  const float placeX = spawner->place[0]->position().x;
  engine::Transform* self = move->transform();

  // 4.5 units per second of game clock: 0.28125 per frame of 1/16 s.
  Step(1, kDt);  // the first frame starts the character; it walks from then on
  const float x0 = self->position().x;
  Step(4, kDt);
  EXPECT_FLOAT_EQ(x0 - self->position().x, 4 * 4.5f * kDt);
  EXPECT_EQ(move->CustomerPrefab->transform()->localScale().x, -1.0f) << "faces left while walking left";
  EXPECT_FALSE(move->customerCollider->enabled()) << "no touches while walking";

  // A time scale of 0 stops the walk.
  engine::Time::set_timeScale(0.0f);
  const float held = self->position().x;
  Step(10, kDt);
  EXPECT_EQ(self->position().x, held);
  engine::Time::set_timeScale(1.0f);

  // It lands exactly on its place and stands.
  ASSERT_TRUE(WalkIn(0));
  EXPECT_EQ(self->position().x, placeX);
  EXPECT_FALSE(move->isComing);
  EXPECT_FLOAT_EQ(move->Bar(), 1.0f);
  EXPECT_FLOAT_EQ(move->decreamentAmount, 0.3f / 20.0f);
  EXPECT_EQ(MoveCustomer::customerMoodStatus, CustomerMoods::NORMAL);
  for (auto& sprite : session->customerSpriteHandler[0].sprites)
    EXPECT_EQ(sprite->sortingLayerName(), Global::characterFrontLayer);
  Step(1, kDt);
  EXPECT_TRUE(move->customerCollider->enabled());
  EXPECT_EQ(move->CustomerPrefab->transform()->localScale().x, 1.0f);
}

TEST_F(WalkTest, PerFrameStepRunsOnlyWhileSwitchedOn) {
  BuildStreet(1, 1);
  SetRows({"0,1,20,0,4"});
  StartLevel();
  Spawn();
  MoveCustomer* move = MoveOf(0);
  Step(2, kDt);
  const float x = move->transform()->position().x;
  move->set_enabled(false);
  Step(5, kDt);
  EXPECT_EQ(move->transform()->position().x, x) << "detached from the per-frame event";
  move->set_enabled(true);
  Step(1, kDt);
  EXPECT_LT(move->transform()->position().x, x) << "attached again";
}

TEST_F(WalkTest, PatienceFallsInTicksOfThreeTenthsOfASecond) {
  MoveCustomer* move = ArrivedCustomer(3.0f);
  CustomerDetail& record = Live(0);
  // The tick after arrival comes at once (the clock of the last tick is the
  // character's start); then one every 0.3 s of game clock, five frames here.
  Step(1, kDt);
  EXPECT_FLOAT_EQ(move->Bar(), 0.9f);
  EXPECT_FLOAT_EQ(record.waitingTime, 2.7f);
  Step(4, kDt);
  EXPECT_FLOAT_EQ(move->Bar(), 0.9f) << "no tick before 0.3 s";
  Step(1, kDt);
  EXPECT_FLOAT_EQ(move->Bar(), 0.8f);

  // Patience given back arrives at the next tick, once, and the bar never
  // goes above full.
  move->increaseBy = 0.5f;
  Step(5, kDt);
  EXPECT_FLOAT_EQ(move->Bar(), 1.0f);
  EXPECT_EQ(move->increaseBy, 0.0f);
  Step(5, kDt);
  EXPECT_NEAR(move->Bar(), 0.9f, 1e-6f);

  // While the tutorial holds the clock the bar stays, and the first tick
  // after the release comes a full tick later.
  auto tutorial = std::make_shared<FakeTutorial>();
  Install<contracts::Tutorial>(tutorial);
  tutorial->holdsTimer = true;
  Step(20, kDt);
  EXPECT_NEAR(move->Bar(), 0.9f, 1e-6f);
  tutorial->holdsTimer = false;
  Step(4, kDt);
  EXPECT_NEAR(move->Bar(), 0.9f, 1e-6f);
  Step(1, kDt);
  EXPECT_NEAR(move->Bar(), 0.8f, 1e-6f);

  // The Vedaza Pastry booster holds every bar the same way.
  Global::isVedazaPastryEnabled = true;
  Step(20, kDt);
  EXPECT_NEAR(move->Bar(), 0.8f, 1e-6f);
}

TEST_F(WalkTest, MoodThresholdsSetTriggersColoursAndFaces) {
  MoveCustomer* move = ArrivedCustomer(60.0f);
  Step(1, kDt);  // the first tick at the counter; no other comes while the clock stands
  engine::SpriteRenderer* barArt = move->waitingBar->GetComponent<engine::SpriteRenderer>();
  struct Case {
    float bar;
    CustomerMoods mood;
    const char* state;  // the standing reaction it plays
    int colour;         // -1: unchanged
    std::string_view face;
  };
  const Case cases[] = {
      {0.7f, CustomerMoods::NORMAL, "Normal", 0, customer_art::kHappy},
      {0.69f, CustomerMoods::NOEXPRESSION, "NoExpression", 0, customer_art::kNoExpression},
      {0.5f, CustomerMoods::NOEXPRESSION, "NoExpression", 0, customer_art::kNoExpression},
      {0.25f, CustomerMoods::DISAPPOINTED, "Disappointed", 1, customer_art::kDisappointed},
      {0.07f, CustomerMoods::ANGRY, "Angry", 2, customer_art::kAngry},
      {0.06f, CustomerMoods::FURIOUS, "Furious", -1, customer_art::kFurious},
  };
  for (const Case& c : cases) {
    barArt->set_color(engine::Color::white());
    SetBar(move, c.bar);
    move->HealthBarColor(move->waitingBar.get());
    EXPECT_EQ(MoveCustomer::customerMoodStatus, c.mood) << c.bar;
    Step(1, 0.0f);  // the animator takes the trigger
    EXPECT_EQ(State(move), c.state) << c.bar;
    EXPECT_EQ(Face(move), c.face) << c.bar;
    const engine::Color expected = c.colour < 0 ? engine::Color::white() : move->color[static_cast<size_t>(c.colour)];
    EXPECT_EQ(barArt->color(), expected) << c.bar;
  }
  EXPECT_TRUE(Global::isCustomerWentSad);

  // The same mood again while its reaction or idle plays is not restarted.
  SetBar(move, 0.06f);
  Step(40, 0.0625f);
  ASSERT_EQ(State(move), "Idle4");
  move->HealthBarColor(move->waitingBar.get());
  Step(1, 0.0f);
  EXPECT_EQ(State(move), "Idle4");

  // The game's own reading of the bar has no furious level.
  SetBar(move, 0.01f);
  EXPECT_EQ(move->GetCustomerMoodAccordingToHealthBar(), CustomerMoods::ANGRY);
}

TEST_F(WalkTest, OutOfPatienceWalksAwayAngryAndKeepsItsRecordFindable) {
  auto hooks = std::make_shared<FakeHooks>();
  Install<contracts::Achievements>(hooks);
  Global::cityID = 0;
  MoveCustomer* move = ArrivedCustomer(1.0f, "4|7");
  CustomerHandler::_tapServeReservations[0][4] = 1;
  engine::GameObject* figure = move->gameObject();
  ASSERT_EQ(figure->transform()->childCount(), CustomerHandler::customerDefaultChildCount + 2);
  Global::set_noOfLevelsClearedWithoutLosingCustomerConsecutively(3);

  for (int f = 0; f < 60 && !move->isGoing; ++f) Step(1, kDt);
  ASSERT_TRUE(move->isGoing);
  CustomerDetail& record = Live(0);
  EXPECT_TRUE(record.isWaitingTimeOver);
  EXPECT_EQ(record.id, 0) << "the record keeps its index";
  EXPECT_EQ(CustomerHandler::FindActiveCustomerTransform(0), figure->transform()) << "still found by its id";
  EXPECT_TRUE(CustomerHandler::_tapServeReservations.find(0) == CustomerHandler::_tapServeReservations.end());
  EXPECT_EQ(Global::totalNoCustomersLost(), 1);
  EXPECT_EQ(Global::noOfCustomersLostInALevel, 1);
  EXPECT_TRUE(Global::isCustomerLost);
  EXPECT_EQ(Global::noOfLevelsClearedWithoutLosingCustomerConsecutively(), 0);
  EXPECT_EQ(Global::totalItemsOrdered, 2);
  EXPECT_EQ(hooks->achievements, std::vector<int>{static_cast<int>(contracts::GPAchievementID::loseTotal50Customers)});
  EXPECT_TRUE(move->target == exits[0] || move->target == exits[1]);
  for (auto& sprite : session->customerSpriteHandler[0].sprites)
    EXPECT_EQ(sprite->sortingLayerName(), Global::defaultCharacterLayer[0]);

  // The callouts go at the end of the frame; the customer walks off angry
  // whatever its bar shows.
  Step(1, kDt);
  EXPECT_EQ(figure->transform()->childCount(), CustomerHandler::customerDefaultChildCount);
  SetBar(move, 1.0f);
  Step(2, kDt);
  EXPECT_EQ(State(move), "AngryWalk");
  EXPECT_EQ(Face(move), customer_art::kAngry);
  EXPECT_EQ(hooks->achievements.size(), 1u) << "runs out of patience once";

  // At the exit: no bill, so the place is free again; the character is back in the pool.
  for (int f = 0; f < 200 && figure->activeSelf(); ++f) Step(1, kDt);
  EXPECT_FALSE(figure->activeSelf());
  EXPECT_FALSE(move->enabled());
  EXPECT_FALSE(spawner->placeDetails[0].isBusy);
  EXPECT_EQ(move->customerID, -1);
  EXPECT_EQ(move->placeID, -1);
  EXPECT_EQ(move->customerDataIndex, -1);
  EXPECT_EQ(record.id, 0);
}

TEST_F(WalkTest, ServedCustomerPaysOntoTheCounterAndWalksWithItsBarsMood) {
  auto hooks = std::make_shared<FakeHooks>();
  Install<contracts::Quests>(hooks);
  Install<contracts::UpgradeCatalogue>(hooks);
  MoveCustomer* move = ArrivedCustomer(30.0f);
  hooks->extraTip = 2;  // the level start clears the upgrade tip bonus and sums it again
  CustomerDetail& record = Live(0);
  engine::GameObject* pile = spawner->coinObj[0].get();
  pile->GetComponent<CoinValue>()->amount = 7;  // a stack the player has not collected: replaced, not added to

  // The kitchen serves the last item: shortens the order, books bill and tip.
  Step(20, kDt);
  engine::Destroy(move->transform()->GetChild(CustomerHandler::customerDefaultChildCount)->gameObject());
  record.itemID->clear();
  record.numberOfItemOrdered = 0;
  record.isServed = true;
  record.billAmount = 12;
  record.tipAmount = 4;
  record.xp = 5;
  SetBar(move, 0.3f);
  Step(1, kDt);
  ASSERT_TRUE(move->isGoing);
  Step(1, kDt);
  EXPECT_EQ(State(move), "DisappointedWalk") << "a served customer walks with its bar's mood";

  EXPECT_TRUE(pile->activeSelf());
  const CoinValue* value = pile->GetComponent<CoinValue>();
  EXPECT_EQ(value->amount, 12 + 4 + 2);
  EXPECT_EQ(value->placeID, 0);
  EXPECT_EQ(value->XP, 5);
  EXPECT_TRUE(hooks->quests.empty()) << "a stack already worth coins is not reported again";
  EXPECT_TRUE(spawner->tipObj[0]->activeSelf());
  EXPECT_EQ(Global::noOfHappyCustomer(), 1);
  EXPECT_TRUE(spawner->placeDetails[0].isBusy) << "the place stays busy until the coins are collected";

  // With the pile shown the bookkeeping stops: nothing is counted twice.
  Step(5, kDt);
  EXPECT_EQ(Global::noOfHappyCustomer(), 1);
}

TEST_F(WalkTest, FirstCoinsOnAnEmptyStackAreReportedToTheDailyQuests) {
  auto hooks = std::make_shared<FakeHooks>();
  Install<contracts::Quests>(hooks);
  MoveCustomer* move = ArrivedCustomer(30.0f);
  CustomerDetail& record = Live(0);
  record.itemID->clear();
  record.numberOfItemOrdered = 0;
  record.isServed = true;
  record.billAmount = 9;
  Step(2, kDt);
  ASSERT_TRUE(move->isGoing);
  ASSERT_EQ(hooks->quests.size(), 1u);
  EXPECT_EQ(hooks->quests[0], (std::vector<int>{static_cast<int>(contracts::e_QUEST_TYPE::CoinsCollect), 0, 9, -1}));
  EXPECT_FALSE(spawner->tipObj[0]->activeSelf()) << "no tip, no tip marker";
}

TEST_F(WalkTest, FestivalHeartsFollowTheBarOfAServedLeaver) {
  auto festival = std::make_shared<FakeFestival>();
  Install<contracts::Festival>(festival);
  Global::cityID = 24;
  BuildStreet(1, 1);
  SetRows({"0,1,30,0,0"});
  StartLevel();
  Spawn();
  ASSERT_TRUE(WalkIn(0));
  MoveCustomer* move = MoveOf(0);
  CustomerDetail& record = Live(0);

  const std::pair<float, int> cases[] = {{0.201f, 0}, {0.202f, 1}, {0.606f, 3}, {0.808f, 4}, {1.0f, 4}, {1.01f, 0}};
  move->isGoing = true;
  move->CheckCustomerGoingRVF();
  EXPECT_FALSE(move->customerGoing) << "an unserved leaver gives nothing";
  record.isServed = true;
  for (auto [bar, hearts] : cases) {
    festival->hearts = 0;
    move->customerGoing = false;
    SetBar(move, bar);
    move->CheckCustomerGoingRVF();
    EXPECT_EQ(festival->hearts, hearts) << bar;
    EXPECT_TRUE(move->customerGoing);
    move->CheckCustomerGoingRVF();
    EXPECT_EQ(festival->hearts, hearts) << "once per departure";
  }
}

TEST_F(WalkTest, OnlyAShowingBoosterPopupHoldsTheCustomers) {
  BuildStreet(1, 1);
  SetRows({"0,1,30,0,4"});
  StartLevel();
  Spawn();
  MoveCustomer* move = MoveOf(0);
  Step(2, kDt);
  engine::Transform* self = move->transform();

  // A level whose scene has no booster offer: customers walk on.
  float x = self->position().x;
  Step(1, kDt);
  EXPECT_LT(self->position().x, x);

  auto boost = std::make_shared<FakeBoost>();
  Install<contracts::Boosters>(boost);
  x = self->position().x;
  Step(1, kDt);
  EXPECT_LT(self->position().x, x) << "a handler without its popup holds nobody";

  boost->popup = engine::GameObject::Create("BoostPopUp");
  boost->popup->SetActive(false);
  x = self->position().x;
  Step(1, kDt);
  EXPECT_LT(self->position().x, x) << "a hidden popup holds nobody";

  boost->popup->SetActive(true);
  x = self->position().x;
  Step(10, kDt);
  EXPECT_EQ(self->position().x, x) << "the popup stops the walk";
  boost->popup->SetActive(false);
  ASSERT_TRUE(WalkIn(0));
  const float bar = move->Bar();
  boost->popup->SetActive(true);
  Step(20, kDt);
  EXPECT_EQ(move->Bar(), bar) << "and the bar";
}

TEST_F(WalkTest, ImpatientCustomerKeepsFortyPercentAndIsCappedAtTheNextTick) {
  BuildStreet(1, 1);
  SetRows({"0,1,20,0,4"});
  StartLevel();
  Spawn();
  MoveCustomer* move = MoveOf(0);
  move->ImpatientCustomer();
  ASSERT_TRUE(WalkIn(0));
  Step(1, kDt);
  EXPECT_FLOAT_EQ(Live(0).waitingTime, 8.0f - 0.3f);
  EXPECT_FLOAT_EQ(move->Bar(), 0.4f);
  EXPECT_FALSE(move->setImpatientCustomerWaitTime);
  EXPECT_FALSE(move->reducedMeter);
  Step(5, kDt);
  EXPECT_FLOAT_EQ(move->Bar(), 0.4f - 0.3f / 20.0f) << "then it drains at its arrival rate";
}

TEST_F(WalkTest, ReusedCharacterWalksInWithItsOldMoodUntilItArrives) {
  BuildStreet(1, 1);
  SetRows({"0,1,1,0,4", "1,1,30,0,7"});
  StartLevel();
  Spawn();
  ASSERT_TRUE(WalkIn(0));
  MoveCustomer* move = MoveOf(0);
  for (int f = 0; f < 300 && move->gameObject()->activeSelf(); ++f) Step(1, kDt);
  ASSERT_FALSE(move->gameObject()->activeSelf());
  const float oldBar = move->Bar();
  ASSERT_LT(oldBar, 0.07f);

  // Its place is free again; the next customer gets the same character.
  Spawn(1);
  ASSERT_EQ(MoveOf(1), move);
  Step(3, kDt);
  EXPECT_EQ(move->Bar(), oldBar) << "the bar is refilled only on arrival";
  EXPECT_EQ(State(move), "Furious") << "coming in, the mood of the old bar plays in its standing form";
  ASSERT_TRUE(WalkIn(1));
  EXPECT_FLOAT_EQ(move->Bar(), 1.0f);
}

TEST_F(WalkTest, ChefEventDeparturesBringARepeatCustomerAndLikes) {
  auto chef = std::make_shared<FakeChef>();
  Install<contracts::SuperChef>(chef);
  Global::isSuperChefGameMode = true;
  Global::likesGivenByCustomerInSuperChefMode = 3;
  BuildStreet(1, 1);
  SetRows({"0,1,30,4,4", "1,1,25,6,7"});
  StartLevel();
  Spawn(4);
  ASSERT_TRUE(WalkIn(0));
  MoveCustomer* move = MoveOf(0);
  Step(1, kDt);
  EXPECT_TRUE(move->LikeObjForSuperChef->activeSelf()) << "the like shows while the bar is above half";

  CustomerDetail& record = Live(0);
  record.itemID->clear();
  record.numberOfItemOrdered = 0;
  record.isServed = true;
  Step(1, kDt);
  ASSERT_TRUE(move->isGoing);
  Step(5, kDt);
  EXPECT_EQ(chef->likes, std::vector<int>{3}) << "likes once per visit";
  for (int f = 0; f < 200 && move->gameObject()->activeSelf(); ++f) Step(1, kDt);
  ASSERT_FALSE(move->gameObject()->activeSelf());

  ASSERT_EQ(handler->customerDetails.size(), 3u);
  ASSERT_EQ(handler->customerDetailsForTotal.size(), 3u);
  const CustomerDetail& repeat = *handler->customerDetails[2];
  EXPECT_EQ(repeat.id, 2);
  EXPECT_FLOAT_EQ(repeat.spawnTime, 6.0f + 3.0f);
  EXPECT_NE(handler->customerDetails[2], handler->customerDetailsForTotal[2]) << "two separate records";
  EXPECT_EQ(LevelData::maxCustomer, 3);
  EXPECT_FALSE(spawner->placeDetails[0].isBusy);
}

}  // namespace
