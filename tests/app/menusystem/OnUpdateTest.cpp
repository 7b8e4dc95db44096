/*
 * Checks the work the host does once per frame: raising the static OnUpdate event and serving
 * requests that other code leaves in statics, such as the XP bar animation and the level-up
 * canvas. Handlers write their names to the fixture's journal, and a test advances frames with
 * Step and compares the whole list. The expected lists pin the order of handlers, repeated
 * attachment, changes made while a frame is running, and the rule that one host alone raises the
 * event.
 */
#include <gtest/gtest.h>

#include "MenuSystemTestSupport.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"

using menusystem_test::Journal;
using menusystem_test::MenuSystemTest;

namespace {

// A named handler target. Handlers are bound by object and method, so binding the same pair again
// gives one equal to the first, which is what lets the tests detach without keeping the original.
struct Counter {
  std::vector<std::string>* journal;
  std::string name;
  void Tick() { journal->push_back(name); }
};

}  // namespace

TEST_F(MenuSystemTest, OnUpdateRunsOncePerFrameInAttachOrder) {
  Counter a{&journal, "a"}, b{&journal, "b"};
  MenuSystem::OnUpdate += MenuSystem::UpdateHandler::Bind(&a, &Counter::Tick);
  MenuSystem::OnUpdate += MenuSystem::UpdateHandler::Bind(&b, &Counter::Tick);
  MenuSystem::OnUpdate += MenuSystem::UpdateHandler::Bind(&a, &Counter::Tick);  // attached twice
  Step();
  EXPECT_EQ(journal, (Journal{"a", "b", "a"}));

  // Detaching drops the last attached copy.
  MenuSystem::OnUpdate -= MenuSystem::UpdateHandler::Bind(&a, &Counter::Tick);
  journal.clear();
  Step();
  // The order shows which copy went: dropping the first "a" would have left "b", "a".
  EXPECT_EQ(journal, (Journal{"a", "b"}));

  // Detaching what is not attached does nothing.
  Counter c{&journal, "c"};
  MenuSystem::OnUpdate -= MenuSystem::UpdateHandler::Bind(&c, &Counter::Tick);
  journal.clear();
  Step(2);
  EXPECT_EQ(journal, (Journal{"a", "b", "a", "b"}));
}

TEST_F(MenuSystemTest, OnUpdateChangesDuringAFrameTakeEffectNextFrame) {
  Counter late{&journal, "late"}, victim{&journal, "victim"};
  const auto lateHandler = MenuSystem::UpdateHandler::Bind(&late, &Counter::Tick);
  const auto victimHandler = MenuSystem::UpdateHandler::Bind(&victim, &Counter::Tick);
  bool first = true;
  // Attached ahead of the victim, so the detach below happens before the victim's turn in the same
  // frame. That the victim still runs shows that the list was fixed when the frame began.
  MenuSystem::OnUpdate += [&] {
    journal.push_back("changer");
    // The change is made once. Otherwise another copy of late would be attached in each later
    // frame.
    if (!first) return;
    first = false;
    MenuSystem::OnUpdate += lateHandler;
    MenuSystem::OnUpdate -= victimHandler;
  };
  MenuSystem::OnUpdate += victimHandler;

  Step();
  EXPECT_EQ(journal, (Journal{"changer", "victim"}));  // snapshot of the frame's start
  journal.clear();
  Step();
  EXPECT_EQ(journal, (Journal{"changer", "late"}));
}

TEST_F(MenuSystemTest, SecondHostIsDestroyedAndDoesNotFireTheFrame) {
  int ticks = 0;
  MenuSystem::OnUpdate += [&ticks] { ++ticks; };
  auto* otherObject = engine::GameObject::Create("MenuSystem2");
  // The first host is alive at this point, so this one must give way: instance() still returns
  // host.
  auto* other = otherObject->AddComponent<MenuSystem>();
  (void)other;
  EXPECT_EQ(MenuSystem::instance(), host);
  Step();
  // One tick and not two: the extra host did not raise the event, even in the frame in which it
  // was added.
  EXPECT_EQ(ticks, 1);
  Step();
  EXPECT_EQ(ticks, 2);
  EXPECT_EQ(engine::GameObject::Find("MenuSystem2"), nullptr);

  // Once the scene's host goes, the next lookup finds none.
  engine::Destroy(hostObject);
  Step();
  EXPECT_EQ(MenuSystem::instance(), nullptr);
}

TEST_F(MenuSystemTest, AHandlerThatDetachesItselfIsNotCalledNextFrame) {
  Counter other{&journal, "other"};
  MenuSystem::OnUpdate += MenuSystem::UpdateHandler::Bind(&other, &Counter::Tick);
  struct SelfRemover {
    Journal* journal;
    void Tick() {
      journal->push_back("self");
      // Builds an equal handler from this and the method, so the object needs no stored copy of
      // what was attached.
      MenuSystem::OnUpdate -= MenuSystem::UpdateHandler::Bind(this, &SelfRemover::Tick);
    }
  } self{&journal};
  MenuSystem::OnUpdate += MenuSystem::UpdateHandler::Bind(&self, &SelfRemover::Tick);

  Step();
  EXPECT_EQ(journal, (Journal{"other", "self"}));
  journal.clear();
  Step();
  EXPECT_EQ(journal, (Journal{"other"}));
}

TEST_F(MenuSystemTest, PendingXpBarAnimationStartsOnceOutsideTheMergeScene) {
  Step();  // the host's start
  // Counted after the start frame, so routines begun by the host's start belong to the baseline
  // and the difference of one is the animation alone.
  const size_t before = engine().runningRoutineCount();
  PlayerExperience::doUpdate = true;
  Step();
  EXPECT_FALSE(PlayerExperience::doUpdate);
  EXPECT_EQ(engine().runningRoutineCount(), before + 1);

  // In the merge scene the request waits.
  engine::SceneManager::RegisterScene("MergeEvent",
                                      [] { engine::GameObject::Create("MenuSystem")->AddComponent<MenuSystem>(); });
  engine::SceneManager::LoadScene("MergeEvent");
  Step(2);
  PlayerExperience::doUpdate = true;
  Step(3);
  // The flag is still set after three frames, so the host has not used up the request and it can
  // be served later in another scene.
  EXPECT_TRUE(PlayerExperience::doUpdate);
}

TEST_F(MenuSystemTest, PendingLevelUpDrawsAboveThePauseScreen) {
  Screens({StateID::InGameState, StateID::PauseMenuState});
  // The canvas is created in the scene but never handed to the host.
  auto* levelUp = Object("Canvas_LevelUp")->AddComponent<engine::ui::Canvas>();
  levelUp->set_sortingOrder(10);
  Global::set_isPlayerLevelUp(true);
  Step();  // the host starts; this scene has no main menu to enter
  host->changeState(StateID::InGameState, false);
  Step();
  EXPECT_EQ(levelUp->sortingOrder(), 10);  // only over the pause screen

  host->changeState(StateID::PauseMenuState, false);
  Step();
  // The same pending level-up that left the order at 10 over the level raises it here, so the
  // current screen decides.
  EXPECT_EQ(levelUp->sortingOrder(), 76);
  // The test does not assign levelUpPopUp, so the host has looked the canvas object up and stored
  // it.
  EXPECT_EQ(host->levelUpPopUp.get(), levelUp->gameObject());
}
