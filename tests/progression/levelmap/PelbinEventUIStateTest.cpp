// The Pelbin event's screen state: one per scene (a second copy removes
// itself with its object, and a destroyed one makes room for the next
// scene's), the menu HUD and the level's gameplay view shown behind the
// event's panels, and a back key that changes nothing.

#include <gtest/gtest.h>

#include "app/menusystem/MenuSystem.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/level/ingame/InGameState.h"
#include "progression/citymap/CitySelectionState.h"
#include "progression/levelmap/PelbinEventUIState.h"
#include "state/global/Global.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;

// The tests follow the event's state from registration, through entering and the back key, to
// leaving. The live copy is held in a static instance, so Reset clears the statics before and
// after each test. Creating or destroying a copy is followed by a Step before the instance is
// checked. Panels is a bare state that gives the menu host something to return to when the event's
// state is left.
class Panels : public MenuState {
  TRV_COMPONENT(Panels, "PelbinTests.Panels")
};

class PelbinEventUIStateTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Reset();
  }
  void TearDown() override {
    // The engine goes first, so that anything its objects write to the statics while they are
    // destroyed is cleared by the Reset that follows.
    engine_.reset();
    Reset();
    EngineTest::TearDown();
  }
  static void Reset() {
    engine::PlayerPrefs::ResetForTests();
    Global::ResetForTests();
    MenuSystem::ResetForTests();
    CitySelectionState::ResetForTests();
    PelbinEventUIState::ResetForTests();
  }
  static PelbinEventUIState* NewCopy(const char* name) {
    return GameObject::Create(name)->AddComponent<PelbinEventUIState>();
  }
};

TEST_F(PelbinEventUIStateTest, ASceneKeepsTheFirstCopyAndRemovesTheSecondWithItsObject) {
  PelbinEventUIState* first = NewCopy("PelbinFirst");
  // The second copy destroys itself, so it is held through a Ref, which can be tested afterwards;
  // a raw pointer would dangle.
  engine::Ref<PelbinEventUIState> second(NewCopy("PelbinSecond"));
  Step();
  EXPECT_EQ(PelbinEventUIState::instance(), first);
  EXPECT_EQ(first->stateID, StateID::PelbinEventUIState);
  EXPECT_FALSE(first->enabled()) << "inert until entered";
  EXPECT_EQ(GameObject::Find("PelbinSecond"), nullptr);
  EXPECT_FALSE(second) << "the second copy is gone";
  EXPECT_NE(GameObject::Find("PelbinFirst"), nullptr);

  // The next scene's copy registers once the first is gone.
  engine::Destroy(first->gameObject());
  Step();
  EXPECT_EQ(PelbinEventUIState::instance(), nullptr);
  PelbinEventUIState* next = NewCopy("PelbinNext");
  Step();
  EXPECT_EQ(PelbinEventUIState::instance(), next);
}

TEST_F(PelbinEventUIStateTest, EnteringDuringALevelKeepsTheGameplayViewAndAddsTheMenuHudAndTheBackKeyDoesNothing) {
  GameObject* hudParent = GameObject::Create("HUDParent");
  GameObject* hud = GameObject::Create("MenuHUD", hudParent->transform());
  GameObject* gameplay = GameObject::Create("GamePlay");
  Panels* panels = nullptr;
  MenuSystem* host = nullptr;
  PelbinEventUIState* state = nullptr;
  {
    engine::ConstructionScope scope;
    GameObject* hostObject = GameObject::Create("MenuSystem");
    host = hostObject->AddComponent<MenuSystem>();
    panels = hostObject->AddComponent<Panels>();
    // Panels takes the InGameState id, so changing to that id reaches it. The real InGameState
    // component is not in the host's list and only supplies the gamePlay view.
    panels->stateID = StateID::InGameState;
    auto* level = hostObject->AddComponent<InGameState>();
    level->gamePlay = gameplay;
    auto* city = GameObject::Create("CityMap")->AddComponent<CitySelectionState>();
    city->menuHUD = hud;
    state = NewCopy("PelbinEventUIState");
    host->states = {engine::Ref<MenuState>(panels), engine::Ref<MenuState>(state)};
  }
  Step();
  // Both the HUD and its parent are hidden, so the later activeInHierarchy check passes only if
  // entering shows both.
  hudParent->SetActive(false);
  hud->SetActive(false);
  host->changeState(StateID::PelbinEventUIState, false);
  EXPECT_TRUE(state->enabled());
  EXPECT_TRUE(gameplay->activeInHierarchy());
  EXPECT_TRUE(hud->activeInHierarchy()) << "the HUD and its parent";

  // The step after the key gives a delayed state change time to happen before the state is
  // checked.
  host->onBackClicked();
  Step();
  EXPECT_EQ(host->currentStateID, StateID::PelbinEventUIState);
  EXPECT_TRUE(gameplay->activeInHierarchy());

  // Leaving turns the state off again, as it was before it was entered.
  host->changeState(StateID::InGameState, false);
  EXPECT_FALSE(state->enabled());
}

}  // namespace
