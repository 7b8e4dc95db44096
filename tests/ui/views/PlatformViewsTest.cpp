// Mirroring for Arabic and the objects of one platform.

#include <gtest/gtest.h>

#include "app/menusystem/MenuSystem.h"
#include "engine/core/Transform.h"
#include "ui/views/PlatformViews.h"
#include "ui/views/ViewsTest.h"

namespace views_test {
namespace {

using engine::GameObject;
using engine::Vector3;

// Checks components that adjust themselves as their object is enabled: two that mirror it for
// Arabic and one that hides it by platform, screen and street. Each test sets the language, screen
// or street first, then adds the component or toggles the object, and reads the scale or active
// flag at once, with no frame in between. The fixture resets MenuSystem before and after each
// test, because its state is shared by the whole process.
class PlatformViewsTest : public ViewsTest {
 protected:
  void SetUp() override {
    ViewsTest::SetUp();
    MenuSystem::ResetForTests();
  }
  void TearDown() override {
    // The engine goes before the reset, so whatever its objects do while being destroyed still
    // meets the MenuSystem state they ran with.
    engine_.reset();
    MenuSystem::ResetForTests();
    ViewsTest::TearDown();
  }
};

TEST_F(PlatformViewsTest, ArabicScaleFixerFacesTheWayOfTheLanguageEachTimeItShows) {
  GameObject* go = GameObject::Create("Arrow");
  go->transform()->set_localScale({2, 2, 2});
  go->AddComponent<ArabicScaleFixer>();
  EXPECT_EQ(go->transform()->localScale(), Vector3(1, 1, 1));

  Global::set_oldLanguageSelected("Arabic");
  // Only enabling picks up the new language, so the object has to be hidden and shown again after
  // the change.
  go->SetActive(false);
  go->SetActive(true);
  EXPECT_EQ(go->transform()->localScale(), Vector3(-1, 1, 1));
}

TEST_F(PlatformViewsTest, ObjectChangerForArabicFlipsOnlyWhileShown) {
  Global::set_oldLanguageSelected("Arabic");
  GameObject* go = GameObject::Create("Badge");
  go->transform()->set_localScale({0.8f, 1, 1});
  go->AddComponent<ObjectChangerForArabic>();
  EXPECT_FLOAT_EQ(go->transform()->localScale().x, -0.8f);
  go->SetActive(false);
  EXPECT_FLOAT_EQ(go->transform()->localScale().x, 0.8f) << "enabled and disabled once: back to its first scale";
  go->SetActive(true);
  EXPECT_FLOAT_EQ(go->transform()->localScale().x, -0.8f);

  Global::set_oldLanguageSelected("English");
  GameObject* plain = GameObject::Create("Plain");
  plain->transform()->set_localScale({0.8f, 1, 1});
  plain->AddComponent<ObjectChangerForArabic>();
  plain->SetActive(false);
  EXPECT_FLOAT_EQ(plain->transform()->localScale().x, 0.8f);
}

TEST_F(PlatformViewsTest, IosObjectsAlwaysHide) {
  GameObject* go = GameObject::Create("RestoreButton");
  // Inactive while it is set up: on an active object the component would act inside AddComponent,
  // before IOS_Platform is true.
  go->SetActive(false);
  go->AddComponent<ObjectPlateformBehaviour>()->IOS_Platform = true;
  go->SetActive(true);
  EXPECT_FALSE(go->activeSelf());
}

TEST_F(PlatformViewsTest, AndroidObjectsHideOnTheLevelMapExceptOnStreet9) {
  auto* host = GameObject::Create("MenuSystem")->AddComponent<MenuSystem>();
  struct Case {
    StateID screen;
    int street;
    const char* name;
    bool shown;
  };
  // Rows two to four each change one thing in the first row: the street, the screen or the name.
  // Only the first combination hides the object.
  const Case cases[] = {
      {StateID::LevelSelectionState, 3, "AndroidPlayButton", false},
      {StateID::LevelSelectionState, 9, "AndroidPlayButton", true},
      {StateID::CitySelectionState, 3, "AndroidPlayButton", true},
      {StateID::LevelSelectionState, 3, "PlayButton", true},
  };
  for (const Case& c : cases) {
    host->currentStateID = c.screen;
    Global::cityID = c.street;
    GameObject* go = GameObject::Create(c.name);
    go->AddComponent<ObjectPlateformBehaviour>();
    EXPECT_EQ(go->activeSelf(), c.shown) << c.name << " on street " << c.street;
  }
  EXPECT_TRUE(log->Contains("Global.cityID!3"));
}

}  // namespace
}  // namespace views_test
