/*
 * Builds and tears down the scene that the account view tests share. SetUp clears the static
 * state, installs an in-memory preference store, creates the fake services and then the popup
 * manager. Tests add views with MakeView, which hangs them under that manager, and show them
 * through it. TearDown removes the engine first and the services after it.
 */
#pragma once
// A scene with the account module's popup layer (a manager and the views a
// test puts under it) over the fakes of CvLoginFakes.h, online, on a fresh
// preference store.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/registry/VessikDependencyResolver.h"
#include "core/signals/SignalManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/system/Application.h"
#include "engine/ui/Selectable.h"
#include "services/accounts/cvlogin/CVUIManager.h"
#include "services/accounts/cvlogin/CVUIView.h"
#include "services/accounts/cvlogin/views/CvLoginFakes.h"
#include "services/accounts/cvlogin/views/RegistrationCompleteView.h"
#include "support/EngineTest.h"

namespace cvlogintest {

class AccountViewsFixture : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Must come before the module is built: AccountModule's constructor registers its fakes in the
    // resolver, and a later reset would drop them.
    ResetStatics();
    engine().SetService<engine::PreferenceStore>(std::make_shared<engine::MemoryPreferenceStore>());
    engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    module = std::make_unique<AccountModule>();
    MakeManager();
  }
  void TearDown() override {
    // The scene goes before the module, so a view that still reaches for a service while being
    // destroyed finds the fakes and the configuration alive.
    engine_.reset();
    module.reset();
    ResetStatics();
    EngineTest::TearDown();
  }
  static void ResetStatics() {
    Vessik::Core::Dependency::DependencyResolver::ResetForTests();
    Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>::ResetForTests();
    Corvane::Games::CvLogin::CVUIManager::ResetForTests();
    Corvane::Games::CvLogin::RegistrationCompleteView::ResetForTests();
  }
  static Vessik::Core::SignalSystem::SignalManager& Hub() {
    return Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>::Me();
  }

  void MakeManager() {
    Corvane::Games::CvLogin::CVUIManager::ResetForTests();
    manager = engine::GameObject::Create("CVUIManager")->AddComponent<Corvane::Games::CvLogin::CVUIManager>();
  }
  // A view under the manager, hidden and registered under its type.
  template <class V>
  V* MakeView(const std::string& name, Corvane::Games::CvLogin::CvLoginScreen type) {
    engine::GameObject* go = engine::GameObject::Create(name, manager->transform());
    // Inactive before the component is added, so the view is not enabled until the test has wired
    // its buttons and texts.
    go->SetActive(false);
    V* view = go->AddComponent<V>();
    view->cvPopupType = type;
    manager->availablePopups.emplace_back(view);
    // Runs after the type is set and the view is listed, once for each view added.
    manager->Init();
    return view;
  }
  static engine::ui::Button* MakeButton(const std::string& name, engine::GameObject* parent) {
    return engine::GameObject::Create(name, parent->transform())->AddComponent<engine::ui::Button>();
  }

  std::unique_ptr<AccountModule> module;
  Corvane::Games::CvLogin::CVUIManager* manager = nullptr;
};

}  // namespace cvlogintest
