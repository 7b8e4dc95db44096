// The store panel as a scene puts it on its screen host: made when the store
// first opens, the short view on every opening, the full view on the more
// button, the close button back to the screen the store came from, the
// catalogue's packs in their sections with the same slots on each opening,
// and the rows laid out from the right in Arabic.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/menusystem/MenuSystem.h"
#include "contracts/Rewards.h"
#include "core/registry/DependencyResolver.h"
#include "core/signals/SignalManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiModule.h"
#include "scenes/store/PackSlotViews.h"
#include "scenes/store/StoreScreenView.h"
#include "services/store/catalogue/IAPDataServices.h"
#include "services/store/catalogue/IAPDependency.h"
#include "services/store/screen/StoreMenuState.h"
#include "services/store/slots/PackSlots.h"
#include "state/global/Global.h"
#include "support/EngineTest.h"

namespace {

using store::catalogue::BundleData;
using store::catalogue::ComboBundleData;

// A state with no behaviour of its own. It gives the host a screen to stand on before the store
// opens and to return to when the store closes.
class PlainScreen : public MenuState {
  TRV_COMPONENT(PlainScreen, "Test.StoreViewPlainScreen")
};

// Answers every reward id with one entry worth 10, so the made-up ids that Pack writes resolve
// without a reward table.
class Rewards : public contracts::Rewards {
 public:
  std::vector<contracts::RewardsData> GetRewardData(const std::string& rewardId) override {
    contracts::RewardsData r;
    r.rewardID = rewardId;
    r.rewardValue = 10;
    return {r};
  }
};

// The reward id is derived from the sku, so "coin1" asks for "R_coin1". Price and icon keep their
// defaults, as these tests count and measure slots and do not read what is printed on them.
BundleData Pack(const std::string& sku, const std::string& type) {
  BundleData p;
  p.skuId = sku;
  p.packType = type;
  p.rewardId = "R_" + sku;
  p.accessibleTo = "Both";
  return p;
}

// The object of that name under root, shown or not.
engine::GameObject* Under(engine::GameObject* root, const std::string& name) {
  engine::GameObject* found = nullptr;
  // The callback returns false once it has a match. Both views hold a section called
  // "StoreCoinPacks", so a caller that means a particular one must pass that view as the root, not
  // the whole panel.
  root->WalkDepthFirst(true, [&](const engine::GameObject& go) {
    if (go.name() != name) return true;
    found = const_cast<engine::GameObject*>(&go);
    return false;
  });
  return found;
}

// Counts only direct children that are switched on and carry slot data, so a hidden template or a
// decoration in the row does not add to the number. activeSelf ignores the parents, so the count
// is the same while the view around the row is hidden.
int ShownSlots(engine::GameObject* row) {
  int n = 0;
  for (int i = 0; i < row->transform()->childCount(); ++i) {
    engine::GameObject* child = row->transform()->GetChild(i)->gameObject();
    if (child->activeSelf() && child->GetComponent<store::slots::IAPSlotData>()) ++n;
  }
  return n;
}

// Invokes the button's handler directly, with no pointer event. A failed ASSERT here returns from
// this helper only: the calling test records the failure and runs on.
void Click(engine::GameObject* root, const std::string& name) {
  engine::GameObject* go = Under(root, name);
  ASSERT_NE(go, nullptr) << name;
  auto* button = go->GetComponent<engine::ui::Button>();
  ASSERT_NE(button, nullptr) << name;
  button->onClick.Invoke();
}

class StoreScreenViewTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Preferences are kept in memory, so a test neither reads nor leaves stored values.
    engine().SetService<engine::PreferenceStore>(std::make_shared<engine::MemoryPreferenceStore>());
    Global::ResetForTests();
    MenuSystem::ResetForTests();
    ::DependencyResolver::ResetForTests();
    engine().SetService<contracts::Rewards>(std::make_shared<Rewards>());
    store::catalogue::IAPDependency::Initialize();
    store::catalogue::IapBundleData catalogue;
    // The two lists differ in their coin packs so that a count tells which list filled a view: one
    // coin slot means miniStoreData, three mean iapStoreData. Changing these lists changes the
    // numbers expected in the tests below.
    catalogue.miniStoreData = {Pack("coin1", "CoinsPack"), Pack("gem1", "GemsPack")};
    catalogue.iapStoreData = {Pack("coin1", "CoinsPack"), Pack("coin2", "CoinsPack"), Pack("coin3", "CoinsPack"),
                              Pack("gem1", "GemsPack")};
    // The conversion runs before the handler is given the catalogue, so what the store reads is
    // already in its converted form.
    catalogue.ConvertBundleData();
    store::catalogue::IAPDependency::IAPDataHandler()->set_bundleData(catalogue);
  }
  void TearDown() override {
    // The time scale is global, so it is put back to 1 here; otherwise a value left by one test
    // would carry over into the next.
    engine::Time::set_timeScale(1);
    MenuSystem::ResetForTests();
    ::DependencyResolver::ResetForTests();
    Global::ResetForTests();
    EngineTest::TearDown();
  }
  // Builds a host with two states and puts it on the city screen. It overwrites hostObject and
  // host, so a test that calls it in a loop destroys the earlier host first.
  void MakeHost() {
    engine::ConstructionScope scope;
    hostObject = engine::GameObject::Create("Host");
    host = hostObject->AddComponent<MenuSystem>();
    // The host is switched off, and the tests move it between screens by calling changeState
    // themselves.
    host->set_enabled(false);
    auto* map = hostObject->AddComponent<PlainScreen>();
    map->stateID = StateID::CitySelectionState;
    host->states.emplace_back(map);
    // This adds the store's state only. The panel comes with the first change to StoreMenuState,
    // and until then Panel() is null.
    host->states.emplace_back(storescene::AddStoreScreen(hostObject, nullptr, storescene::StoreSceneKind::Menu));
    host->changeState(StateID::CitySelectionState, false);
  }
  // Null both when the host has no store state and when that state has not made its panel yet. It
  // reads through hostObject, so the host must still exist.
  engine::GameObject* Panel() {
    auto* state = hostObject->GetComponent<store::screen::StoreMenuState>();
    return state ? state->iapScreen.get() : nullptr;
  }

  engine::GameObject* hostObject = nullptr;
  MenuSystem* host = nullptr;
};

TEST_F(StoreScreenViewTest, ThePanelIsMadeOnTheFirstOpeningAndAlwaysOpensOnTheShortView) {
  MakeHost();
  EXPECT_EQ(Panel(), nullptr) << "the panel is made with the scene";
  host->changeState(StateID::StoreMenuState, true);
  engine::GameObject* panel = Panel();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->name(), "StoreScreen");
  EXPECT_TRUE(panel->activeInHierarchy());
  engine::GameObject* shortView = Under(panel, "StoreShortView");
  engine::GameObject* fullView = Under(panel, "StoreFullView");
  ASSERT_TRUE(shortView && fullView);
  EXPECT_TRUE(shortView->activeSelf());
  EXPECT_FALSE(fullView->activeSelf());
  // One slot each, from the single coin pack and the single gem pack in miniStoreData.
  EXPECT_EQ(ShownSlots(Under(shortView, "StoreCoinPacks")), 1);
  EXPECT_EQ(ShownSlots(Under(shortView, "StoreGemPacks")), 1);
  for (const char* section : {"StoreSpecialPacks", "StoreFreeSection"})
    EXPECT_EQ(Under(shortView, section), nullptr) << section << " in the short view";

  Click(panel, "StoreMoreButton");
  EXPECT_FALSE(shortView->activeSelf());
  EXPECT_TRUE(fullView->activeSelf());
  engine::GameObject* coins = Under(fullView, "StoreCoinPacks");
  // Three slots, from the coin packs coin1, coin2 and coin3 in iapStoreData.
  EXPECT_EQ(ShownSlots(coins), 3);
  // The catalogue has only coin and gem packs, so this checks that the sections exist, not that
  // they are filled.
  for (const char* section :
       {"StoreComboPacks", "StoreGemPacks", "StoreBoosterPacks", "StoreSpecialPacks", "StoreFreeSection"})
    EXPECT_NE(Under(fullView, section), nullptr) << section;
  // childCount includes hidden children. If a later opening hid the three slots and made three new
  // ones, ShownSlots would still give 3, but this number would have grown.
  const int made = coins->transform()->childCount();

  Click(panel, "StoreCloseButton");
  EXPECT_EQ(host->currentStateID, StateID::CitySelectionState);
  // The panel is hidden, not destroyed, so the pointers taken above are used again after the
  // second opening.
  EXPECT_FALSE(panel->activeSelf());

  // The next opening shows the short view first, and the full view reuses
  // the slots it made.
  host->changeState(StateID::StoreMenuState, true);
  EXPECT_EQ(Panel(), panel) << "a second panel was made";
  EXPECT_TRUE(shortView->activeSelf());
  EXPECT_FALSE(fullView->activeSelf());
  Click(panel, "StoreMoreButton");
  EXPECT_EQ(ShownSlots(coins), 3);
  EXPECT_EQ(coins->transform()->childCount(), made);
}

// The store once opened with the lower section's prices cut off at the
// viewport's edge until the player scrolled: the short view's first two
// sections, their slots' buy buttons with them, show whole on the opening,
// on a landscape and a portrait screen, in each direction of writing.
TEST_F(StoreScreenViewTest, TheShortViewOpensOnItsFirstTwoSectionsWhole) {
  auto bounds = [](engine::GameObject* go) {
    return engine::ui::RectTransformUtility::ScreenBounds(go->GetComponent<engine::ui::RectTransform>(), nullptr);
  };
  auto inside = [](const engine::Rect& in, const engine::Rect& out) {
    // Half a pixel of slack on each edge keeps rounding in the layout from failing the test.
    constexpr float kSlack = 0.5f;
    return in.x >= out.x - kSlack && in.y >= out.y - kSlack && in.x + in.width <= out.x + out.width + kSlack &&
           in.y + in.height <= out.y + out.height + kSlack;
  };
  for (const char* language : {"English", "German", "Arabic"})
    for (const auto& [w, h] : std::vector<std::pair<int, int>>{{1280, 720}, {600, 800}}) {
      SCOPED_TRACE(std::string(language) + " " + std::to_string(w) + "x" + std::to_string(h));
      // Window size and language are set before the host is made, so each of the six rounds builds
      // its panel under its own pair.
      engine::Screen::SetSize(w, h);
      Global::set_oldLanguageSelected(language);
      MakeHost();
      host->changeState(StateID::StoreMenuState, true);
      // No frame is stepped here, so the layout has to be run by hand before any bounds are read.
      engine::ui::UiModule::UpdateLayout();
      engine::GameObject* shortView = Under(Panel(), "StoreShortView");
      ASSERT_NE(shortView, nullptr);
      const engine::Rect port = bounds(Under(shortView, "Viewport"));
      int whole = 0;
      for (const char* section : {"StoreCoinPacks", "StoreGemPacks"}) {
        SCOPED_TRACE(section);
        engine::GameObject* row = Under(shortView, section);
        ASSERT_NE(row, nullptr);
        // The row's parent is measured, so whatever the section draws around its slots must fit in
        // the viewport too.
        EXPECT_TRUE(inside(bounds(row->transform()->parent()->gameObject()), port));
        for (int i = 0; i < row->transform()->childCount(); ++i) {
          engine::GameObject* slot = row->transform()->GetChild(i)->gameObject();
          auto* data = slot->GetComponent<store::slots::IAPSlotData>();
          if (!slot->activeSelf() || !data) continue;
          EXPECT_TRUE(inside(bounds(data->buyBtn->gameObject()), port)) << "a price is cut off";
          ++whole;
        }
      }
      // One coin slot and one gem slot. The count covers the slots that were examined, so the loop
      // cannot pass by finding none.
      EXPECT_EQ(whole, 2);
      host->changeState(StateID::CitySelectionState, false);
      // The panel goes before the host, because Panel() finds it through hostObject.
      engine::DestroyImmediate(Panel());
      engine::DestroyImmediate(hostObject);
    }
}

// On a portrait window and a phone's short landscape the store was the
// desktop's panel shrunk to under half its size, its prices and amounts
// under 12 pixels. The open store follows the window: on the small windows
// its slots stand no smaller than three quarters of their size (their
// struck price, the smallest text, at 12 pixels) inside the list, and back
// on the desktop's window the panel is the desktop's again.
TEST_F(StoreScreenViewTest, TheOpenStoreKeepsItsSlotsReadableAsTheWindowChanges) {
  auto bounds = [](engine::GameObject* go) {
    return engine::ui::RectTransformUtility::ScreenBounds(go->GetComponent<engine::ui::RectTransform>(), nullptr);
  };
  engine::Screen::SetSize(1280, 720);
  MakeHost();
  host->changeState(StateID::StoreMenuState, true);
  Click(Panel(), "StoreMoreButton");
  engine::ui::UiModule::UpdateLayout();
  const float desktopPanel = bounds(Under(Panel(), "StorePanel")).width;
  struct Window {
    int width, height;
  };
  // The same open panel goes through all four windows. The desktop size comes last, so it is
  // reached from a small window and tests the way back.
  for (const Window w : {Window{600, 800}, Window{700, 320}, Window{800, 600}, Window{1280, 720}}) {
    SCOPED_TRACE(std::to_string(w.width) + "x" + std::to_string(w.height));
    engine::Screen::SetSize(w.width, w.height);
    // Nothing is reopened or rebuilt after the resize: these layout passes alone must bring the
    // new window size to the open panel.
    for (int i = 0; i < 3; ++i) engine::ui::UiModule::UpdateLayout();
    engine::GameObject* fullView = Under(Panel(), "StoreFullView");
    ASSERT_NE(fullView, nullptr);
    const engine::Rect panel = bounds(Under(Panel(), "StorePanel"));
    EXPECT_GE(panel.x, -0.5f);
    EXPECT_LE(panel.x + panel.width, static_cast<float>(w.width) + 0.5f) << "the panel is cut at the side";
    const engine::Rect port = bounds(Under(fullView, "Viewport"));
    engine::GameObject* coins = Under(fullView, "StoreCoinPacks");
    ASSERT_NE(coins, nullptr);
    int slots = 0;
    for (int i = 0; i < coins->transform()->childCount(); ++i) {
      engine::GameObject* slot = coins->transform()->GetChild(i)->gameObject();
      if (!slot->activeSelf() || !slot->GetComponent<store::slots::IAPSlotData>()) continue;
      ++slots;
      const engine::Rect at = bounds(slot);
      // Only the sides are compared, so a slot may lie beyond the list's top or bottom edge.
      EXPECT_GE(at.x, port.x - 0.5f) << "a slot is cut at the list's side";
      EXPECT_LE(at.x + at.width, port.x + port.width + 0.5f) << "a slot is cut at the list's side";
      if (w.width != 1280) {
        // A slot designed 200 units wide, for example, would have to measure at least 0.75 * 200 -
        // 0.5 = 149.5 pixels. The desktop window is exempt and is held to its own earlier panel
        // width instead.
        EXPECT_GE(at.width, 0.75f * storescene::kPackSlotSize.x - 0.5f) << "a slot is drawn under its readable size";
      }
    }
    EXPECT_EQ(slots, 3);
    if (w.width == 1280) {
      // Compared without the half pixel of slack used above: the width must return to the value
      // measured before the first resize, within float rounding.
      EXPECT_FLOAT_EQ(panel.width, desktopPanel) << "the desktop's panel did not come back";
    }
  }
}

TEST_F(StoreScreenViewTest, TheWebShopsCloseSignalClosesTheOpenStoreOnly) {
  MakeHost();
  using Vessik::Core::SignalSystem::SignalManager;
  // Heard while the store is closed, it changes nothing.
  SignalManager::Me().Fire(store::catalogue::OnCloseIAPStoreSignal{});
  // The store has not been opened yet, so this also covers a signal that arrives before any panel
  // exists.
  EXPECT_EQ(host->currentStateID, StateID::CitySelectionState);
  host->changeState(StateID::StoreMenuState, true);
  SignalManager::Me().Fire(store::catalogue::OnCloseIAPStoreSignal{});
  // The signal has the same result as the close button: back to the screen the store was opened
  // from, with the panel hidden.
  EXPECT_EQ(host->currentStateID, StateID::CitySelectionState);
  EXPECT_FALSE(Panel()->activeSelf());
}

TEST_F(StoreScreenViewTest, TheRowsRunFromTheRightInArabic) {
  for (const char* language : {"English", "Arabic"}) {
    SCOPED_TRACE(language);
    Global::set_oldLanguageSelected(language);
    MakeHost();
    host->changeState(StateID::StoreMenuState, true);
    engine::GameObject* row = Under(Panel(), "StoreCoinPacks");
    ASSERT_NE(row, nullptr);
    auto* layout = row->GetComponent<engine::ui::HorizontalLayoutGroup>();
    ASSERT_NE(layout, nullptr);
    const bool arabic = std::string(language) == "Arabic";
    // Arabic needs both settings. Reversing puts the first pack rightmost, but a row narrower than
    // its list would still sit at the left without the right alignment. With the short view's
    // single coin pack, the alignment alone decides where it stands.
    EXPECT_EQ(layout->reverseArrangement(), arabic);
    EXPECT_EQ(layout->childAlignment(),
              arabic ? engine::ui::TextAnchor::MiddleRight : engine::ui::TextAnchor::MiddleLeft);
    host->changeState(StateID::CitySelectionState, false);
    engine::DestroyImmediate(Panel());
    engine::DestroyImmediate(hostObject);
  }
}

}  // namespace
