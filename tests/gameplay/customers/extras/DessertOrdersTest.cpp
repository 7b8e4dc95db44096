// Dessert orders: the copy beside the customer, its own 8 s bar, the time-out
// and the removal.

#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "gameplay/customers/extras/DessertTable.h"
#include "gameplay/customers/extras/ExtrasTestSupport.h"

namespace special_test {
namespace {

using Placement = void (*)(MoveCustomer&);

// Every dessert as the streets sell it: its placement, street, template,
// scale correction and the product id written into the copy (-1: the template's).
struct DessertCase {
  Placement place;
  int itemId;
  int street;
  int templateIndex;
  float correction;
  int productId;
  const char* name;
};

const DessertCase kDesserts[] = {
    {&CustomerExtras::InstantiateBruschetta, 10, 0, 10, 0.0f, -1, "SpecialItem1"},
    {&CustomerExtras::InstantiateCheeseCake, 11, 0, 11, -0.1f, -1, "SpecialItem2"},
    {&CustomerExtras::InstantiateChocolateTruffle, 25, 1, 13, -0.1f, -1, "SpecialItem2"},
    {&CustomerExtras::Instantiatechurros, 65, 2, 26, -0.05f, -1, "SpecialItem2"},
    {&CustomerExtras::InstantiateDonut, 132, 3, 66, 0.0f, -1, "SpecialItem2"},
    {&CustomerExtras::InstantiateCookies, 188, 4, 55, 0.0f, -1, "SpecialItem2"},
    {&CustomerExtras::InstantiatePudding, 215, 5, 26, 0.0f, -1, "SpecialItem2"},
    {&CustomerExtras::InstantiateKeyLimePie, 240, 6, 24, 0.0f, -1, "SpecialItem2"},
    {&CustomerExtras::InstantiateDanishPastry, 271, 7, 26, -0.05f, -1, "SpecialItem2"},
    {&CustomerExtras::InstantiateCupCake, 371, 8, 99, -0.05f, -1, "SpecialItem2"},
    {&CustomerExtras::InstantiateCakepop, 475, 9, 103, -0.05f, -1, "SpecialItem2"},
    {&CustomerExtras::InstantiateFortuneCookies, 530, 10, 54, 0.0f, -1, "SpecialItem2"},
    {&CustomerExtras::InstantiateCherryTart, 549, 11, 18, 0.0f, 549, "SpecialItem2"},
    {&CustomerExtras::InstantiateBlackForest, 592, 12, 42, 0.0f, 592, "SpecialItem2"},
    {&CustomerExtras::InstantiateTresLechesCake, 647, 13, 54, 0.0f, 647, "SpecialItem2"},
    {&CustomerExtras::InstantiateTessaractChurros, 674, 14, 26, 0.0f, -1, "SpecialItem2"},
    {&CustomerExtras::InstantiateMochi, 699, 15, 24, 0.0f, -1, "SpecialItem2"},
    {&CustomerExtras::InstantiateFlan, 728, 16, 24, 0.0f, -1, "SpecialItem2"},
    {&CustomerExtras::InstantiateHalwa, 746, 17, 17, -0.1f, -1, "SpecialItem2"},
    {&CustomerExtras::InstantiatePapayaCream, 769, 18, 18, -0.1f, -1, "SpecialItem2"},
    {&CustomerExtras::InstantiateCaramelPopcornBrownie, 845, 19, 75, -0.05f, -1, "SpecialItem2"},
    {&CustomerExtras::InstantiateCheeseCakeBar, 991, 20, 18, 0.0f, 991, "SpecialItem2"},
};

// The pasta street sells two desserts and every other street one: a street
// handed another's row would order a dessert its kitchen does not make.
TEST_F(SpecialTest, EachStreetsDessertRowsAreItsOwnAndNoOthers) {
  for (int street = -1; street <= special_items::kLastStreetWithDessert + 1; ++street) {
    SCOPED_TRACE(street);
    std::vector<int> expected;
    for (const DessertCase& c : kDesserts)
      if (c.street == street) expected.push_back(c.itemId);
    std::vector<int> rows;
    for (const special_items::SpecialItemPlacement& p : special_items::PlacementsOfStreet(street))
      rows.push_back(p.itemId);
    EXPECT_EQ(rows, expected);
  }
}

TEST_F(SpecialTest, EachDessertIsCopiedFromItsTemplateBesideTheCustomer) {
  BuildStreet(2, 104);
  for (const DessertCase& dessert : kDesserts) {
    SCOPED_TRACE(dessert.itemId);
    Global::cityID = dessert.street;
    OrderDessert(1, dessert.itemId);
    Move(1)->specialItemBg->SetActive(false);
    DessertBar(1)->parent()->gameObject()->SetActive(false);

    dessert.place(*Move(1));

    const std::vector<engine::GameObject*> copies = ChildrenNamed(1, dessert.name);
    ASSERT_EQ(copies.size(), 1u);
    engine::GameObject* copy = copies[0];
    EXPECT_TRUE(copy->activeSelf());
    EXPECT_EQ(copy->GetComponent<ProductDetails>()->ID,
              dessert.productId >= 0 ? dessert.productId : 100000 + dessert.templateIndex);
    const engine::Vector3 anchor = Figure(1)->transform()->Find("Special Item Pos")->position();
    EXPECT_EQ(copy->transform()->position(), anchor);
    const float scale = 0.75f + dessert.correction;
    EXPECT_EQ(copy->transform()->localScale(), engine::Vector3(scale, scale, 0.75f));
    EXPECT_TRUE(Move(1)->customerOrderedSpecialItem->front().isOrdered);
    EXPECT_TRUE(Move(1)->specialItemBg->activeSelf());
    EXPECT_TRUE(DessertBarShown(1));
    engine::DestroyImmediate(copy);
  }
}

TEST_F(SpecialTest, TheCheesecakeWearsItsUpgradeLevelAndTheBruschettaItsTemplate) {
  BuildStreet(1, 12);
  auto upgrades = std::make_shared<FakeUpgrades>();
  upgrades->levels = {{{0, 5}, 2}};  // the pasta street's cheesecake record
  Install<contracts::UpgradeCatalogue>(upgrades);
  Global::cityID = 0;
  Global::isSuperChefGameMode = true;  // a dessert's level is never raised by the mode

  OrderDessert(0, 11);
  // As a kitchen asks for it: through the customers' contract, by the character's object.
  EXPECT_TRUE(contracts::Get<contracts::Customers>().InstantiateSpecialItem(*Figure(0)));
  EXPECT_EQ(SpriteName(ChildrenNamed(0, "SpecialItem2").at(0)),
            *KitchenArt::ForStreet(0).Name("cheeseCakeDeliverySprite", 2));

  Move(0)->customerOrderedSpecialItem.reset();
  OrderDessert(0, 10);
  CustomerExtras::PlaceSpecialItem(*Move(0));
  engine::GameObject* bruschetta = ChildrenNamed(0, "SpecialItem1").at(0);
  EXPECT_EQ(SpriteName(bruschetta), "TemplateArt");
  EXPECT_EQ(bruschetta->transform()->localScale(), engine::Vector3(0.75f, 0.75f, 0.75f));
}

TEST_F(SpecialTest, ShadowsAndPartsGetTheirOwnArt) {
  BuildStreet(1, 104);
  auto upgrades = std::make_shared<FakeUpgrades>();
  upgrades->levels = {{{11, 2}, 1}, {{16, 0}, 2}};
  Install<contracts::UpgradeCatalogue>(upgrades);
  auto shadowOf = [](engine::GameObject* copy) { return SpriteName(copy->transform()->GetChild(0)->gameObject()); };
  auto secondPart = [](engine::GameObject* copy) { return SpriteName(copy->transform()->GetChild(1)->gameObject()); };

  // Cherry tart: the dessert at its level on the copy, the shadow on its first part.
  Global::cityID = 11;
  OrderDessert(0, 549);
  CustomerExtras::PlaceSpecialItem(*Move(0));
  engine::GameObject* tart = ChildrenNamed(0, "SpecialItem2").at(0);
  EXPECT_EQ(SpriteName(tart), *KitchenArt::ForStreet(11).Name("cherryTratDeliverySprite", 1));
  EXPECT_EQ(shadowOf(tart), *KitchenArt::ForStreet(11).Name("cherryTartShadow"));
  engine::DestroyImmediate(tart);

  // Flan: the dessert goes on the first part only; the copy keeps its template's art.
  Global::cityID = 16;
  OrderDessert(0, 728);
  CustomerExtras::PlaceSpecialItem(*Move(0));
  engine::GameObject* flan = ChildrenNamed(0, "SpecialItem2").at(0);
  EXPECT_EQ(SpriteName(flan), "TemplateArt");
  EXPECT_EQ(shadowOf(flan), *KitchenArt::ForStreet(16).Name("customer_FlanCake_SpriteDetails", 2));
  EXPECT_EQ(secondPart(flan), "TemplatePartArt");
  engine::DestroyImmediate(flan);

  // Pudding: its shadow is the oriental street bundle's "PuddingShadow".
  Global::cityID = 5;
  auto shadow = engine::Sprites::Get("BundlePuddingShadow");
  Game::spriteDict[5]["PuddingShadow"] = shadow;
  OrderDessert(0, 215);
  CustomerExtras::PlaceSpecialItem(*Move(0));
  EXPECT_EQ(shadowOf(ChildrenNamed(0, "SpecialItem2").at(0)), "BundlePuddingShadow");
}

TEST_F(SpecialTest, ADessertTheSceneCannotShowStaysPending) {
  BuildStreet(1, 12);
  Global::cityID = 0;

  OrderDessert(0, 999);  // no dessert has this id
  CustomerExtras::PlaceSpecialItem(*Move(0));
  EXPECT_FALSE(Move(0)->customerOrderedSpecialItem->front().isOrdered);

  OrderDessert(0, 11);
  engine::DestroyImmediate(Figure(0)->transform()->Find("Special Item Pos")->gameObject());
  CustomerExtras::PlaceSpecialItem(*Move(0));
  EXPECT_FALSE(Move(0)->customerOrderedSpecialItem->front().isOrdered);
  EXPECT_TRUE(ChildrenNamed(0, "SpecialItem2").empty());
  EXPECT_FALSE(Move(0)->specialItemBg->activeSelf());
}

// --- The bar -------------------------------------------------------------------------------

TEST_F(SpecialTest, AnUnservedDessertTimesOutWhenItsBarRunsOutAfterEightSeconds) {
  BuildStreet(1, 12);
  Global::cityID = 0;
  OrderDessert(0, 11);
  CustomerExtras::PlaceSpecialItem(*Move(0));
  MoveCustomer& customer = *Move(0);
  customer.StartCoroutine(CustomerExtras::FillSpecialItemBar(customer, 8.0f, 1.0f, 0.0f));

  // A step table: frames of 1/8 s, each taking 1/64 of the bar.
  Step(31, kFrame);
  EXPECT_EQ(DessertBar(0)->localScale().y, 0.5f);
  engine::Time::set_timeScale(0.0f);  // a pause stops the drain
  Step(20, kFrame);
  EXPECT_EQ(DessertBar(0)->localScale().y, 0.5f);
  engine::Time::set_timeScale(1.0f);
  Step(32, kFrame);
  EXPECT_EQ(DessertBar(0)->localScale().y, 0.0f);
  ASSERT_TRUE(customer.customerOrderedSpecialItem.has_value());  // empty, but not yet judged

  Step(1, kFrame);
  EXPECT_FALSE(customer.customerOrderedSpecialItem.has_value());
  EXPECT_TRUE(Live(0).isWaitingTimeOverForSpecialItem);
  EXPECT_TRUE(Totals(0).isWaitingTimeOverForSpecialItem);
  EXPECT_TRUE(ChildrenNamed(0, "SpecialItem2").empty());
  EXPECT_FALSE(DessertBarShown(0));
  EXPECT_FALSE(customer.specialItemBg->activeSelf());
  EXPECT_FALSE(customer.isStarted);
  EXPECT_FALSE(customer.isGoing);  // the main order is still open
}

TEST_F(SpecialTest, TheBarTakesItsColourAtTheHalfAndLowMarks) {
  BuildStreet(1, 12);
  Global::cityID = 0;
  OrderDessert(0, 11);
  CustomerExtras::PlaceSpecialItem(*Move(0));
  MoveCustomer& customer = *Move(0);
  // Start and target equal: the bar stands still and only its colour follows it.
  customer.StartCoroutine(CustomerExtras::FillSpecialItemBar(customer, 8.0f, 0.0f, 0.0f));

  const struct {
    float fill;
    engine::Color colour;
  } marks[] = {{0.61f, engine::Color::green()},
               {0.6f, engine::Color::yellow()},
               {0.31f, engine::Color::yellow()},
               {0.3f, engine::Color::red()},
               {0.01f, engine::Color::red()}};
  for (const auto& mark : marks) {
    SCOPED_TRACE(mark.fill);
    DessertBar(0)->set_localScale({1.0f, mark.fill, 1.0f});
    Step(1, kFrame);
    EXPECT_EQ(customer.specialWaitingBarSpriteRenderer->color().r, mark.colour.r);
    EXPECT_EQ(customer.specialWaitingBarSpriteRenderer->color().g, mark.colour.g);
  }

  // Served in time: the empty bar then changes nothing.
  customer.customerOrderedSpecialItem->front().isServed = true;
  DessertBar(0)->set_localScale({1.0f, 0.0f, 1.0f});
  Step(2, kFrame);
  EXPECT_TRUE(customer.customerOrderedSpecialItem.has_value());
  EXPECT_FALSE(Live(0).isWaitingTimeOverForSpecialItem);
}

TEST_F(SpecialTest, WithoutABarTheDessertStillHasItsEightSeconds) {
  BuildStreet(1, 12);
  Global::cityID = 0;
  OrderDessert(0, 11);
  CustomerExtras::PlaceSpecialItem(*Move(0));
  MoveCustomer& customer = *Move(0);
  customer.specialItemWaitingBar = nullptr;
  customer.StartCoroutine(CustomerExtras::FillSpecialItemBar(customer, 8.0f, 1.0f, 0.0f));

  Step(63, kFrame);
  EXPECT_TRUE(customer.customerOrderedSpecialItem.has_value());
  Step(1, kFrame);
  EXPECT_FALSE(customer.customerOrderedSpecialItem.has_value());
  EXPECT_TRUE(Live(0).isWaitingTimeOverForSpecialItem);
}

// --- Removal ---------------------------------------------------------------------------------

TEST_F(SpecialTest, RemovingOneDessertLeavesTheOtherCustomersDessertAndDrain) {
  BuildStreet(2, 12);
  Global::cityID = 0;
  for (int c = 0; c < 2; ++c) {
    OrderDessert(c, 11);
    CustomerExtras::PlaceSpecialItem(*Move(c));
    Move(c)->StartCoroutine(CustomerExtras::FillSpecialItemBar(*Move(c), 8.0f, 1.0f, 0.0f));
  }
  Step(8, kFrame);

  // The kitchen serves customer 0's dessert (through the customers' contract).
  Move(0)->customerOrderedSpecialItem->front().isServed = true;
  contracts::Get<contracts::Customers>().DestroySpecialItem(*Figure(0));
  Step(1, kFrame);

  EXPECT_TRUE(ChildrenNamed(0, "SpecialItem2").empty());
  EXPECT_FALSE(Move(0)->customerOrderedSpecialItem.has_value());
  EXPECT_FALSE(DessertBarShown(0));
  EXPECT_EQ(ChildrenNamed(1, "SpecialItem2").size(), 1u);
  EXPECT_TRUE(DessertBarShown(1));
  EXPECT_EQ(DessertBar(1)->localScale().y, 1.0f - 10.0f / 64.0f);

  // Customer 0's drain runs out later without effect; customer 1's times out.
  Step(60, kFrame);
  EXPECT_FALSE(Live(0).isWaitingTimeOverForSpecialItem);
  EXPECT_TRUE(Live(1).isWaitingTimeOverForSpecialItem);
}

TEST_F(SpecialTest, AServedCustomerWhoseDessertGoesHeadsForAFreshExit) {
  BuildStreet(1, 12);
  Global::cityID = 0;
  Global::defaultCharacterLayer = {"Characters0"};
  auto* session = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
  auto* bodyPart = engine::GameObject::Create("Body")->AddComponent<engine::SpriteRenderer>();
  bodyPart->set_sortingLayerName("Front");
  session->customerSpriteHandler = {CustomerSpriteHandler{{bodyPart}}};
  MoveCustomer& customer = *Move(0);
  OrderDessert(0, 11);  // still pending: dropped unseen on the way out
  Live(0).isServed = true;

  customer.DestroySpecialItem();

  EXPECT_FALSE(customer.customerOrderedSpecialItem.has_value());
  EXPECT_TRUE(customer.isGoing);
  EXPECT_TRUE(customer.target == customer.customerGoingTarget[0] || customer.target == customer.customerGoingTarget[1]);
  EXPECT_EQ(bodyPart->sortingLayerName(), "Characters0");

  // Without an order nothing happens, not even for a served customer.
  customer.isGoing = false;
  customer.target = nullptr;
  customer.DestroySpecialItem();
  EXPECT_FALSE(customer.isGoing);
  EXPECT_FALSE(customer.target);
}

TEST_F(SpecialTest, TheCopyIsOnlyLookedForUnderTheCustomersOwnSlotAndStreet) {
  BuildStreet(2, 12);
  Global::cityID = 0;
  OrderDessert(0, 11);
  CustomerExtras::PlaceSpecialItem(*Move(0));

  // A record naming another slot clears the order but touches no copy.
  Move(0)->customerOrderedSpecialItem->front().customerNumber = 1;
  Move(0)->DestroySpecialItem();
  Step();
  EXPECT_EQ(ChildrenNamed(0, "SpecialItem2").size(), 1u);
  EXPECT_FALSE(Move(0)->customerOrderedSpecialItem.has_value());

  // On a street without desserts nothing is looked for either.
  OrderDessert(0, 11);
  Global::cityID = 22;
  Move(0)->DestroySpecialItem();
  Step();
  EXPECT_EQ(ChildrenNamed(0, "SpecialItem2").size(), 1u);
}

}  // namespace
}  // namespace special_test
