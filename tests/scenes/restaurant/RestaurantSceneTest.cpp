// The restaurant-unlock offer on the objects the menu scene makes for it: the
// offer's object "Canvas_ResturantOffer" switches the offer off and hides
// itself at its start, and its popup, made when first asked for, shows the
// street for sale with its name, money price and coin and gem prices, fits a
// desktop's and a phone's screen with nothing covering its buttons, and its
// cross closes it. Screenshots are kept in $TARVELLO_SCREENSHOT_DIR when set.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/localisation/Localization.h"
#include "app/menusystem/MenuSystem.h"
#include "app/popups/PopUpManager.h"
#include "engine/core/GameObject.h"
#include "engine/render/Image.h"
#include "engine/render/Screen.h"
#include "engine/render/Screenshot.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "progression/citymap/CitySelectionState.h"
#include "scenes/restaurant/RestaurantScenes.h"
#include "scenes/viewkit/ViewKit.h"
#include "services/offers/restaurant/ResturantUnlockOffer.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"
#include "support/TempFolder.h"
#include "support/ViewTestSupport.h"

namespace restaurantscene {
namespace {

using engine::GameObject;
using engine::ui::UiDriver;
using offers::restaurant::ResturantUnlockOffer;
using offers::restaurant::ResturantUnlockOfferScript;

struct Shape {
  const char* name;
  int width, height;
};

// Each test runs once per Shape, with a new fixture object and its own scene.
class RestaurantSceneTest : public viewtest::ViewTest, public ::testing::WithParamInterface<Shape> {
 protected:
  // The order matters: the statics and the popup switch are filled before the offer is added to
  // the scene, and the closing Step gives its start a frame to run before the test looks.
  void SetUp() override {
    ViewTest::SetUp();
    engine::Screen::SetSize(GetParam().width, GetParam().height);
    engine().SetService<engine::PreferenceStore>(std::make_shared<engine::MemoryPreferenceStore>());
    ResturantUnlockOffer::ResetForTests();
    // Streets 0, 1 and 6 open, a player of level 4: street 2 is for sale.
    Global::unlockCityExperienceLevel.assign(24, 9);
    // Unlisted streets need level 9. Streets 0, 1 and 6 are opened below, so among the locked ones
    // street 2 has the lowest need, 7, which is above the player's 4.
    Global::unlockCityExperienceLevel[1] = 3;
    Global::unlockCityExperienceLevel[6] = 5;
    Global::unlockCityExperienceLevel[2] = 7;
    Global::unlockCityCoinsRequired.assign(24, 0);
    Global::unlockCityGemsRequired.assign(24, 0);
    // The coin and gem prices differ from each other and from the zeros elsewhere, so swapped
    // labels or the wrong street's price show up in the test.
    Global::unlockCityCoinsRequired[2] = 45000;
    Global::unlockCityGemsRequired[2] = 120;
    // The list gets its 24 entries before single ones are set, since writing by index does not
    // make it grow.
    Global::citiesUnlocked.assign(24, false);
    for (int s : {0, 1, 6}) Global::citiesUnlocked[static_cast<size_t>(s)] = true;
    PlayerExperience::set_PL(4);
    // The popup is expected to show this text unchanged; ResetStatics empties it again because it
    // is static.
    CitySelectionState::IAP_NonPayer = "$2.99";

    GameObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
    GameObject* hostObject = GameObject::Create("MenuSystem");
    host_ = hostObject->AddComponent<MenuSystem>();
    engine::ui::Canvas* hud = viewkit::RootCanvas("MenuHUD", 9);
    // Switched on first on purpose: the test later expects it off, and that proves something only
    // if the offer's start had to change it.
    PopUpManager::SetEnabledForUser(PopupItemList::LocationPurchase, true);
    AddRestaurantToMenuScene(hostObject, host_, hud->gameObject());
    Step();

    const char* keep = std::getenv("TARVELLO_SCREENSHOT_DIR");
    // An empty variable is treated like a missing one, and the temporary folder is used.
    folder_ = keep && *keep ? keep : temp_.path();
    std::filesystem::create_directories(folder_);
  }
  void ResetStatics() override {
    ViewTest::ResetStatics();
    ResturantUnlockOffer::ResetForTests();
    CitySelectionState::IAP_NonPayer.clear();
  }

  // Waits three frames before the capture, and adds the shape's name so that desktop and phone
  // pictures can share a folder. A failed capture is reported but does not stop the test.
  void Shoot(const std::string& name) {
    Step(3);
    const std::string path = folder_ + "/" + name + "_" + GetParam().name + ".png";
    engine::Image image;
    EXPECT_TRUE(engine::Screenshot::Capture(path)) << path;
    EXPECT_TRUE(engine::Image::LoadPng(path, image)) << path;
  }
  // True when the whole rectangle lies on the screen, give or take half a pixel for rounding;
  // false when there is no rectangle.
  static bool Inside(const GameObject* go) {
    std::optional<engine::Rect> r = engine::ui::ScreenRectOf(go);
    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    return r && r->x >= -0.5f && r->y >= -0.5f && r->x + r->width <= w + 0.5f && r->y + r->height <= h + 0.5f;
  }
  // Finds what a tap at the centre of go would reach: the front hit, resolved to the object that
  // handles clicks. A popup layer lying over the button gives another object or null, and either
  // fails the caller's comparison.
  static GameObject* TapTarget(const GameObject* go) {
    engine::ui::EventSystem* events = engine::ui::EventSystem::current();
    std::optional<engine::Rect> r = engine::ui::ScreenRectOf(go);
    if (!events || !r) return nullptr;
    const auto hits = events->RaycastAll(r->center());
    if (hits.empty()) return nullptr;
    return engine::ui::ExecuteEvents::GetEventHandler<engine::ui::IPointerClickHandler>(hits.front().gameObject.get());
  }
  // A label that is not found gives a marker text, so the comparison fails with a readable message
  // and no null pointer is followed.
  static std::string TextOf(const char* name) {
    auto* t = UiDriver::Find<engine::ui::Text>(name);
    return t ? t->text() : "<none>";
  }

  MenuSystem* host_ = nullptr;
  testing_support::TempFolder temp_{"restaurant-scene"};
  std::string folder_;
};

TEST_P(RestaurantSceneTest, TheOfferIsOffAtItsStartAndItsPopupShowsTheStreetForSale) {
  // The start switched the offer off and hid its object; nothing of the popup was made.
  ResturantUnlockOfferScript* script = ResturantUnlockOfferScript::Instance();
  // An assertion, since everything after it goes through this pointer.
  ASSERT_NE(script, nullptr);
  EXPECT_EQ(script->gameObject()->name(), "Canvas_ResturantOffer");
  // The offer's object is inactive, yet its script can still be reached through Instance and can
  // open the popup below.
  EXPECT_FALSE(script->gameObject()->activeSelf());
  EXPECT_FALSE(PopUpManager::IsEnabledForUser(PopupItemList::LocationPurchase));
  // Looking for one of the popup's buttons is enough to tell whether it was built early.
  EXPECT_EQ(UiDriver::Find<engine::ui::Button>("ResturantOfferBuyButton"), nullptr)
      << "the popup was made before it was asked for";

  script->ShowPopUp();
  Step();
  ASSERT_TRUE(script->IsPopUpShown());
  // The expected name is looked up by key, so the check does not depend on the wording of one
  // language.
  EXPECT_EQ(TextOf("ResturantOfferCityName"), Localization::Get("texMexStreet"));
  EXPECT_EQ(TextOf("ResturantOfferPrice"), "$2.99");
  EXPECT_EQ(TextOf("ResturantOfferCoins"), "45000");
  EXPECT_EQ(TextOf("ResturantOfferGems"), "120");
  EXPECT_TRUE(ResturantUnlockOffer::OfferShown());
  Shoot("restaurant_offer_popup");
  // The buttons must both fit the screen and be the thing a tap on them reaches; the trace adds
  // the button's name to a failure, as both share the same checks.
  for (const char* name : {"ResturantOfferBuyButton", "ResturantOfferCloseButton"}) {
    SCOPED_TRACE(name);
    auto* button = UiDriver::Find<engine::ui::Button>(name);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(Inside(button->gameObject()));
    EXPECT_EQ(TapTarget(button->gameObject()), button->gameObject()) << "something covers it";
  }
  // For these labels only the fit is checked, not what a tap on them would reach.
  for (const char* name : {"ResturantOfferCityName", "ResturantOfferPrice", "ResturantOfferCoins"})
    EXPECT_TRUE(Inside(UiDriver::Find<engine::ui::Text>(name)->gameObject())) << name;

  // Closes through the button and not by a direct call, so the wiring of the cross is tested too;
  // the frame after it lets the closing take effect.
  ASSERT_TRUE(UiDriver::Tap("ResturantOfferCloseButton"));
  Step();
  EXPECT_FALSE(script->IsPopUpShown());
}

// The same two shapes for every test of the fixture; the run names are taken from the shapes and
// appear in the test list as desktop and phone.
INSTANTIATE_TEST_SUITE_P(Shapes, RestaurantSceneTest,
                         ::testing::Values(Shape{"desktop", 1280, 720}, Shape{"phone", 600, 800}),
                         [](const ::testing::TestParamInfo<Shape>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace restaurantscene
