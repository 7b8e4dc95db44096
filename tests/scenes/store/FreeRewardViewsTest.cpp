// The store's free section as the store panel builds it: six named tiles and
// the invite popup, the tiles' amounts, and each tile's state after a tap or
// a change of the flags it reads (tick, cover, cover text, button), with the
// Arabic realignment of a cover text and the tiles that need the social
// feature greyed without it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/localisation/Localization.h"
#include "contracts/Social.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Image.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/render/Screenshot.h"
#include "engine/system/Application.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiModule.h"
#include "platform/gameservices/GameServices.h"
#include "scenes/store/FreeRewardViews.h"
#include "scenes/viewkit/ViewKit.h"
#include "services/store/freerewards/FreeRewards.h"
#include "state/global/Global.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

#if defined(TARVELLO_HAVE_SDL_FONTS)
#include "engine/backends/sdl/SdlFontRasterizer.h"
#endif

namespace freerewardviews_test {
namespace {

namespace fr = store::freerewards;
using engine::GameObject;

// Stands in for the social service. A test sets launched to choose the answer to launchedOnce(),
// and reads logins to see how often a sign-in was asked for. CallFBLogin leaves launched as it is,
// so a test that wants a finished sign-in has to flip it by hand.
struct FakeSocial : contracts::Social {
  bool launched = false;
  int logins = 0;
  bool launchedOnce() override { return launched; }
  void CallFBLogin(int /*source*/) override { ++logins; }
};

class FreeRewardViewsTest : public testing_support::EngineTest {
 protected:
  // The Global flags are static and outlive a test, so they are reset here as well as in TearDown.
  // Reachability is set by hand so that the outcome does not depend on the network of the machine
  // running the tests.
  void SetUp() override {
    EngineTest::SetUp();
    Global::ResetForTests();
    fr::InstallForRun(engine());
    engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    // Addresses opened by a tap land in opener->opened, where a test can count them.
    opener = std::make_shared<engine::RecordingUrlOpener>();
    engine::Application::SetUrlOpener(opener);
  }
  void TearDown() override {
    engine::Application::ResetForTests();
    Global::ResetForTests();
    EngineTest::TearDown();
  }

  // Kept out of SetUp because some tests must act first: the Arabic test sets the language and the
  // social test registers its service before any tile exists.
  void Build() {
    engine::ui::Canvas* canvas = viewkit::RootCanvas("StorePanel", 10);
    panel = canvas->gameObject();
    section = viewkit::Node("StoreFreeSection", viewkit::T(canvas), {640, 340});
    storescene::BuildFreeRewardTiles(section->transform());
  }

  // Finds a tile by its global name, then walks the slash-separated path below it, and gives null
  // when either is missing. The name lookup is not tied to panel, so two sections alive together
  // would make it ambiguous.
  static GameObject* Part(int tile, const char* path) {
    GameObject* root = GameObject::Find("FreeTile_" + std::to_string(tile));
    if (!root) return nullptr;
    engine::Transform* t = root->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
  }
  // The button's name repeats the tile's index: tile 2 is looked up as FreeTile_2, then
  // FreeTileButton_2. The temporary string lives until the full expression ends, so the pointer
  // from c_str() holds for the whole call.
  static engine::ui::Button* Button(int tile) {
    GameObject* go = Part(tile, ("FreeTileButton_" + std::to_string(tile)).c_str());
    return go ? go->GetComponent<engine::ui::Button>() : nullptr;
  }
  // Reads the part's own switch with activeSelf, not whether its parents are active. A missing
  // part counts as not shown, so a false result alone does not prove that the part exists.
  static bool Shown(int tile, const char* part) {
    GameObject* go = Part(tile, part);
    return go && go->activeSelf();
  }
  // Reaches the text even while its cover is hidden, which the invite tile's heading check relies
  // on.
  static engine::ui::Text* CoverText(int tile) {
    GameObject* go = Part(tile, "Cover/CoverText");
    return go ? go->GetComponent<engine::ui::Text>() : nullptr;
  }

  // Searches down from the panel, where the hidden popup is found too. Before Build there is no
  // panel and the result is null.
  GameObject* InvitePopup() const {
    engine::Transform* t = panel ? panel->transform()->Find("StoreInvitePopup") : nullptr;
    return t ? t->gameObject() : nullptr;
  }

  // Plain pointers into the scene, null until Build fills them. The game services test destroys
  // the panel and builds again, which gives both new values.
  GameObject* panel = nullptr;
  engine::ui::RectTransform* section = nullptr;
  std::shared_ptr<engine::RecordingUrlOpener> opener;
};

TEST_F(FreeRewardViewsTest, TheSectionHoldsSixNamedTilesWithTheirAmountsAndAHiddenInvitePopup) {
  Build();
  // The expected figures are read from the same pack values the service offers, so a change of
  // amounts needs no edit here. The cover repeats the coin amount but is not checked for gems.
  for (int i = 0; i < fr::kFreeTileCount; ++i) {
    SCOPED_TRACE(i);
    ASSERT_NE(Button(i), nullptr);
    EXPECT_EQ(Part(i, "RewardInfo/CoinReward")->GetComponent<engine::ui::Text>()->text(),
              std::to_string(*fr::freePackCoinValue(i)));
    EXPECT_EQ(Part(i, "RewardInfo/GemReward")->GetComponent<engine::ui::Text>()->text(),
              std::to_string(*fr::freePackGemValue(i)));
    EXPECT_EQ(Part(i, "Cover/CoverCoins")->GetComponent<engine::ui::Text>()->text(),
              std::to_string(*fr::freePackCoinValue(i)));
  }
  GameObject* popup = InvitePopup();
  ASSERT_NE(popup, nullptr);
  // The popup object exists from the start and is merely inactive; the object and the service's
  // own flag are checked separately because they could disagree.
  EXPECT_FALSE(popup->activeSelf());
  EXPECT_FALSE(fr::IsInvitePopUpShown());
}

TEST_F(FreeRewardViewsTest, ALikeTapTicksAndCoversTheTileAtOnce) {
  Build();
  // These starting states are asserted so that the checks after the tap prove a change, not a tile
  // that was finished from the outset.
  ASSERT_FALSE(Shown(fr::kLikeTile, "Tick"));
  ASSERT_FALSE(Shown(fr::kLikeTile, "Cover"));
  ASSERT_TRUE(Button(fr::kLikeTile)->interactable());

  // Invoke runs the handler directly, without pointer or event system. No frame is stepped
  // afterwards, so the tile has to update within the call itself.
  Button(fr::kLikeTile)->onClick.Invoke();
  EXPECT_TRUE(fr::isFBPageLiked());
  EXPECT_EQ(opener->opened.size(), 1u);
  EXPECT_TRUE(Shown(fr::kLikeTile, "Tick"));
  EXPECT_TRUE(Shown(fr::kLikeTile, "Cover"));
  EXPECT_FALSE(Button(fr::kLikeTile)->interactable());
  EXPECT_EQ(CoverText(fr::kLikeTile)->text(), Localization::Get("liked"));
  // This is the alignment the Arabic test expects to see mirrored for the same text.
  EXPECT_EQ(CoverText(fr::kLikeTile)->alignment(), engine::ui::TextAnchor::MiddleLeft);
  EXPECT_FALSE(Shown(fr::kFollowTile, "Tick")) << "the follow tile reads its own flag";
}

TEST_F(FreeRewardViewsTest, InArabicAMiddleLeftCoverTextTurnsMiddleRight) {
  // Set before Build, so the tiles are both built and refreshed in Arabic.
  Global::set_oldLanguageSelected("Arabic");
  Build();
  Button(fr::kLikeTile)->onClick.Invoke();
  EXPECT_EQ(CoverText(fr::kLikeTile)->alignment(), engine::ui::TextAnchor::MiddleRight);
  EXPECT_EQ(CoverText(fr::kLikeTile)->text(), Localization::ArabicForLabel(Localization::Get("liked"), false));
}

TEST_F(FreeRewardViewsTest, AFollowPaidElsewhereShowsWhenTheTilesRefresh) {
  Build();
  // The state is remembered, not assumed, because the point is that the refresh leaves it
  // unchanged, whatever it was.
  const bool interactable = Button(fr::kFollowTile)->interactable();
  fr::set_isTwitterFollowed(true);  // a restored copy, say
  // Setting the flag alone does not redraw the tile; the tick follows once
  // CheckFreePacksAvailibility has passed the flags on to the tiles.
  EXPECT_FALSE(Shown(fr::kFollowTile, "Tick"));
  fr::CheckFreePacksAvailibility();
  EXPECT_TRUE(Shown(fr::kFollowTile, "Tick"));
  EXPECT_TRUE(Shown(fr::kFollowTile, "Cover"));
  EXPECT_EQ(Button(fr::kFollowTile)->interactable(), interactable) << "the follow tile leaves its button alone";
}

TEST_F(FreeRewardViewsTest, TheSocialTilesAreGreyedWithoutTheSocialFeature) {
  Build();
  EXPECT_FALSE(Button(fr::kFacebookSignInTile)->interactable());
  EXPECT_FALSE(Button(fr::kInviteTile)->interactable());
  EXPECT_TRUE(Button(fr::kLikeTile)->interactable());
  // Invoke reaches the handler although the button is greyed, so this checks that the handler
  // itself declines to open the popup without the service.
  Button(fr::kInviteTile)->onClick.Invoke();
  EXPECT_FALSE(fr::IsInvitePopUpShown());
}

TEST_F(FreeRewardViewsTest, WithTheSocialFeatureTheSignInAndInviteTilesAct) {
  auto social = std::make_shared<FakeSocial>();
  // Registered before Build so that the tiles find the service when they first work out their
  // state.
  engine().SetService<contracts::Social>(social);
  Build();
  ASSERT_TRUE(Button(fr::kFacebookSignInTile)->interactable());
  Button(fr::kFacebookSignInTile)->onClick.Invoke();
  EXPECT_EQ(social->logins, 1);

  // The invite tile: nine friends or fewer keep its cover hidden, with the invitation's heading.
  EXPECT_FALSE(Shown(fr::kInviteTile, "Cover"));
  EXPECT_EQ(CoverText(fr::kInviteTile)->text(), Localization::Get("PopupHeading1"));
  Button(fr::kInviteTile)->onClick.Invoke();
  EXPECT_TRUE(fr::IsInvitePopUpShown());
  // Closing goes through the service, and the popup object must follow it.
  fr::SetInvitePopUp(false);
  EXPECT_FALSE(InvitePopup()->activeSelf());

  // The tap above was merely counted by the fake, so the finished sign-in is imitated here and the
  // refresh then brings it to the tile.
  social->launched = true;
  fr::CheckFreePacksAvailibility();
  EXPECT_TRUE(Shown(fr::kFacebookSignInTile, "Tick"));
  EXPECT_TRUE(Shown(fr::kFacebookSignInTile, "Cover"));
  EXPECT_FALSE(Button(fr::kFacebookSignInTile)->interactable());
}

TEST_F(FreeRewardViewsTest, TheGameServicesTileFollowsTheSignIn) {
  // Pairs a scripted sign-in outcome with the tile state it should lead to: signedIn true means
  // tick and cover shown, button off and the flag stored.
  struct Case {
    platform::GameServicesScript script;
    bool signedIn;
  };
  for (const Case c :
       {Case{platform::GameServicesScript::SignedOut, false}, Case{platform::GameServicesScript::SignedIn, true}}) {
    SCOPED_TRACE(c.signedIn);
    // Cleared on each pass so that the flag read at the end comes from this pass's script.
    Global::set_isGoogleplayLoggedinOnceFreenCoin(false);
    platform::InstallGameServices(engine(), std::make_shared<platform::LocalGameServices>("", c.script));
    Build();
    fr::CheckGooglePlay();
    EXPECT_EQ(Shown(fr::kGameServicesTile, "Tick"), c.signedIn);
    EXPECT_EQ(Shown(fr::kGameServicesTile, "Cover"), c.signedIn);
    EXPECT_EQ(Button(fr::kGameServicesTile)->interactable(), !c.signedIn);
    EXPECT_EQ(Global::isGoogleplayLoggedinOnceFreenCoin(), c.signedIn);
    // The old tiles must be gone before the next Build, since Part finds them by global name. The
    // step gives the destruction a frame to take effect.
    engine::Destroy(panel);
    Step();
  }
}

// The section on screen, drawn and tapped as a player would: at 1280x720 and
// 600x800, in English, German and Arabic, every tile and its button lie on the
// screen, each button inside its tile and no two tiles overlap; a tap on the
// like button through the event system marks the like.
class FreeRewardScreensTest : public FreeRewardViewsTest, public ::testing::WithParamInterface<std::string> {
 protected:
  void SetUp() override {
    FreeRewardViewsTest::SetUp();
    engine::RenderPipeline::ResetForTests();
    engine::Screen::SetSize(1280, 720);
    engine::ui::UiModule::Install();
    engine::InputFeed::Install();
#if defined(TARVELLO_HAVE_SDL_FONTS)
    // The rasterizer is installed only if it found at least one font face; otherwise the painter
    // keeps what it had.
    auto fonts = std::make_shared<engine::SdlFontRasterizer>();
    if (!fonts->faces().empty()) engine::Painter::SetFontRasterizer(fonts);
#endif
    // Without an event system the pointer feed would have nothing to turn a press and release into
    // a button click.
    GameObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
    Global::set_oldLanguageSelected(GetParam());
  }
  // Undoes the drawing set-up before the base fixture clears the scene. The rasterizer is cleared
  // even if none was installed.
  void TearDown() override {
    engine::Painter::SetFontRasterizer(nullptr);
    engine::RenderPipeline::ResetForTests();
    FreeRewardViewsTest::TearDown();
  }
  // A missing object is recorded as a failure and yields an empty rectangle, so the test carries
  // on to report the other tiles.
  static engine::Rect Bounds(GameObject* go) {
    EXPECT_TRUE(go);
    if (!go) return {};
    return engine::ui::RectTransformUtility::ScreenBounds(go->GetComponent<engine::ui::RectTransform>(), nullptr);
  }
  // Shared edges count as inside: a tile from x 0 to 200 lies within a screen from 0 to 1280.
  static bool Inside(const engine::Rect& in, const engine::Rect& out) {
    return in.x >= out.x && in.y >= out.y && in.x + in.width <= out.x + out.width &&
           in.y + in.height <= out.y + out.height;
  }
  // The comparisons are strict, so tiles that merely touch do not overlap: with spans 0 to 100 and
  // 100 to 200, 100 < 100 fails.
  static bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
  }
};

TEST_P(FreeRewardScreensTest, EveryTileIsOnScreenAndTheLikeTapWorks) {
  testing_support::TempFolder temp("store-free-shots");
  // An unset or empty variable falls back to the temporary folder.
  const char* keep = std::getenv("TARVELLO_SCREENSHOT_DIR");
  const std::string folder = keep && *keep ? keep : temp.path();
  std::filesystem::create_directories(folder);
  Build();
  for (const auto& [w, h] : std::vector<std::pair<int, int>>{{1280, 720}, {600, 800}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    engine::Screen::SetSize(w, h);
    // Frames run after the resize so that the layout has taken up the new size before bounds are
    // read.
    Step(2);
    const engine::Rect screen{0, 0, static_cast<float>(w), static_cast<float>(h)};
    std::vector<engine::Rect> tiles;
    for (int i = 0; i < fr::kFreeTileCount; ++i) {
      SCOPED_TRACE(i);
      const engine::Rect tile = Bounds(GameObject::Find("FreeTile_" + std::to_string(i)));
      EXPECT_TRUE(Inside(tile, screen));
      EXPECT_TRUE(Inside(Bounds(Button(i)->gameObject()), tile));
      // Each tile is compared with those before it, so every pair is checked once: tile 2 against
      // tiles 0 and 1.
      for (const engine::Rect& other : tiles) EXPECT_FALSE(Overlap(tile, other));
      tiles.push_back(tile);
    }
    const std::string path =
        folder + "/storefree_" + GetParam() + "_" + std::to_string(w) + "x" + std::to_string(h) + ".png";
    ASSERT_TRUE(engine::Screenshot::Capture(path)) << path;
    engine::Image image;
    // Reading the file back proves that a picture of the right size was written; its content is
    // not compared.
    ASSERT_TRUE(engine::Image::LoadPng(path, image));
    EXPECT_EQ(image.width(), w);
    EXPECT_EQ(image.height(), h);
  }
  // Measured after the loop, so the tap happens at the last size, 600x800.
  const engine::Rect like = Bounds(Button(fr::kLikeTile)->gameObject());
  const engine::Vector2 centre{like.x + like.width / 2, like.y + like.height / 2};
  engine::InputFeed::PointerMove(centre);
  // Press and release fall in separate frames at the same point, so the event system sees both
  // halves of a click on one button.
  engine::InputFeed::PointerDown(centre);
  Step();
  engine::InputFeed::PointerUp(centre);
  Step();
  EXPECT_TRUE(fr::isFBPageLiked());
  EXPECT_TRUE(Shown(fr::kLikeTile, "Cover"));
  // The tick of a finished tile once covered the first figures of its coin
  // amount: it stays on the tile, clear of both amounts and their pictures.
  Step();
  ASSERT_TRUE(Shown(fr::kLikeTile, "Tick"));
  const engine::Rect tick = Bounds(Part(fr::kLikeTile, "Tick"));
  EXPECT_TRUE(Inside(tick, Bounds(GameObject::Find("FreeTile_" + std::to_string(fr::kLikeTile)))));
  for (const char* amount : {"RewardInfo/CoinReward", "RewardInfo/GemReward"}) {
    SCOPED_TRACE(amount);
    EXPECT_FALSE(Overlap(tick, Bounds(Part(fr::kLikeTile, amount))));
    // Each amount's picture is a child of its text with bounds of its own, so it needs a separate
    // check.
    EXPECT_FALSE(Overlap(tick, Bounds(Part(fr::kLikeTile, (std::string(amount) + "/Currency").c_str()))));
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, FreeRewardScreensTest, ::testing::Values("English", "German", "Arabic"));

}  // namespace
}  // namespace freerewardviews_test
