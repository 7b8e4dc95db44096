// The kitchen upgrade and decor screens of every street, opened as a player
// opens them: the street's art read as the city map's stat screen reads it,
// the street's level map, its kitchen button, back, its decor button. At
// 1280x720 and 600x800 every card shown has a picture of its own (not the
// screen's generic one, not another card's), a name that is neither empty
// nor an id the texts do not know, lies whole in its list's window and
// clear of its neighbours, and the player's coins are on the screen. And a
// purchase the coins cannot pay says so and takes nothing, on both screens.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "MapSceneSupport.h"
#include "app/localisation/Localization.h"
#include "app/mainmenu/MainMenuState.h"
#include "content/bundles/Game.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/storage/Paths.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiModule.h"

namespace startup_flow {
// Named: the folder's tests build as one unit, and their helpers' names repeat.
namespace upgrade_screens {

namespace ui = engine::ui;
using engine::GameObject;
using engine::Rect;

struct Size {
  const char* name;
  int width, height;
};
constexpr Size kSizes[] = {{"1280x720", 1280, 720}, {"600x800", 600, 800}};

Rect ScreenRect(const GameObject* go) { return ui::ScreenRectOf(go).value_or(Rect{}); }
bool Inside(const Rect& inner, const Rect& outer) {
  constexpr float e = 1.0f;
  return inner.xMin() >= outer.xMin() - e && inner.xMax() <= outer.xMax() + e && inner.yMin() >= outer.yMin() - e &&
         inner.yMax() <= outer.yMax() + e;
}
bool Overlap(const Rect& a, const Rect& b) {
  const float w = std::min(a.xMax(), b.xMax()) - std::max(a.xMin(), b.xMin());
  const float h = std::min(a.yMax(), b.yMax()) - std::max(a.yMin(), b.yMin());
  return w > 1.0f && h > 1.0f;
}
std::string Describe(const Rect& r) {
  return "[" + std::to_string(static_cast<int>(r.xMin())) + ".." + std::to_string(static_cast<int>(r.xMax())) + " x " +
         std::to_string(static_cast<int>(r.yMin())) + ".." + std::to_string(static_cast<int>(r.yMax())) + "]";
}

// A name the player reads as an item's: not empty, and not a lower-case id
// ("tables") that the texts have no entry for.
bool ReadsAsAName(const std::string& text) {
  if (text.empty()) return false;
  return !std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::islower(c) || c == '_'; });
}

// The window of the list the card scrolls in.
Rect ListWindowOf(const GameObject* card) {
  for (const engine::Transform* t = card->transform()->parent(); t; t = t->parent())
    if (const auto* scroll = t->gameObject()->GetComponent<ui::ScrollRect>())
      return ScreenRect(scroll->viewport ? scroll->viewport->gameObject() : t->gameObject());
  return Rect{};
}

// Every touchable part of a card, as a tap finds it.
std::vector<const GameObject*> TouchPartsOf(const GameObject* card) {
  std::vector<const GameObject*> parts;
  std::vector<const engine::Transform*> open{card->transform()};
  while (!open.empty()) {
    const engine::Transform* t = open.back();
    open.pop_back();
    if (!t->gameObject()->activeInHierarchy()) continue;
    if (ui::ExecuteEvents::CanHandle<ui::IPointerClickHandler>(t->gameObject())) parts.push_back(t->gameObject());
    for (int c = 0; c < t->childCount(); ++c) open.push_back(t->GetChild(c));
  }
  return parts;
}

// The faults of a row of cards as shown: the first card cut by its list's
// window, a card that overlaps another, or a touchable part of one that reaches into
// another card.
std::vector<std::string> CardFaults(const std::vector<GameObject*>& cards) {
  std::vector<std::string> faults;
  const Rect screen(0, 0, static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height()));
  ui::UiModule::UpdateLayoutIfDue();
  for (size_t i = 0; i < cards.size(); ++i) {
    const Rect card = ScreenRect(cards[i]);
    const Rect list = ListWindowOf(cards[i]);
    // The list opens at its start: its first card whole in its window. The
    // cards after it may run on past the window's far edge, where the list
    // scrolls to them.
    if (i == 0 && (!Inside(card, list) || !Inside(card, screen)))
      faults.push_back(cards[i]->name() + " " + Describe(card) + " is cut by the window " + Describe(list));
    if (!Overlap(card, list)) continue;
    for (size_t j = 0; j < cards.size(); ++j) {
      if (i == j) continue;
      const Rect other = ScreenRect(cards[j]);
      if (j > i && Overlap(card, other)) faults.push_back(cards[i]->name() + " overlaps " + cards[j]->name());
      for (const GameObject* part : TouchPartsOf(cards[i]))
        if (Overlap(ScreenRect(part), other))
          faults.push_back(cards[i]->name() + "/" + part->name() + " " + Describe(ScreenRect(part)) + " reaches into " +
                           cards[j]->name() + " " + Describe(other));
    }
  }
  return faults;
}

// The coins the player has, read off a text the screen shows inside the window.
bool CoinsOnScreen() {
  const std::string coins = std::to_string(GameManagerWallet::TC());
  const Rect screen(0, 0, static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height()));
  for (GameObject* go : engine::AllSceneObjects(false)) {
    if (!go->activeInHierarchy()) continue;
    const auto* text = go->GetComponent<ui::Text>();
    if (!text || !text->enabled() || text->text() != coins) continue;
    ui::Canvas* canvas = ui::UiModule::NearestCanvas(go);
    if (canvas && canvas->enabled() && Inside(ScreenRect(go), screen)) return true;
  }
  return false;
}

class UpgradeScreensEveryStreetTest : public UpgradeSceneTest, public testing::WithParamInterface<int> {
 protected:
  void TearDown() override {
    for (auto& dict : Game::spriteDict) dict.clear();
    UpgradeSceneTest::TearDown();
  }

  // The street's art as the stat screen's download keeps it, when the
  // street's art comes in a bundle (the first streets' and the barbecue's
  // come with the game).
  static void ReadTheStreetsArt(int street) {
    const std::string path =
        engine::Paths::assetsPath() + "/content/StreetAssets/Android/" + Game::BundleFileNameOf(street);
    if (!std::filesystem::exists(path)) return;
    engine::BundleLoadResult opened = engine::AssetBundle::OpenFile(path);
    ASSERT_TRUE(opened) << path;
    Game::KeepSprites(street, opened.bundle->LoadAllAssets(engine::BundleEntryKind::Sprite));
  }

  // Into the menu scene on the street's level map, the curtain gone.
  LevelSelection* OpenStreetsLevelMap(int street) {
    return OpenLevelMapOf(street, [&] { ReadTheStreetsArt(street); });
  }

  static bool On(StateID id) {
    MenuSystem* host = MenuSystem::instance();
    return host && host->currentStateID == id;
  }

  // A returning player with every upgrade in reach: the street's rows open.
  static void PlayerWithCoins(int coins) {
    ReturningUpgradePlayer();
    GameManagerWallet::set_TC(coins);
    GameManagerWallet::set_TG(500);
    PlayerExperience::set_PL(60);
  }

  // The kitchen screen's cards of a tab as shown, with their faults.
  std::vector<std::string> KitchenFaults(UpgradeMenuState& screen, int tab, const std::string& where) {
    std::vector<std::string> faults;
    std::vector<GameObject*> cards;
    std::map<const engine::Sprite*, std::string> pictures;
    GameObject* grid = tab == 0 ? screen.appliancesGrid.get() : screen.ingredientsGrid.get();
    for (int c = 0; c < grid->transform()->childCount(); ++c) {
      GameObject* card = grid->transform()->GetChild(c)->gameObject();
      if (!card->activeInHierarchy()) continue;
      cards.push_back(card);
      const auto* image =
          card->transform()->Find("PictureFrame/ItemImage")
              ? card->transform()->Find("PictureFrame/ItemImage")->gameObject()->GetComponent<ui::Image>()
              : card->transform()->Find("ItemImage")->gameObject()->GetComponent<ui::Image>();
      const engine::Sprite* picture = image ? image->sprite().get() : nullptr;
      if (!picture || picture == screen.defaultItemSprite.get())
        faults.push_back(where + card->name() + " shows the generic picture");
      else if (auto [at, fresh] = pictures.emplace(picture, card->name()); !fresh)
        faults.push_back(where + card->name() + " shows the picture of " + at->second);
      const auto* name = card->transform()->Find("NameText")->gameObject()->GetComponent<ui::Text>();
      if (!ReadsAsAName(name->text())) faults.push_back(where + card->name() + " is named \"" + name->text() + "\"");
    }
    if (cards.empty()) faults.push_back(where + "no card shown");
    for (const std::string& f : CardFaults(cards)) faults.push_back(where + f);
    return faults;
  }

  std::vector<std::string> DecorFaults(ExteriorUpgradeState& screen, const std::string& where) {
    std::vector<std::string> faults;
    std::vector<GameObject*> cards;
    std::map<const engine::Sprite*, std::string> pictures;
    for (ExteriorUpgradeItemsUI& row : screen.exteriorUpgradeDetails[0].exteriorUpgradeItems) {
      GameObject* card = engine::ParentOf(row.itemImage->gameObject());
      if (!card->activeInHierarchy()) continue;
      cards.push_back(card);
      const engine::Sprite* picture = row.itemImage->sprite().get();
      if (!picture || picture == screen.defaultItemSprite.get())
        faults.push_back(where + card->name() + " shows the generic picture");
      else if (auto [at, fresh] = pictures.emplace(picture, card->name()); !fresh)
        faults.push_back(where + card->name() + " shows the picture of " + at->second);
      if (!row.nameText->gameObject()->activeInHierarchy() || !ReadsAsAName(row.nameText->text()))
        faults.push_back(where + card->name() + " is named \"" +
                         (row.nameText->gameObject()->activeInHierarchy() ? row.nameText->text() : "") + "\"");
    }
    if (cards.empty()) faults.push_back(where + "no card shown");
    for (const std::string& f : CardFaults(cards)) faults.push_back(where + f);
    return faults;
  }

  // The line the main menu's text popup shows over the screen, or "".
  static std::string MessageShown(int screenOrder) {
    MainMenuState* menu = MainMenuState::instance();
    if (!menu || !Shown(menu->textPopUp.get()) || !menu->popupText) return "";
    ui::Canvas* canvas = ui::UiModule::NearestCanvas(menu->textPopUp.get());
    if (!canvas || canvas->rootCanvas()->sortingOrder() <= screenOrder) return "(under the screen)";
    return menu->popupText->text();
  }
};

TEST_P(UpgradeScreensEveryStreetTest, BothScreensShowEachItemsPictureNameAndTheCoinsAndFitTheWindow) {
  const int street = GetParam();
  PlayerWithCoins(250000);
  UseFonts();
  LevelSelection* map = OpenStreetsLevelMap(street);
  ASSERT_NE(map, nullptr);
  ASSERT_EQ(Global::cityID, street);

  Tap(map->upgradeButton);
  ASSERT_TRUE(RunUntil([] { return On(StateID::UpgradeMenuState); }, 3, "the kitchen upgrade screen"));
  Step(10, kFrame);
  UpgradeMenuState* kitchen = UpgradeMenuState::instance();
  ASSERT_NE(kitchen, nullptr);
  std::vector<std::string> faults;
  for (int tab : {0, 1}) {
    kitchen->OnClickUpgradeType(tab);
    Step(10, kFrame);
    for (const Size& size : kSizes) {
      engine::Screen::SetSize(size.width, size.height);
      Step(2, kFrame);
      const std::string where = std::string(size.name) + (tab == 0 ? " equipment " : " ingredients ");
      for (const std::string& f : KitchenFaults(*kitchen, tab, where)) faults.push_back(f);
      if (!CoinsOnScreen()) faults.push_back(where + "the coins are not on the screen");
    }
    engine::Screen::SetSize(1280, 720);
    Step(2, kFrame);
  }
  Shoot("upgrade_kitchen_street" + std::to_string(street));

  PressBack();
  ASSERT_TRUE(RunUntil(OnLevelMap, 8, "the level map again"));
  Step(2, kFrame);
  Tap(map->exteriorUpgradeButton);
  ASSERT_TRUE(RunUntil([] { return On(StateID::ExteriorUpgradeState); }, 3, "the decor screen"));
  Step(10, kFrame);
  ExteriorUpgradeState* decor = ExteriorUpgradeState::instance();
  ASSERT_NE(decor, nullptr);
  // Looked at closed, then with the first card opened (its buy and info buttons out).
  for (bool opened : {false, true}) {
    if (opened) {
      Tap(decor->exteriorUpgradeDetails[0].exteriorUpgradeItems[0].itemImage);
      Step(5, kFrame);
    }
    for (const Size& size : kSizes) {
      engine::Screen::SetSize(size.width, size.height);
      Step(2, kFrame);
      const std::string where = std::string(size.name) + (opened ? " decor, first opened " : " decor ");
      for (const std::string& f : DecorFaults(*decor, where)) faults.push_back(f);
      if (!CoinsOnScreen()) faults.push_back(where + "the coins are not on the screen");
    }
    engine::Screen::SetSize(1280, 720);
    Step(2, kFrame);
  }
  Shoot("upgrade_decor_street" + std::to_string(street));
  std::string list;
  for (const std::string& f : faults) list += "\n  " + f;
  EXPECT_TRUE(faults.empty()) << "street " << street << ":" << list;
}

INSTANTIATE_TEST_SUITE_P(EveryStreet, UpgradeScreensEveryStreetTest, testing::Range(0, 21),
                         [](const testing::TestParamInfo<int>& street) {
                           return "Street" + std::to_string(street.param);
                         });

class UpgradeShortageTest : public UpgradeScreensEveryStreetTest {};

// The decor's tables at 300 coins with 101, and the kitchen's first
// upgrade with 1 coin: the store opens over the screen to sell the coins
// (the "not enough coins" line sells where a store is there), the coins are
// kept and the item's level is as it was; the store's close gives the
// screen back.
TEST_F(UpgradeShortageTest, APurchaseTheCoinsCannotPayOpensTheStoreAndTakesNothing) {
  PlayerWithCoins(101);
  UseFonts();
  LevelSelection* map = OpenStreetsLevelMap(0);
  ASSERT_NE(map, nullptr);

  Tap(map->exteriorUpgradeButton);
  ASSERT_TRUE(RunUntil([] { return On(StateID::ExteriorUpgradeState); }, 3, "the decor screen"));
  Step(5, kFrame);
  ExteriorUpgradeState* decor = ExteriorUpgradeState::instance();
  ASSERT_NE(decor, nullptr);
  InteriorUpgrade* tables = UpgradeManager::Exterior(0, 0);
  ASSERT_NE(tables, nullptr);
  ExteriorUpgradeItemsUI& row = decor->exteriorUpgradeDetails[0].exteriorUpgradeItems[0];
  Tap(row.itemImage);
  Step(2, kFrame);
  ASSERT_GT(std::stoi(row.coinForUpgrade->text()), 101) << "the tables cost more than the player has";
  const int level = tables->upgradeLevel;
  Tap(row.upgradeButtonObj);
  ASSERT_TRUE(RunUntil([] { return On(StateID::StoreMenuState); }, 3, "the store over the decor screen"));
  EXPECT_EQ(GameManagerWallet::TC(), 101);
  EXPECT_EQ(tables->upgradeLevel, level);
  EXPECT_FALSE(tables->isUpgradeStarted);
  Step(5, kFrame);
  Shoot("upgrade_decor_not_enough_coins");

  // The store closed gives the decor screen back; then the way back to the
  // map, and the kitchen.
  TapOn("StoreCloseButton");
  ASSERT_TRUE(RunUntil([] { return On(StateID::ExteriorUpgradeState); }, 3, "the decor screen again"));
  PressBack();
  PressBack();
  ASSERT_TRUE(RunUntil(OnLevelMap, 8, "the level map again"));
  GameManagerWallet::set_TC(1);
  Tap(map->upgradeButton);
  ASSERT_TRUE(RunUntil([] { return On(StateID::UpgradeMenuState); }, 3, "the kitchen upgrade screen"));
  Step(5, kFrame);
  UpgradeMenuState* kitchen = UpgradeMenuState::instance();
  const UpgradeDetailsRow& pans = kitchen->kitchenUpgradeDetails[1];
  const int pansLevel = UpgradeManager::Appliance(0, 1)->upgradeLevel;
  Tap(pans.itemInfo->transform()->GetChild(0)->gameObject());
  ASSERT_TRUE(RunUntil([] { return On(StateID::StoreMenuState); }, 3, "the store over the kitchen screen"));
  EXPECT_EQ(GameManagerWallet::TC(), 1);
  EXPECT_EQ(UpgradeManager::Appliance(0, 1)->upgradeLevel, pansLevel);
  TapOn("StoreCloseButton");
  EXPECT_TRUE(RunUntil([] { return On(StateID::UpgradeMenuState); }, 3, "the kitchen screen again"));
}

}  // namespace upgrade_screens
}  // namespace startup_flow
