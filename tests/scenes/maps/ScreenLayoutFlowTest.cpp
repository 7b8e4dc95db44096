// Every screen of a new player's way into the first street, as the running
// game builds it, one table from the main menu through the city map and its
// second map (the islands, their art from a stand-in content server), the
// level-up owed on the way into the street's map, the street's map with its
// settings, language list, kitchen and decor upgrade
// screens and missions, to the level, its pause and its result lost and won,
// looked at in the window sizes players have: a tall phone
// (600x800), 4:3 (800x600), 720p and 1080p desktops and a low, wide window
// (700x320). Each screen is opened at 1280x720 and the window then resized
// through the sizes, as a desktop player does. At every size each button
// and text the screen shows lies inside the window, and no button's touch
// area overlaps another button or a text of the screen; in the level the
// camera keeps every station of the kitchen in view. A screenshot of each
// screen at each size is kept in the test's folder (or
// $TARVELLO_SCREENSHOT_DIR).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "MapSceneSupport.h"
#include "app/mainmenu/MainMenuState.h"
#include "app/settings/SettingScript.h"
#include "content/islands/NewMapConstants.h"
#include "content/islands/NewMapDependency.h"
#include "content/islands/NewMapUnit.h"
#include "content/paths/AwsUrl.h"
#include "engine/core/Engine.h"
#include "engine/net/FakeHttpTransport.h"
#include "engine/net/HttpService.h"
#include "engine/render/Camera.h"
#include "engine/render/Screenshot.h"
#include "engine/storage/Paths.h"
#include "engine/system/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiModule.h"
#include "gameplay/level/data/LevelData.h"
#include "gameplay/level/ingame/InGameState.h"
#include "gameplay/level/session/GameManager.h"
#include "gameplay/level/session/LevelEarnings.h"
#include "progression/citymap/CitySelectionState.h"
#include "progression/levelmap/LevelSelection.h"
#include "scenes/pastastreet/PastaStreet.h"
#include "scenes/pastastreet/PastaStreetLayout.h"
#include "scenes/startup/StartupFlowSupport.h"
#include "state/experience/PlayerExperience.h"
#include "state/wallet/GameManagerWallet.h"
#include "support/NewMapAfresh.h"

namespace startup_flow {
namespace {

namespace ui = engine::ui;
using engine::GameObject;
using engine::Rect;

struct WindowSize {
  const char* name;
  int width;
  int height;
};
constexpr WindowSize kSizes[] = {
    {"600x800", 600, 800},     {"800x600", 800, 600}, {"1280x720", 1280, 720},
    {"1920x1080", 1920, 1080}, {"700x320", 700, 320},
};

// Canvases that are no screen's own: the curtain between screens, the lesson
// overlay (checked by the lesson walk) and the blocker the map crossing puts
// over everything while its truck drives.
constexpr std::string_view kNotAScreen[] = {"Canvas_Cloud", "Canvas_SplashCloud", "Canvas_OnBoarding",
                                            "Canvas_MapCrossing", "DebugToolCanvas"};

// Something the screen shows: a place a tap reaches, or a text.
struct Seen {
  GameObject* object = nullptr;
  std::string path;
  Rect rect;  // pixels, origin bottom left
  bool touch = false;
};

std::string PathOf(const GameObject* go) {
  std::string path = go->name();
  for (const engine::Transform* t = go->transform()->parent(); t; t = t->parent())
    path = t->gameObject()->name() + "/" + path;
  return path;
}

bool IsAncestor(const GameObject* above, const GameObject* go) {
  for (const engine::Transform* t = go->transform()->parent(); t; t = t->parent())
    if (t->gameObject() == above) return true;
  return false;
}

Rect ScreenRect(const GameObject* go) { return ui::ScreenRectOf(go).value_or(Rect{}); }

// The intersection is more than a pixel each way (edges that touch are no overlap).
bool Overlap(const Rect& a, const Rect& b) {
  const float w = std::min(a.xMax(), b.xMax()) - std::max(a.xMin(), b.xMin());
  const float h = std::min(a.yMax(), b.yMax()) - std::max(a.yMin(), b.yMin());
  return w > 1.0f && h > 1.0f;
}

bool Inside(const Rect& inner, const Rect& outer) {
  constexpr float e = 1.0f;
  return inner.xMin() >= outer.xMin() - e && inner.xMax() <= outer.xMax() + e && inner.yMin() >= outer.yMin() - e &&
         inner.yMax() <= outer.yMax() + e;
}

// The window a scrolled list shows the object through, when the object is
// part of a list's content: the list scrolls to what lies outside it. A mask
// alone is no such window (what it cuts is cut).
std::optional<Rect> ListWindowOf(const GameObject* go) {
  for (const engine::Transform* t = go->transform()->parent(); t; t = t->parent()) {
    const auto* scroll = t->gameObject()->GetComponent<ui::ScrollRect>();
    if (!scroll || !scroll->content) continue;
    const GameObject* content = scroll->content->gameObject();
    if (content != go && !IsAncestor(content, go)) continue;
    return ScreenRect(scroll->viewport ? scroll->viewport->gameObject() : t->gameObject());
  }
  return std::nullopt;
}

// A picture that takes every tap on the whole screen: what lies below it in
// drawing order is not part of the screen the player sees.
bool CoversTheScreen(const GameObject* go, const Rect& screen) {
  const auto* image = go->GetComponent<ui::Image>();
  if (!image || !image->enabled() || !image->raycastTarget()) return false;
  return Inside(screen, ScreenRect(go));
}

// What the window shows now, in drawing order: every button (a click
// handler, interactable) and every text with something to read, of the
// topmost screen. Objects of a list that lie outside its window are left
// out: the list scrolls to them.
std::vector<Seen> ShownNow() {
  ui::UiModule::UpdateLayoutIfDue();
  const Rect screen(0, 0, static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height()));
  struct Drawn {
    int order;
    size_t index;
    GameObject* object;
  };
  std::vector<Drawn> drawn;
  const std::vector<GameObject*> all = engine::AllSceneObjects(false);
  for (size_t i = 0; i < all.size(); ++i) {
    GameObject* go = all[i];
    if (!go->activeInHierarchy() || !ui::RectTransform::Of(go)) continue;
    ui::Canvas* canvas = ui::UiModule::NearestCanvas(go);
    if (!canvas || !canvas->enabled()) continue;
    ui::Canvas* root = canvas->rootCanvas();
    const std::string& rootName = root->gameObject()->name();
    if (std::find(std::begin(kNotAScreen), std::end(kNotAScreen), rootName) != std::end(kNotAScreen)) continue;
    drawn.push_back({root->sortingOrder(), i, go});
  }
  std::stable_sort(drawn.begin(), drawn.end(), [](const Drawn& a, const Drawn& b) { return a.order < b.order; });
  size_t from = 0;
  for (size_t i = 0; i < drawn.size(); ++i)
    if (CoversTheScreen(drawn[i].object, screen)) from = i;

  std::vector<Seen> out;
  for (size_t i = from; i < drawn.size(); ++i) {
    GameObject* go = drawn[i].object;
    bool touch = ui::ExecuteEvents::CanHandle<ui::IPointerClickHandler>(go);
    if (auto* selectable = go->GetComponent<ui::Selectable>(); selectable && !selectable->IsInteractable())
      touch = false;
    const auto* text = go->GetComponent<ui::Text>();
    const bool reads = text && text->enabled() && !text->text().empty() && text->color().a > 0.0f;
    if (!touch && !reads) continue;
    const Rect rect = ScreenRect(go);
    if (!(rect.width > 0.0f) || !(rect.height > 0.0f)) continue;
    // A tap anywhere on the screen (a background that closes what is open)
    // is no button another could cover.
    if (touch && Inside(screen, rect)) touch = false;
    if (!touch && !reads) continue;
    if (const std::optional<Rect> list = ListWindowOf(go); list && !Inside(rect, *list)) continue;
    out.push_back({go, PathOf(go), rect, touch});
  }
  return out;
}

std::string Describe(const Rect& r) {
  std::ostringstream s;
  s << "[" << r.xMin() << ".." << r.xMax() << " x " << r.yMin() << ".." << r.yMax() << "]";
  return s.str();
}

// A small mark on the corner of a button beside it ("!" when something can
// be bought): the mark's text, whose holder stands next to the button under
// one parent, belongs to that button and may lie over its edge.
bool MarkOfButton(const Seen& text, const Seen& button) {
  const engine::Transform* holder = text.object->transform()->parent();
  const engine::Transform* parent = holder ? holder->parent() : nullptr;
  return !text.touch && parent && parent == button.object->transform()->parent() &&
         text.rect.width * text.rect.height * 2.0f < button.rect.width * button.rect.height;
}

// The faults of the screen as shown: what lies outside the window, and the
// buttons whose touch area another button or a text overlaps.
std::vector<std::string> LayoutFaults() {
  const Rect screen(0, 0, static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height()));
  const std::vector<Seen> shown = ShownNow();
  std::vector<std::string> faults;
  for (const Seen& s : shown)
    if (!Inside(s.rect, screen)) faults.push_back(s.path + " " + Describe(s.rect) + " is outside the window");
  for (size_t i = 0; i < shown.size(); ++i) {
    if (!shown[i].touch) continue;
    for (size_t j = 0; j < shown.size(); ++j) {
      if (i == j || (shown[j].touch && j < i)) continue;
      const Seen& a = shown[i];
      const Seen& b = shown[j];
      if (IsAncestor(a.object, b.object) || IsAncestor(b.object, a.object) || MarkOfButton(b, a)) continue;
      if (Overlap(a.rect, b.rect))
        faults.push_back(b.path + " " + Describe(b.rect) + " overlaps the touch area of " + a.path + " " +
                         Describe(a.rect));
    }
  }
  return faults;
}

namespace NM = Corvane::Tarvello::NewMapExpansion;

class ScreenLayoutFlowTest : public UpgradeSceneTest {
 protected:
  void SetUp() override {
    UpgradeSceneTest::SetUp();
    pastastreet::RegisterPastaStreetScene();
    testing_support::StartTheNewMapAfresh();
    engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  }
  void TearDown() override {
    NM::Ui::NewMapUnit::ResetForTests();
    UpgradeSceneTest::TearDown();
  }

  // The content server's answer with the islands' bundle, as built into assets.
  void ServeTheIslandsBundle() {
    std::ifstream in(engine::Paths::assetsPath() + "/content/CityMapAssets/Android/V_1.0/newmapasset",
                     std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    ASSERT_FALSE(bytes.empty()) << "the islands' built bundle is missing from assets/content";
    engine::HttpService::Install(engine()).UseFakeTransport().AddReply(
        Corvane::Tarvello::AWS::NewMapExpansionAssetBundleURL().GetURL(NM::NewMapConstants::AssetBundleVersion),
        {.status = 200, .body = bytes, .bodyChunks = 4});
  }
  // The level-up screen shown (the ordinary one, or the one for a level that
  // opens a street), or none.
  static GameObject* ShownLevelUp() {
    MainMenuState* menu = MainMenuState::instance();
    if (!menu) return nullptr;
    if (Shown(menu->playerLevelUpScreen.get())) return menu->playerLevelUpScreen.get();
    if (Shown(menu->newCityUnlockLevelUpScreen.get())) return menu->newCityUnlockLevelUpScreen.get();
    return nullptr;
  }
  // The map of that number is the one the city map shows.
  static bool OnMap(size_t map) {
    CitySelectionState* city = CitySelectionState::instance();
    if (!city || city->CityMapScreenCanvas.size() < 2) return false;
    engine::GameObject* shown = city->CityMapScreenCanvas[map].get();
    engine::GameObject* other = city->CityMapScreenCanvas[1 - map].get();
    return shown && shown->activeInHierarchy() && other && !other->activeInHierarchy() && !MenuSystem::isBackDisabled &&
           !Shown(engine::GameObject::Find("Canvas_MapCrossing"));
  }
  // The player drags the city map along (toward the road's end, or back to
  // its start) until the named object lies inside the window.
  void ScrollUntilInView(const char* name, bool towardTheEnd) {
    const Rect screen(0, 0, static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height()));
    // Within the list's own window, where that is narrower than the screen
    // (the city map's streets leave the HUD's events column its room).
    Rect window = screen;
    if (GameObject* go = GameObject::Find(name))
      if (const std::optional<Rect> list = ListWindowOf(go)) {
        const float x0 = std::max(screen.xMin(), list->xMin()), x1 = std::min(screen.xMax(), list->xMax());
        const float y0 = std::max(screen.yMin(), list->yMin()), y1 = std::min(screen.yMax(), list->yMax());
        if (x1 > x0 && y1 > y0) window = Rect(x0, y0, x1 - x0, y1 - y0);
      }
    for (int drag = 0; drag < 8; ++drag) {
      GameObject* go = GameObject::Find(name);
      // In view, and the list has come to rest: a tap lands where it shows.
      if (Shown(go) && Inside(ScreenRect(go), window)) {
        for (Rect was = ScreenRect(go), now = was;; was = now) {
          Step(2, kFrame);
          now = ScreenRect(go);
          if (std::abs(now.x - was.x) < 0.5f) break;
        }
        if (Inside(ScreenRect(go), window)) return;
        continue;
      }
      const float w = window.width, y = window.height * 0.5f;
      const float from = towardTheEnd ? 0.85f : 0.15f;
      engine::ui::UiDriver::Drag({w * from, y}, {w * (1.0f - from), y}, 8);
      Step(static_cast<int>(0.5f / kFrame), kFrame);
    }
    GameObject* go = GameObject::Find(name);
    ASSERT_TRUE(Shown(go) && Inside(ScreenRect(go), window)) << name << " not in view after dragging the map";
  }

  // The screen at every size: its faults, what `more` checks, and a
  // screenshot for a person.
  void LookAtEverySize(const std::string& screenName, const std::function<void(const WindowSize&)>& more = {}) {
    const char* keep = std::getenv("TARVELLO_SCREENSHOT_DIR");
    const std::string folder = keep && *keep ? std::string(keep) : (root_ / "shots").string();
    std::filesystem::create_directories(folder);
    for (const WindowSize& size : kSizes) {
      engine::Screen::SetSize(size.width, size.height);
      Step(2, kFrame);
      EXPECT_TRUE(engine::Screenshot::Capture(folder + "/layout_" + screenName + "_" + size.name + ".png"));
      std::string list;
      const std::vector<std::string> faults = LayoutFaults();
      for (const std::string& f : faults) list += "\n  " + f;
      EXPECT_TRUE(faults.empty()) << screenName << " at " << size.name << ":" << list;
      if (more) more(size);
    }
    engine::Screen::SetSize(1280, 720);
    Step(2, kFrame);
  }
};

// One screen of the walk: how the player gets there from the screen before,
// and what else must hold of it at each size.
struct ScreenStep {
  const char* name;
  std::function<void()> open;
  std::function<void(const WindowSize&)> more = {};
};

TEST_F(ScreenLayoutFlowTest, EveryScreenFitsTheWindowAtPhoneAndDesktopSizes) {
  GameManagerWallet::set_TC(1250);
  GameManagerWallet::set_TG(35);
  PlayerExperience::set_PL(4);
  Global::set_isWelcomingOnBoardingDone(true);
  Global::set_isLevelUpOnBoardingDone(true);
  // A returning player: two levels won, so the city map offers its continue
  // button, and past the upgrade lessons, so the level map shows its upgrade
  // buttons and they open their screens straight away.
  WonPastaStreetLevels({3, 2});
  Global::set_isUpgradeScreenOnBoardingDone(true);
  Global::set_isExteriorUpgradeOnBoardingDone(true);
  // The first level's lessons were taught when it was won.
  Global::set_isPastaOnBoardingDone(true);
  Global::set_isCoffeeOnBoardingDone(true);
  CitySelectionState::set_LastPlayedCityID(0);
  UseFonts();

  MenuSystem* host = nullptr;
  CitySelectionState* map = nullptr;
  auto current = [](StateID id) {
    return [id] {
      MenuSystem* now = MenuSystem::instance();
      return now && now->currentStateID == id;
    };
  };
  auto backOnTheLevelMap = [&] {
    ASSERT_TRUE(RunUntil(OnLevelMap, 8, "the level map again"));
    Step(2, kFrame);
  };
  auto curtainOpenInTheLevel = [] {
    MenuSystem* now = MenuSystem::instance();
    return now && now->currentStateID == StateID::InGameState && !MenuSystem::isBackDisabled &&
           !Shown(now->cloudObject.get());
  };
  // The level ends the game's way: the session finds it over on its next
  // frame, with what the counter holds by then.
  auto endTheLevel = [&](bool won) {
    GameManager* session = GameManager::instance();
    ASSERT_NE(session, nullptr);
    Step(2, kFrame);
    if (won) LevelEarnings::OfThisRun().SetOutright(LevelData::levelTarget[2]);
    session->canEndLevel = true;
    ASSERT_TRUE(RunUntil(current(StateID::LevelResultState), 15, "the result screen"));
    // The stars one by one, then the buttons.
    ASSERT_TRUE(RunUntil([] { return !MenuSystem::isBackDisabled; }, 5, "the result's buttons"));
    Step(10, kFrame);
  };
  // The kitchen is fitted to the window again at each size: every station a
  // player plays with stays in the camera's view.
  const engine::Rect stations = pastastreet::PastaStreetLayout::Load().PlayBounds();
  auto wholeKitchen = [&](const WindowSize& size) {
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    const engine::Vector3 lo = camera->ViewportToWorldPoint({0, 0, 0});
    const engine::Vector3 hi = camera->ViewportToWorldPoint({1, 1, 0});
    const Rect visible(lo.x, lo.y, hi.x - lo.x, hi.y - lo.y);
    constexpr float e = 1e-3f;
    EXPECT_TRUE(stations.xMin() >= visible.xMin() - e && stations.xMax() <= visible.xMax() + e &&
                stations.yMin() >= visible.yMin() - e && stations.yMax() <= visible.yMax() + e)
        << "the kitchen " << Describe(stations) << " at " << size.name << " shows only " << Describe(visible);
  };

  const ScreenStep walk[] = {
      {"main_menu",
       [&] {
         host = OpenMainMenuAsGuest();
         ASSERT_NE(host, nullptr);
       }},
      // The map's introduction of Zuze comes first, over the map.
      {"zuze_popup",
       [&] {
         TapOn("PlayButton");
         ASSERT_TRUE(RunUntil(current(StateID::CitySelectionState), 2, "the city map"));
         map = CitySelectionState::instance();
         ASSERT_NE(map, nullptr);
         ASSERT_TRUE(RunUntil([] { return Shown(engine::GameObject::Find("ZuzePopup")); }, 10, "Zuze"));
       }},
      // The player's own street stays in view through every resize, the map
      // shown from the strip's start.
      {"city_map",
       [&] {
         TapOn("ZuzePopup/Panel/OkButton");
         Step(2, kFrame);
         EXPECT_TRUE(Shown(map->navigationButton.get()));
       },
       [&](const WindowSize& size) {
         GameObject* play = GameObject::Find("Play_City1");
         ASSERT_NE(play, nullptr);
         const Rect window(0, 0, static_cast<float>(size.width), static_cast<float>(size.height));
         EXPECT_TRUE(Inside(ScreenRect(play), window))
             << "the pasta street's play button " << Describe(ScreenRect(play)) << " at " << size.name;
       }},
      // The arrow at the road's end takes the truck to the islands, whose art
      // comes from the content server.
      {"new_map",
       [&] {
         ServeTheIslandsBundle();
         ScrollUntilInView("NewMapArrow", true);
         if (HasFatalFailure()) return;
         TapOn("NewMapArrow");
         // The bundle is read off the main thread: the frames run on until
         // it is in, however busy the machine.
         ASSERT_TRUE(RunUntil([] { return OnMap(1) && Shown(GameObject::Find("FirstMapArrow")); }, 90, "the islands"));
         Step(10, kFrame);
       }},
      {"stat_screen",
       [&] {
         TapOn("FirstMapArrow");
         ASSERT_TRUE(RunUntil([] { return OnMap(0); }, 20, "the streets again"));
         ScrollUntilInView("Play_City1", false);
         if (HasFatalFailure()) return;
         TapOn("Play_City1");
         ASSERT_TRUE(RunUntil([&] { return Shown(map->stats.statScreen.get()); }, 1, "the stat screen"));
       }},
      // A level-up owed from a level won shows once the level map's curtain
      // has opened, the map entered again as the way back from a level
      // enters it; its Collect leaves the player on the map.
      {"level_up",
       [&] {
         TapOn("StatPlayButton");
         ASSERT_TRUE(RunUntil(OnLevelMap, 8, "the level map after the curtain"));
         Global::set_isPlayerLevelUp(true);
         Global::loadLevelSelectionScreen = true;
         engine::SceneManager::LoadScene(startup::kMainMenuSceneName);
         Step(1, kFrame);
         ASSERT_TRUE(RunUntil(
             [] {
               MenuSystem* now = MenuSystem::instance();
               return now && now->currentStateID == StateID::LevelSelectionState && !Shown(now->cloudObject.get()) &&
                      ShownLevelUp();
             },
             10, "the level-up over the level map"));
         Step(10, kFrame);
       }},
      {"level_map",
       [&] {
         GameObject* screen = ShownLevelUp();
         ASSERT_NE(screen, nullptr);
         engine::Transform* collect = screen->transform()->Find("Panel/CollectButton");
         ASSERT_NE(collect, nullptr);
         Tap(collect->gameObject());
         ASSERT_TRUE(RunUntil([] { return !ShownLevelUp(); }, 3, "the level-up collected"));
         ASSERT_TRUE(RunUntil(OnLevelMap, 8, "the level map"));
         Step(2, kFrame);
         LevelSelection* levelMap = LevelSelection::instance();
         ASSERT_NE(levelMap, nullptr);
         EXPECT_TRUE(Shown(levelMap->upgradeButton->gameObject()));
         EXPECT_TRUE(Shown(levelMap->exteriorUpgradeButton->gameObject()));
       },
       [](const WindowSize&) {
         // The quests clipboard (on the menu HUD's canvas) is drawn at the
         // map's scale in its row of bottom buttons: the trophy's size, after
         // the trophy and before the kitchen button.
         GameObject* clipboard = GameObject::Find("DailyQuestIconButton");
         GameObject* trophy = GameObject::Find("QuestsButton");
         ASSERT_TRUE(Shown(clipboard) && Shown(trophy));
         const engine::Rect c = ScreenRect(clipboard), t = ScreenRect(trophy);
         EXPECT_NEAR(c.height, t.height * 100.0f / 96.0f, 2.0f);
         EXPECT_GT(c.xMin(), t.xMax());
         EXPECT_LT(c.xMax(), ScreenRect(LevelSelection::instance()->upgradeButton->gameObject()).xMin());
       }},
      {"settings",
       [&] {
         TapOn("SettingsButton");
         SettingScript* settings = SettingScript::instance();
         ASSERT_NE(settings, nullptr);
         ASSERT_TRUE(RunUntil([settings] { return Shown(settings->settingScreen.get()); }, 2, "the settings"));
         Step(10, kFrame);
       }},
      {"language_list",
       [&] {
         Tap(SettingScript::instance()->dropDownButton);
         ASSERT_TRUE(RunUntil([] { return Shown(SettingScript::instance()->languageSelectionPopUp.get()); }, 2,
                              "the language list"));
         Step(10, kFrame);
       }},
      {"kitchen_upgrade",
       [&] {
         PressBack();
         PressBack();
         Step(10, kFrame);
         backOnTheLevelMap();
         Tap(LevelSelection::instance()->upgradeButton);
         ASSERT_TRUE(RunUntil(current(StateID::UpgradeMenuState), 3, "the kitchen upgrade screen"));
         Step(10, kFrame);
       }},
      {"decor_upgrade",
       [&] {
         PressBack();
         backOnTheLevelMap();
         Tap(LevelSelection::instance()->exteriorUpgradeButton);
         ASSERT_TRUE(RunUntil(current(StateID::ExteriorUpgradeState), 3, "the decor upgrade screen"));
         Step(10, kFrame);
       }},
      {"achievements",
       [&] {
         PressBack();
         backOnTheLevelMap();
         TapOn("QuestsButton");
         ASSERT_TRUE(
             RunUntil([] { return Shown(engine::GameObject::Find("Canvas_Achievements")); }, 3, "the achievements"));
         Step(10, kFrame);
       }},
      // The level opens on its goal, which a tap takes away.
      {"level_goal",
       [&] {
         PressBack();
         backOnTheLevelMap();
         TapOn("Level_2");
         ASSERT_TRUE(RunUntilScene(pastastreet::kSceneName, 8));
         ASSERT_TRUE(RunUntil(curtainOpenInTheLevel, 8, "the curtain open over the pasta street"));
         ASSERT_TRUE(RunUntil([] { return Shown(engine::GameObject::Find("LevelGoalDisplay")); }, 3, "the goal"));
       },
       wholeKitchen},
      {"level",
       [&] {
         ASSERT_TRUE(RunUntil([] { return !Shown(engine::GameObject::Find("Canvas_LevelGoal/BgOverlay")); }, 10,
                              "the level under way"));
         Step(10, kFrame);
       },
       wholeKitchen},
      {"pause",
       [&] {
         TapOn("PauseButton");
         ASSERT_TRUE(RunUntil(current(StateID::PauseMenuState), 2, "the pause screen"));
         Step(10, kFrame);
       }},
      // A level below its first target, then the same level tried again and won.
      {"result_lost",
       [&] {
         PressBack();
         ASSERT_TRUE(RunUntil(current(StateID::InGameState), 2, "the level again"));
         endTheLevel(false);
       }},
      {"result_won",
       [&] {
         TapOn("RetryButton");
         ASSERT_TRUE(RunUntil(
             [&] {
               return curtainOpenInTheLevel() && GameManager::instance() &&
                      !Shown(engine::GameObject::Find("Canvas_LevelGoal/BgOverlay"));
             },
             20, "the level tried again under way"));
         endTheLevel(true);
       }},
  };
  for (const ScreenStep& screen : walk) {
    SCOPED_TRACE(screen.name);
    screen.open();
    if (HasFatalFailure()) return;
    LookAtEverySize(screen.name, screen.more);
  }
}

}  // namespace
}  // namespace startup_flow
