// The dragged item that flies home, and the street and level buttons of the
// two maps, against recording stand-ins for the maps.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/menusystem/MenuSystemLinks.h"
#include "content/islands/NewMapDependency.h"
#include "content/islands/NewMapUnit.h"
#include "contracts/CityMapLive.h"
#include "contracts/LevelMapStatics.h"
#include "core/registry/DependencyResolver.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/InputDriver.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "ui/views/MapInput.h"
#include "ui/views/ViewsModule.h"
#include "ui/views/ViewsTest.h"

namespace views_test {
namespace {

using engine::GameObject;
using engine::Vector3;
namespace NM = Corvane::Tarvello::NewMapExpansion;

// Everything after the last underscore has to be a number. City_Lock_3 gives 3 because earlier
// underscores are passed over, Street_1a is refused although it begins with a digit, and a name
// with no underscore or nothing behind it has no number.
TEST(StreetNumbers, AreThePartAfterTheLastUnderscore) {
  struct Case {
    const char* name;
    std::optional<int> number;
  };
  const Case cases[] = {{"Street_12", 12},          {"City_Lock_3", 3},         {"Level_1", 1},
                        {"Street_", std::nullopt},  {"Street_x", std::nullopt}, {"Street", std::nullopt},
                        {"Street_1a", std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(NumberAfterLastUnderscore(c.name), c.number) << c.name;
}

// The city map as its street buttons see it: the input flags, the download
// popups, and the screens a tap opens.
struct CityMap : contracts::CityMapLive {
  // Null until a test sets them, so most taps here run against a map that has no popups.
  GameObject* popup = nullptr;
  GameObject* withInternet = nullptr;
  GameObject* noInternet = nullptr;
  bool canTap = true, tapped = false, interacted = false;
  // Stops and opened screens go into one list in the order they happen. Tests compare the whole
  // list, so a surplus call fails as surely as a missing one.
  std::vector<std::string> calls;

  GameObject* downloadCityPopup() override { return popup; }
  GameObject* internetDownloadCityPopup() override { return withInternet; }
  GameObject* noInternetDownloadCityPopup() override { return noInternet; }
  bool canTapOnCityButton() override { return canTap; }
  void set_canTapOnCityButton(bool v) override { canTap = v; }
  bool tappedOnCityButton() override { return tapped; }
  void set_tappedOnCityButton(bool v) override { tapped = v; }
  bool isInteractedWithCity() override { return interacted; }
  void set_isInteractedWithCity(bool v) override { interacted = v; }
  void StopCityDownload() override { calls.push_back("stop"); }
  void SetStatScreen(int city) override { calls.push_back("stats " + std::to_string(city)); }
  void OnSelectCity(int city) override { calls.push_back("select " + std::to_string(city)); }
};

// Records the levels it is asked to start; the other members of the contract do nothing or return
// null.
struct LevelMap : contracts::LevelMapStatics {
  std::vector<int> selected;
  void SelectLevel(int levelNo) override { selected.push_back(levelNo); }
  void EnableOfferButton() override {}
  GameObject* menuHUD() override { return nullptr; }
  GameObject* levelSelectScreen() override { return nullptr; }
  GameObject* levelSelectChallangeScreen() override { return nullptr; }
  void set_fromLevelResultState(bool) override {}
};

// There is no transition between the two states, so the animator gets to Pressed only when the
// code under test plays it.
engine::AnimatorControllerPtr PressedController() {
  return engine::AnimatorController::FromJson(R"({
    "layers": [ {"name": "Base Layer", "defaultState": "Idle",
                 "states": [ {"name": "Idle", "length": 1}, {"name": "Pressed", "length": 1} ]} ]
  })");
}

// A Play request takes effect at the animator's next update. Updating by zero seconds applies it
// without letting time pass, so a press can be checked right after the tap.
bool Pressed(engine::Animator* animator) {
  animator->Update(0);
  return animator->GetCurrentAnimatorStateInfo(0).IsName("Pressed");
}

class MapButtonsTest : public ViewsTest {
 protected:
  // The resolver has to be emptied before the manager is registered, and the manager registered
  // before it is fetched. Fetching it through NewMapDependency gives the test the same instance
  // that the buttons change.
  void SetUp() override {
    ViewsTest::SetUp();
    NM::Ui::NewMapUnit::ResetForTests();
    ::DependencyResolver::ResetForTests();
    ::DependencyResolver::Register<NM::Manager::NewMapManager>();
    manager = NM::NewMapDependency::NewMapManager();
    RegisterViewsMethods();
    map = Install<contracts::CityMapLive, CityMap>();
  }
  // The engine goes first, while the manager its buttons use still exists. Then the fixture drops
  // its own reference, and after that the resolver is cleared. The unit's reset also takes back
  // the static map arrow flag that one test sets.
  void TearDown() override {
    engine_.reset();
    manager = nullptr;
    ::DependencyResolver::ResetForTests();
    NM::Ui::NewMapUnit::ResetForTests();
    ViewsTest::TearDown();
  }

  // Street card "Street_<n>" > "<card>" > "Panel" > "Buttons" > button.
  SelectCity* MakeStreetButton(int street, const std::string& card, const std::string& button) {
    // The street number is read from the name of this root object, not from the button.
    GameObject* root = GameObject::Create("Street_" + std::to_string(street));
    GameObject* cardObject = GameObject::Create(card, root->transform());
    // Overwritten by each call, so it belongs to the card made last.
    cardAnimator = cardObject->AddComponent<engine::Animator>();
    cardAnimator->set_runtimeAnimatorController(PressedController());
    GameObject* panel = GameObject::Create("Panel", cardObject->transform());
    GameObject* buttons = GameObject::Create("Buttons", panel->transform());
    // The button's own name decides what a tap does: play, lock, or nothing.
    return GameObject::Create(button, buttons->transform())->AddComponent<SelectCity>();
  }

  engine::ui::PointerEventData tap;
  std::shared_ptr<NM::Manager::NewMapManager> manager;
  // Shared with the engine, so the recorded calls stay readable even after a test removes the
  // service.
  std::shared_ptr<CityMap> map;
  engine::Animator* cardAnimator = nullptr;
};

TEST_F(MapButtonsTest, ALockedStreetOpensItsPurchaseAFifthOfASecondAfterTheTap) {
  SelectCity* button = MakeStreetButton(5, "LockCard", "LockButton");
  // The press shows on the card's animator, three levels above the button that takes it.
  button->OnPointerDown(tap);
  EXPECT_TRUE(Pressed(cardAnimator));

  button->OnPointerClick(tap);
  EXPECT_EQ(button->cityID, 5);
  EXPECT_TRUE(map->interacted);
  EXPECT_FALSE(map->tapped) << "cleared again once the purchase is on its way";
  EXPECT_TRUE(manager->canTapOnArrow);
  EXPECT_TRUE(map->calls.empty());
  // After 0.125 s the delay of 0.2 s is still running; the second step brings the time to 0.25 s
  // and the purchase opens.
  Step(1, 0.125f);
  EXPECT_TRUE(map->calls.empty());
  Step(1, 0.125f);
  // The map counts streets from 0, the names from 1: Street_5 has cityID 5 and is selected as 4.
  EXPECT_EQ(map->calls, (std::vector<std::string>{"select 4"}));
  EXPECT_TRUE(log->Contains("buttonName:\tStreet_5"));
}

TEST_F(MapButtonsTest, AnUnlockedStreetOpensItsStatScreen) {
  SelectCity* button = MakeStreetButton(3, "UnlockCard", "PlayButton");
  button->OnPointerClick(tap);
  // Opens within the tap itself, with no step needed, unlike the purchase of a locked street.
  // Street 3 is passed on as 2.
  EXPECT_EQ(map->calls, (std::vector<std::string>{"stats 2"}));
  EXPECT_TRUE(map->tapped) << "left set for the stat screen";
  EXPECT_FALSE(manager->canTapOnArrow);
  EXPECT_TRUE(log->Contains("Citylocal 3"));
}

TEST_F(MapButtonsTest, TapsThatMustNotOpenAStreet) {
  // The map does not take taps now.
  map->canTap = false;
  MakeStreetButton(3, "UnlockCard", "PlayButton")->OnPointerClick(tap);
  EXPECT_TRUE(map->calls.empty());
  // The tap is noted and the arrows are blocked even though the map then refuses to open anything.
  EXPECT_TRUE(map->tapped);
  EXPECT_FALSE(manager->canTapOnArrow);

  // A button that is neither a play nor a lock button.
  map->canTap = true;
  MakeStreetButton(3, "UnlockCard", "City_Info")->OnPointerClick(tap);
  // A card whose name carries no street number.
  SelectCity* unnamed = MakeStreetButton(3, "UnlockCard", "PlayButton");
  // The root is found from the button upwards, so renaming it takes the street number away.
  unnamed->transform()->root()->gameObject()->set_name("Street_");
  unnamed->OnPointerClick(tap);
  // Covers both taps above: the unknown button and the card without a number.
  EXPECT_TRUE(map->calls.empty());

  // The player is crossing between map islands: the street download stops
  // and its popups close.
  NM::Ui::NewMapUnit::tappedOnMapArrow = true;
  // The popup gets a parent because that parent has to close along with it.
  GameObject* panel = GameObject::Create("DownloadPanel");
  map->popup = GameObject::Create("DownloadPopup", panel->transform());
  map->withInternet = GameObject::Create("WithInternet");
  map->noInternet = GameObject::Create("NoInternet");
  MakeStreetButton(5, "LockCard", "LockButton")->OnPointerClick(tap);
  // The list holds the stop alone, so the street's purchase has not been opened.
  EXPECT_EQ(map->calls, (std::vector<std::string>{"stop"}));
  // activeSelf reads an object's own flag. Closing the panel alone would hide the popup but leave
  // its flag set, so this proves that all four were switched off one by one.
  for (GameObject* go : {panel, map->popup, map->withInternet, map->noInternet}) EXPECT_FALSE(go->activeSelf());
  EXPECT_TRUE(log->Contains(".......Pointer click returned......."));
}

TEST_F(MapButtonsTest, WithoutACityMapATapOpensNothing) {
  // Takes the map away from the buttons, while the fixture's pointer keeps the recorder alive for
  // the last check.
  engine().RemoveService<contracts::CityMapLive>();
  SelectCity* button = MakeStreetButton(5, "LockCard", "LockButton");
  button->OnPointerClick(tap);
  // Two steps make 0.25 s, past the 0.2 s delay, so a purchase opened late would show up here.
  Step(2, 0.125f);
  EXPECT_EQ(button->cityID, 0) << "no map takes taps, so the street is not picked";
  EXPECT_FALSE(manager->canTapOnArrow);
  EXPECT_TRUE(map->calls.empty());
}

TEST_F(MapButtonsTest, LevelButtonsStartTheirLevelExceptOnTheFestivalStreetOrAfterADrag) {
  auto levels = Install<contracts::LevelMapStatics, LevelMap>();
  // The level number is on the parent and the button beneath it has none. Level_12 is started as
  // 11, since the map counts from 0.
  GameObject* parent = GameObject::Create("Level_12");
  GameObject* go = GameObject::Create("Button", parent->transform());
  auto* animator = go->AddComponent<engine::Animator>();
  animator->set_runtimeAnimatorController(PressedController());
  auto* button = go->AddComponent<SelectLevel>();

  engine::ui::PointerEventData drag;
  // A click also arrives when a drag ends over the button, and this flag is what tells the two
  // apart.
  drag.dragging = true;
  button->OnPointerClick(drag);
  EXPECT_FALSE(Pressed(animator)) << "the end of a drag is no tap";
  EXPECT_TRUE(levels->selected.empty());

  // An ordinary street, so the tap goes through; 24 below is the one where the level must not
  // start.
  Global::cityID = 3;
  button->OnPointerClick(tap);
  EXPECT_TRUE(Pressed(animator));
  EXPECT_EQ(levels->selected, std::vector<int>{11});

  Global::cityID = 24;
  // Back to Idle, so that Pressed afterwards can come only from the next click.
  animator->Play("Idle");
  button->OnPointerClick(tap);
  EXPECT_TRUE(Pressed(animator)) << "the press still shows";
  // Still the one level from the first tap.
  EXPECT_EQ(levels->selected.size(), 1u);

  Global::cityID = 3;
  // No number behind the underscore: the press shows, but no level starts.
  parent->set_name("Level_");
  animator->Play("Idle");
  button->OnPointerClick(tap);
  EXPECT_TRUE(Pressed(animator));
  EXPECT_EQ(levels->selected.size(), 1u);
}

class DragObjectTest : public ViewsTest {
 protected:
  // The feed turns pointer input into mouse calls on whatever collider lies under the pointer, so
  // it needs a main camera, found by its tag, and a collider on the item. The camera stays at the
  // origin and the item lies 5 units in front of it, the same distance as offsetZ.
  void SetUp() override {
    ViewsTest::SetUp();
    engine::Physics::ResetForTests();
    engine::InputFeed::ResetForTests();
    engine::InputFeed::Install();
    auto* camera = GameObject::Create("Camera")->AddComponent<engine::Camera>();
    camera->gameObject()->set_tag("MainCamera");
    item = GameObject::Create("Sauce");
    item->transform()->set_position({0, 0, 5});
    item->AddComponent<engine::BoxCollider>();
    drag = item->AddComponent<DragObject>();
    drag->offsetZ = 5;
    drag->positionResetSpeed = 10;  // 0.2 units a physics step of 0.02 s
  }
  // The engine goes before the input feed and the physics, so the item and its collider are gone
  // by the time their static state is reset.
  void TearDown() override {
    engine_.reset();
    engine::InputFeed::ResetForTests();
    engine::Physics::ResetForTests();
    ViewsTest::TearDown();
  }
  GameObject* item = nullptr;
  DragObject* drag = nullptr;
};

TEST_F(DragObjectTest, ACopyFollowsThePointerFliesHomeAndIsRemoved) {
  // Makes the drag move a copy, while the item itself stays where it is.
  drag->isCreateClone = true;
  engine::InputDriver input(0.125f);
  // The middle of a 1080 x 1920 screen, where the item at x = 0, y = 0 is seen, so the press hits
  // its collider.
  const engine::Vector2 centre{540, 960};
  input.Press(centre);
  ASSERT_TRUE(drag->isDragingObject);
  GameObject* copy = drag->dragableObject.get();
  ASSERT_TRUE(copy);
  // The copy is destroyed later in this test, which leaves the raw pointer dangling. The reference
  // turns false instead and can still be asked.
  const engine::Ref<GameObject> copyRef = copy;
  EXPECT_NE(copy, item);
  EXPECT_EQ(copy->name(), "Sauce");
  // With its collider off, the copy under the pointer takes no hits away from the item on the
  // shelf.
  EXPECT_FALSE(copy->GetComponent<engine::BoxCollider>()->enabled());
  // The position at the time of the pick is kept as the place to fly back to.
  EXPECT_EQ(drag->sourcePosition, Vector3(0, 0, 5));

  // 108 pixels right is 0.5625 units at an orthographic size of 5 on 1920 pixels.
  input.MoveTo({centre.x + 108, centre.y});
  // An orthographic view is twice its size high, here 10 units, so 108 * 10 / 1920 = 0.5625.
  EXPECT_NEAR(copy->transform()->position().x, 0.5625f, 1e-4f);
  EXPECT_EQ(item->transform()->position(), Vector3(0, 0, 5)) << "the shelf item stays";

  input.Release();
  // A press while it flies home is refused.
  drag->OnMouseDown();
  // The same object as before, so the refused press has neither made a second copy nor replaced
  // the first.
  EXPECT_EQ(drag->dragableObject.get(), copy);
  // The way home is 0.5625 at 0.2 a step, so three steps: one with the release and two in the
  // waits. That leaves time for the copy to be removed.
  input.Wait(4);
  EXPECT_FALSE(drag->isDragingObject);
  EXPECT_FALSE(copyRef) << "the copy is gone once it is back";
  EXPECT_EQ(item->transform()->position(), Vector3(0, 0, 5));
}

TEST_F(DragObjectTest, TheItemItselfReturnsInStepsOfSpeedTimesThePhysicsStep) {
  engine::InputDriver input(0.125f);
  // isCreateClone is left alone here, so the pointer moves the item itself.
  input.Press({540, 960});
  input.MoveTo({540 + 108, 960});
  ASSERT_NEAR(item->transform()->position().x, 0.5625f, 1e-4f);
  input.Release();
  // The first step comes with the release, then one a frame (each wait is 0.01 s).
  std::vector<float> xs{item->transform()->position().x};
  for (int i = 0; i < 3; ++i) {
    input.Wait(1);
    xs.push_back(item->transform()->position().x);
  }
  ASSERT_EQ(xs.size(), 4u);
  // One step has already been made at the release: 0.5625 - 0.2 = 0.3625.
  EXPECT_NEAR(xs[0], 0.3625f, 1e-4f);
  EXPECT_NEAR(xs[1], 0.1625f, 1e-4f);
  // The 0.1625 left is less than a full step of 0.2, so the last move is cut short and ends
  // exactly at home instead of at -0.0375.
  EXPECT_NEAR(xs[2], 0.0f, 1e-4f);
  // Unlike a copy, the item outlives its return.
  EXPECT_TRUE(engine::IsAlive(item));
  EXPECT_FALSE(drag->isDragingObject);

  drag->OnMouseUp();  // a release without a pick starts nothing
  EXPECT_FALSE(drag->isDragingObject);
}

}  // namespace
}  // namespace views_test
