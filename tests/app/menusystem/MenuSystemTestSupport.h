#pragma once
// A host object with recording screens, and the static state of the host put
// back between tests (it outlives scene loads by design).

#include <functional>
#include <string>
#include <vector>

#include "app/menusystem/MenuSystem.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "state/global/Global.h"
#include "support/EngineTest.h"

namespace menusystem_test {

// A screen that writes "enter N", "exit N", "back N" to a shared journal.
class RecordingScreen : public MenuState {
  TRV_COMPONENT(RecordingScreen, "RecordingScreen")
  std::vector<std::string>* journal = nullptr;
  std::function<void()> onEnter;
  std::function<void()> onBack;

  void OnEnter() override {
    Write("enter");
    if (onEnter) onEnter();
  }
  void OnExit() override { Write("exit"); }
  void OnBack() override {
    Write("back");
    if (onBack) onBack();
  }

 private:
  void Write(const char* what) {
    if (journal) journal->push_back(std::string(what) + " " + std::to_string(static_cast<int>(stateID)));
  }
};

class MenuSystemTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::PlayerPrefs::ResetForTests();
    Global::ResetForTests();
    ResetStatics();
    hostObject = engine::GameObject::Create("MenuSystem");
    host = hostObject->AddComponent<MenuSystem>();
  }
  void TearDown() override {
    ResetStatics();
    Global::ResetForTests();
    engine::PlayerPrefs::ResetForTests();
    EngineTest::TearDown();
  }
  static void ResetStatics() {
    MenuSystem::OnUpdate.Clear();
    MenuSystem::OnStateChanged.Clear();
    MenuSystem::isBackDisabled = false;
    MenuSystem::set_PreviousStateID(StateID::NullStateID);
  }

  // Adds screens with these ids to the host's list, in this order.
  void Screens(std::initializer_list<StateID> ids) {
    for (StateID id : ids) {
      auto* s = hostObject->AddComponent<RecordingScreen>();
      s->stateID = id;
      s->journal = &journal;
      host->states.push_back(s);
    }
  }
  RecordingScreen* Screen(StateID id) {
    for (const engine::Ref<MenuState>& s : host->states)
      if (s && s->ID() == id) return static_cast<RecordingScreen*>(s.get());
    return nullptr;
  }

  engine::GameObject* hostObject = nullptr;
  MenuSystem* host = nullptr;
  std::vector<std::string> journal;
};

}  // namespace menusystem_test
