// The server offer views on a menu scene in miniature: the offer tiles built
// in the special-offer grid's slots from the offer data and named after their
// product, the HUD offer icon prepared for the offer's popup, and the popup a
// tap on the icon opens; with screenshots at 1280 x 720 and 600 x 800, in
// English and in Arabic (kept in $TARVELLO_SCREENSHOT_DIR when it is set).

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "contracts/Contract.h"
#include "contracts/ScreenHost.h"
#include "engine/render/Image.h"
#include "engine/render/Screen.h"
#include "engine/render/Screenshot.h"
#include "scenes/store/OfferViews.h"
#include "scenes/viewkit/ViewKit.h"
#include "services/store/controller/InAppPurchaseScript.h"
#include "services/store/offers/OfferStack.h"
#include "services/store/offers/ServerOffers.h"
#include "support/TempFolder.h"
#include "support/ViewTestSupport.h"

namespace {

using store::offers::OfferPopupHost;
using store::offers::ServerOffers;

// One coin offer. Its popUpId, springOffer, matches the id of the popup entry below, which is what
// ties the two documents together. The tile's expected bonus follows from coinRewarded 1000 times
// the multiplier 2, giving 2000.
const char* kOffers = R"({"offerData":[
  {"id":"spring","type":"coin","priority":"0","minLevel":"-1","maxCount":"3","startDate":"-1","validDays":"-1",
   "endDate":"-1","popUpId":"springOffer","showPopUp":"true","offerEndPopup":"-1","skuName":"spring_offer_pack",
   "coinRewarded":"1000","gemRewarded":"10","offerCoinMultipier":"2","offerGemMultipier":"1","offerPercent":"0",
   "offerCoinRewarded":"0","offerGemRewarded":"0","price":"$4.99","showCount":"true","showTimer":"false"}]})";
const char* kPopups = R"({"autoPopupData":[
  {"id":"springOffer","startDate":"-1","validDays":"3","showIcon":"true","showWhenIconClicked":"true",
   "iconImage":"springIcon","showOnLaunch":"true","Title":"Spring deal","SubTitle":"Twice the coins"}]})";

// Reports a fixed screen state, 2, under which the HUD offer icon is expected to be shown.
struct OnTheMap : contracts::ScreenHost {
  int currentStateID() override { return 2; }
};

// Runs once for each language. The scene holds the few parts the offer views need: a HUD, a grid
// with three slots and a host object.
class OfferViewsTest : public viewtest::ViewTest, public ::testing::WithParamInterface<std::string> {
 protected:
  void SetUp() override {
    SetUpIn(GetParam());
    engine().SetService<contracts::ScreenHost>(std::make_shared<OnTheMap>());
    store::InAppPurchaseScript::InstallForRun(engine());
    store::offers::InstallForRun(engine());
    offers = ServerOffers::Instance();
    // Both documents come from the constants above instead of their usual sources. They must be in
    // place before the test calls CheckCascadeData, which builds the offers from them.
    offers->documentText = [] { return std::string(kOffers); };
    offers->localizedText = [] { return std::string(kPopups); };

    engine::ConstructionScope scope;
    auto* canvas = viewkit::RootCanvas("MenuCanvas", 10);
    hud = viewkit::Fill("MenuHUD", viewkit::T(canvas))->gameObject();
    auto* grid = viewkit::Node("GridSpecialOfferPack", viewkit::T(canvas), {760, 320}, {0, -40});
    // The slots start hidden, as a tile's slot has to be switched on for the tile to be active in
    // the hierarchy. Centres at -260, 0 and 260 with a width of 240 leave gaps of 20 and fill the
    // grid's 760 exactly.
    for (int i = 0; i < 3; ++i)
      viewkit::Hidden(viewkit::Node("Slot" + std::to_string(i), viewkit::T(grid), {240, 300}, {-260.0f + 260.0f * i, 0})
                          ->gameObject());
    gridObject = grid->gameObject();
    // The function captures the fixture and looks the grid up through gridObject at each call.
    offers->specialOfferGrid = [this] { return gridObject.get(); };
    host = engine::GameObject::Create("MenuHost");
    storescene::AddServerOfferViews(host, hud);

    temp_ = std::make_unique<testing_support::TempFolder>("scenes-store");
    const char* keep = std::getenv("TARVELLO_SCREENSHOT_DIR");
    folder_ = keep && *keep ? keep : temp_->path();
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override {
    temp_.reset();
    ViewTest::TearDown();
  }

  // The new screen size stays in force after the call. A failed ASSERT here leaves this helper but
  // not the test that called it. The language is part of the file name, so the runs do not
  // overwrite each other in a kept folder.
  void Shoot(const std::string& name, int width, int height) {
    engine::Screen::SetSize(width, height);
    Step();
    const std::string path =
        folder_ + "/" + name + "_" + std::to_string(width) + "x" + std::to_string(height) + "_" + GetParam() + ".png";
    engine::Image image;
    ASSERT_TRUE(engine::Screenshot::Capture(path)) << path;
    ASSERT_TRUE(engine::Image::LoadPng(path, image)) << path;
    EXPECT_EQ(image.width(), width);
    EXPECT_EQ(image.height(), height);
  }

  static engine::GameObject* Named(const std::string& name) { return engine::GameObject::Find(name); }

  ServerOffers* offers = nullptr;
  engine::GameObject* host = nullptr;
  engine::GameObject* hud = nullptr;
  engine::Ref<engine::GameObject> gridObject;
  std::unique_ptr<testing_support::TempFolder> temp_;
  std::string folder_;
};

TEST_P(OfferViewsTest, TheOfferTileTheIconAndThePopupAreBuiltWhenFirstShown) {
  // Checked before any offer is read, so that the objects found later are known to come from
  // CheckCascadeData or the tap.
  EXPECT_EQ(Named("ServerOfferPopup"), nullptr) << "nothing but the host is made with the scene";
  EXPECT_EQ(Named("HudOfferButton"), nullptr);

  // Reads the offers and fills the grid; the step that follows is needed before the icon and popup
  // can be checked.
  offers->CheckCascadeData();
  Step();  // the popup is prepared the frame after
  engine::GameObject* tile = Named("OfferTile_spring_offer_pack");
  ASSERT_NE(tile, nullptr);
  // With a single offer, the first slot is the one used.
  EXPECT_EQ(tile->transform()->parent()->gameObject()->name(), "Slot0");
  EXPECT_TRUE(tile->activeInHierarchy());
  ASSERT_NE(Named("OfferTileBuy_spring_offer_pack"), nullptr);
  auto* stack = tile->GetComponent<store::offers::OfferStack>();
  ASSERT_NE(stack, nullptr);
  // 1000 coins times the multiplier 2.
  EXPECT_EQ(stack->coinBonusAmountText->text(), "2000");
  EXPECT_EQ(stack->buyPrice->text(), "$4.99") << "the offer's price while the store has none";

  engine::GameObject* icon = Named("HudOfferButton");
  ASSERT_NE(icon, nullptr);
  EXPECT_TRUE(icon->activeSelf()) << "shown on the city map";
  // The popup names a picture ("springIcon") the game does not have: the icon
  // keeps the offer icon's picture rather than drawing a blank square.
  auto* picture = icon->GetComponent<engine::ui::Image>();
  ASSERT_NE(picture, nullptr);
  ASSERT_NE(picture->sprite(), nullptr) << "the HUD offer icon has no picture";
  EXPECT_EQ(picture->sprite()->name(), "OfferIcon");
  Shoot("offer_tile", 1280, 720);
  Shoot("offer_tile", 600, 800);

  // Calls the host directly, so this covers what a tap does and not whether the pointer reaches
  // the icon.
  OfferPopupHost::instance()->TapIcon();
  engine::GameObject* popup = Named("ServerOfferPopup");
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->activeSelf());
  // The title comes from the popup document, which shows that the offer found its popup entry by
  // id.
  EXPECT_EQ(OfferPopupHost::instance()->popupTitle->text(), "Spring deal");
  ASSERT_NE(Named("ServerOfferBuy"), nullptr);
  ASSERT_NE(Named("ServerOfferClose"), nullptr);
  Shoot("server_offer_popup", 1280, 720);
  Shoot("server_offer_popup", 600, 800);
  // Closing hides the popup without destroying it, so the pointer taken earlier can still be read
  // on the next line.
  Named("ServerOfferClose")->GetComponent<engine::ui::Button>()->onClick.Invoke();
  EXPECT_FALSE(popup->activeSelf());
}

// The language itself names each run, in place of an index. GoogleTest wants such names unique and
// free of spaces and punctuation, which a new language must respect too.
INSTANTIATE_TEST_SUITE_P(Languages, OfferViewsTest, ::testing::Values("English", "Arabic"),
                         [](const ::testing::TestParamInfo<std::string>& language) { return language.param; });

}  // namespace
