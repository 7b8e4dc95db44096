// Every offer's icon on the maps of the running program at once: the starter
// pack's, the persistent pack's, the pitch's, the limited-time deal's, the
// seasonal offer's with its two tags, the no-ads icon, the piggy bank's and
// (on the city map) the capped TV's. At every screen size the game is laid
// out for, on the city map and on the level map, each lies inside the
// window, none overlaps another, none covers the HUD's level bar or its
// next-level reward line ("Next:"), none overlaps a street card's title,
// star counter or play button or another of the screen's buttons, and a tap
// on the pasta street's play button still reaches it. The icons are switched on as their
// features do it; their pictures are kept in $TARVELLO_SCREENSHOT_DIR when
// set.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/announcement/ZuzePopupManager.h"
#include "autoplay/Journey.h"
#include "core/remoteconfig/DataDependencies.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/UiModule.h"
#include "platform/store/StoreClient.h"
#include "program/ProgramWithBackend.h"
#include "services/ads/cappedtv/AdClock.h"
#include "services/ads/cappedtv/CappedTvQuota.h"
#include "services/offers/noads/NoAdsLiveOps.h"
#include "services/offers/persistentpack/PersistentStarterPackSystem.h"
#include "services/offers/piggybank/PiggyBankScreens.h"
#include "services/offers/pitch/PitchSystem.h"
#include "services/offers/seasonal/SeasonalOffers.h"
#include "services/offers/starterpack/popups/StarterPackPopupHandler.h"
#include "services/store/offers/OfferStack.h"
#include "state/global/Global.h"
#include "support/StreetShots.h"

namespace {

using engine::GameObject;
using engine::Rect;
namespace sp = offers::starterpack;
using offers::persistentpack::PersistentStarterPackSystem;
using offers::piggybank::PiggyBankUI;
using offers::pitch::PitchSystem;

constexpr float kFrame = 1.0f / 30.0f;

constexpr const char* kNoAdsRecord =
    R"({"isFeatureEnabled":true,"primaryOfferData":{"skuId":"com.corvane.tarvello.no_ads","defaultValue":"$2.99"},)"
    R"("bonusOfferData":{"skuId":"com.corvane.tarvello.no_ads_bonus","defaultValue":"$4.99","rewardId":"re_1_1_v2"}})";

struct Size {
  int width;
  int height;
};
constexpr Size kSizes[] = {{1280, 720}, {600, 800}, {700, 320}, {800, 600}};

// One offer's icon as the player sees it: the object and all it shows.
struct Icon {
  std::string name;
  GameObject* object = nullptr;
};

GameObject* Below(GameObject* root, const std::string& name) {
  if (!root) return nullptr;
  for (engine::Transform* t : root->GetComponentsInChildren<engine::Transform>(true))
    if (t->gameObject()->name() == name) return t->gameObject();
  return nullptr;
}

// The rectangle an object covers with everything it shows under it.
std::optional<Rect> Bounds(GameObject* go) {
  std::optional<Rect> all;
  for (engine::Transform* t : go->GetComponentsInChildren<engine::Transform>(false)) {
    const std::optional<Rect> r = engine::ui::ScreenRectOf(t->gameObject());
    if (!r || r->width <= 0 || r->height <= 0) continue;
    if (!all) {
      all = *r;
      continue;
    }
    const float x0 = std::min(all->xMin(), r->xMin()), y0 = std::min(all->yMin(), r->yMin());
    const float x1 = std::max(all->xMax(), r->xMax()), y1 = std::max(all->yMax(), r->yMax());
    all = Rect(x0, y0, x1 - x0, y1 - y0);
  }
  return all;
}

// More than a pixel each way: edges that touch are no overlap.
bool Overlap(const Rect& a, const Rect& b) {
  const float w = std::min(a.xMax(), b.xMax()) - std::max(a.xMin(), b.xMin());
  const float h = std::min(a.yMax(), b.yMax()) - std::max(a.yMin(), b.yMin());
  return w > 1.0f && h > 1.0f;
}

bool IsWithin(const GameObject* go, const GameObject* root) {
  for (const engine::Transform* t = go->transform(); t; t = t->parent())
    if (t->gameObject() == root) return true;
  return false;
}

class OfferIconsOnTheMaps : public programtest::ProgramWithBackendTest {
 protected:
  OfferIconsOnTheMaps()
      : ProgramWithBackendTest("offer-icons", "OfferIconsOnTheMaps#1",
                               {{platform::store::kScriptVariable, "init=ok;buy=succeed"}}) {}
  void BeforeTheProgramStarts() override {
    sp::StarterPackPopupHandler::ResetForTests();
    // The capped TV shows only while the device has a network.
    ads::cappedtv::AdClock clock;
    clock.online = [] { return true; };
    ads::cappedtv::SetClockForTests(clock);
  }
  void SetUp() override {
    ProgramWithBackendTest::SetUp();
    programtest::ReturningPastaPlayer(3, 4, 5);
    Global::set_IsDemoLevelCompleted(true);
    // Zuze's intro is behind the player: it would open over the map.
    Corvane::Tarvello::ZuzePopup::ZuzePopupProgress metZuze;
    metZuze.hasShownPopup = true;
    Corvane::Tarvello::ZuzePopup::ZuzePopupManager::StoreProgress(metZuze);
  }
  void TearDown() override {
    ProgramWithBackendTest::TearDown();
    engine::Screen::SetSize(1280, 720);
    sp::StarterPackPopupHandler::ResetForTests();
    ads::cappedtv::ResetClockForTests();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine_.Step(kFrame);
  }
  // Taps through the start screens to the city map, closing what the run's
  // first visit opens over it, as a player does.
  bool ReachTheCityMap() {
    engine::SceneManager::LoadScene(program::kFirstScene);
    return StepUntil(
        [] {
          if (programtest::Screen() == StateID::CitySelectionState && !MenuSystem::isBackDisabled &&
              !programtest::Shown("DailyRewardPopup"))
            return true;
          for (const char* name :
               {"ConsentAcceptButton", "AcceptButton", "GuestButton", "PlayButton", "DailyRewardClaimButton"})
            if (GameObject* go = GameObject::Find(name); go && go->activeInHierarchy()) engine::ui::UiDriver::Tap(name);
          return false;
        },
        4000, kFrame, true);
  }

  // The icons whose features make them when they first show: made now, as
  // their features make them.
  void MakeTheLaterIcons() {
    auto noAds = offers::noads::NoAdsLiveOpsDataHandler::Resolve();
    ASSERT_TRUE(noAds) << "no handler takes \"TRV_NoAds\"";
    noAds->ReceiveRemoteData(kNoAdsRecord);
    auto cappedTv = std::dynamic_pointer_cast<ads::cappedtv::CappedTvFirebaseHandler>(
        Corvane::Tarvello::Dependepncy::DataDependencies::Get<::CappedTvFirebaseHandler>());
    ASSERT_TRUE(cappedTv) << "no handler takes \"TRV_CappedTv\"";
    cappedTv->ReceiveRemoteData(R"({"enableFeature":true,"rewardAmount":4,"adWatchInADay":5})");

    sp::StarterPackPopupHandler* starter = sp::StarterPackPopupHandler::instance();
    ASSERT_TRUE(starter && starter->eventOfferIconParent) << "the menu scene has no starter-pack icon place";
    GameObject* iconTemplate = engine::Engine::Current().PrefabTemplate("StarterPackHudIcon");
    ASSERT_TRUE(iconTemplate);
    engine::Instantiate(iconTemplate, starter->eventOfferIconParent.get(), false)->SetActive(true);

    ASSERT_TRUE(offers::seasonal::MadeSeasonalViews()) << "the menu scene has no seasonal views";
    PitchSystem& pitch = PitchSystem::instance();
    if (!pitch.citySelectionOfferButton && PitchSystem::buildView) PitchSystem::buildView(pitch);
    ASSERT_TRUE(pitch.citySelectionOfferButton) << "the pitch's offer button is not made";
    PersistentStarterPackSystem* persistent = PersistentStarterPackSystem::Instance();
    ASSERT_TRUE(persistent && persistent->views()) << "the persistent pack has no views";
    persistent->views()->ShowFloatingButton(true);
    ASSERT_TRUE(PiggyBankUI::instance()) << "the menu scene has no piggy-bank views";
  }

  // Every offer icon switched on, as its running offer shows it; the four
  // seasonal offers share a place, so one of them stands for all.
  std::vector<Icon> ShowEveryIcon(bool onTheLevelMap) {
    GameObject* hud = GameObject::Find("MenuHUD");
    std::vector<Icon> icons;
    auto add = [&](const std::string& name, GameObject* go) {
      EXPECT_TRUE(go) << name << " is not made";
      if (!go) return;
      for (engine::Transform* t = go->transform(); t; t = t->parent()) t->gameObject()->SetActive(true);
      icons.push_back({name, go});
    };
    add("StarterPackHudIcon", Below(hud, "StarterPackHudIcon"));
    add("PersistentPackOfferButton", Below(hud, "PersistentPackOfferButton"));
    add("LTDHudIcon", Below(hud, "LTDHudIcon"));
    add("NoAdsHudIcon", Below(hud, "NoAdsHudIcon"));
    add("PiggyBankIcon", Below(hud, "PiggyBankIcon"));
    // The partner wallet's D-Ized count has a slot among the offers.
    add("RidoveHudIcon", Below(hud, "RidoveHudIcon"));
    offers::seasonal::SeasonalViews* seasonal = offers::seasonal::SeasonalViewsIfMade();
    add("christmasOfferButton", seasonal ? seasonal->christmasOfferButton.get() : nullptr);
    add("menuHUDCoinOffer", seasonal ? seasonal->menuHUDCoinOffer.get() : nullptr);
    add("menuHUDGemOffer", seasonal ? seasonal->menuHUDGemOffer.get() : nullptr);
    if (!onTheLevelMap) {
      // The capped TV stays off the level map; the pitch's button rides on
      // the city map's screen.
      add("CappedTv", Below(hud, "CappedTv"));
      add("PitchOfferButton", PitchSystem::instance().citySelectionOfferButton.get());
    }
    engine::ui::UiModule::UpdateLayout();
    return icons;
  }

  // The icons inside the window and apart from one another; the seasonal
  // buttons in one place.
  void ExpectApart(const std::vector<Icon>& icons, const Size& size) {
    const Rect screen(0, 0, static_cast<float>(size.width), static_cast<float>(size.height));
    std::vector<std::pair<std::string, Rect>> rects;
    for (const Icon& icon : icons) {
      const std::optional<Rect> r = Bounds(icon.object);
      ASSERT_TRUE(r) << icon.name << " has no place on the screen";
      EXPECT_TRUE(r->xMin() >= -1 && r->yMin() >= -1 && r->xMax() <= screen.width + 1 && r->yMax() <= screen.height + 1)
          << icon.name << " leaves the window";
      for (const auto& [other, at] : rects) EXPECT_FALSE(Overlap(*r, at)) << icon.name << " overlaps " << other;
      rects.emplace_back(icon.name, *r);
    }
    offers::seasonal::SeasonalViews* seasonal = offers::seasonal::SeasonalViewsIfMade();
    ASSERT_TRUE(seasonal);
    const std::optional<Rect> christmas = engine::ui::ScreenRectOf(seasonal->christmasOfferButton.get());
    for (GameObject* other : {seasonal->chineseOfferButton.get(), seasonal->thanksGivingOfferButton.get(),
                              seasonal->cyberMondayOfferButton.get()}) {
      ASSERT_TRUE(other);
      const std::optional<Rect> r = engine::ui::ScreenRectOf(other);
      ASSERT_TRUE(r && christmas);
      EXPECT_EQ(r->center().x, christmas->center().x) << other->name() << " is not in the seasonal place";
      EXPECT_EQ(r->center().y, christmas->center().y) << other->name() << " is not in the seasonal place";
    }
  }

  // No icon over the given parts of the screen.
  static void ExpectClearOf(const std::vector<Icon>& icons, const std::vector<GameObject*>& parts) {
    for (const Icon& icon : icons) {
      const std::optional<Rect> r = Bounds(icon.object);
      if (!r) continue;
      for (GameObject* part : parts) {
        if (IsWithin(part, icon.object) || IsWithin(icon.object, part)) continue;
        const std::optional<Rect> p = engine::ui::ScreenRectOf(part);
        if (p) {
          EXPECT_FALSE(Overlap(*r, *p)) << icon.name << " covers " << part->name();
        }
      }
    }
  }

  // A server offer's "%" marks, shown as its running offer shows them: on the
  // coin and gem counters' store buttons, clear of the street cards.
  static void ExpectServerOfferMarksOnTheCounters(const std::vector<GameObject*>& cards) {
    store::offers::OfferPopupHost* host = store::offers::OfferPopupHost::instance();
    ASSERT_TRUE(host) << "the menu scene has no server-offer views";
    host->EnsureIcon();
    const std::pair<const char*, GameObject*> marks[] = {{"CoinPlusButton", host->coinTag.get()},
                                                         {"GemPlusButton", host->gemTag.get()}};
    std::vector<Icon> shown;
    for (const auto& [counterName, mark] : marks) {
      ASSERT_TRUE(mark) << "the server offer has no mark for " << counterName;
      mark->SetActive(true);
      shown.push_back({mark->name(), mark});
    }
    engine::ui::UiModule::UpdateLayout();
    for (const auto& [counterName, mark] : marks) {
      const std::optional<Rect> at = Bounds(mark);
      const std::optional<Rect> counter = engine::ui::ScreenRectOf(GameObject::Find(counterName));
      ASSERT_TRUE(at && counter) << mark->name() << " or " << counterName << " has no place on the screen";
      EXPECT_TRUE(Overlap(*at, *counter)) << mark->name() << " is not on the " << counterName;
    }
    ExpectClearOf(shown, cards);
    for (const Icon& mark : shown) mark.object->SetActive(false);
  }

  // A player's tap at the middle of the object.
  void PointerTap(GameObject* go) {
    const std::optional<Rect> r = go ? engine::ui::ScreenRectOf(go) : std::nullopt;
    ASSERT_TRUE(r) << "nothing to tap";
    engine::InputFeed::PointerMove(r->center());
    engine::InputFeed::PointerDown(r->center());
    Frames(1);
    engine::InputFeed::PointerUp(r->center());
    Frames(1);
  }

  // What a tap at the middle of the object reaches.
  static GameObject* TapTarget(const GameObject* go) {
    engine::ui::EventSystem* events = engine::ui::EventSystem::current();
    const std::optional<Rect> r = go ? engine::ui::ScreenRectOf(go) : std::nullopt;
    if (!events || !r) return nullptr;
    const auto hits = events->RaycastAll(r->center());
    if (hits.empty()) return nullptr;
    return engine::ui::ExecuteEvents::GetEventHandler<engine::ui::IPointerClickHandler>(hits.front().gameObject.get());
  }
};

// The screen's other buttons that lie on it: a tap at the middle of each
// must not land on an offer icon.
void ExpectNoButtonCovered(const std::vector<Icon>& icons, const Size& size) {
  const Rect screen(0, 0, static_cast<float>(size.width), static_cast<float>(size.height));
  int looked = 0;
  for (engine::ui::Button* button : engine::FindObjectsOfType<engine::ui::Button>()) {
    GameObject* go = button->gameObject();
    if (!go->activeInHierarchy() || !button->IsInteractable()) continue;
    if (std::any_of(icons.begin(), icons.end(), [&](const Icon& i) { return IsWithin(go, i.object); })) continue;
    const std::optional<Rect> r = engine::ui::ScreenRectOf(go);
    if (!r || !screen.Contains(r->center())) continue;
    ++looked;
    engine::ui::EventSystem* events = engine::ui::EventSystem::current();
    if (!events) continue;
    const std::vector<engine::ui::RaycastResult> hits = events->RaycastAll(r->center());
    if (hits.empty()) continue;
    GameObject* reached = hits.front().gameObject.get();
    for (const Icon& icon : icons)
      EXPECT_FALSE(reached && IsWithin(reached, icon.object)) << icon.name << " covers the button " << go->name();
  }
  EXPECT_GT(looked, 3) << "the screen shows no buttons";
}

// The parts of the city map's shown street cards a player reads or taps.
std::vector<GameObject*> CardParts() {
  std::vector<GameObject*> parts;
  GameObject* grid = GameObject::Find("StreetGrid");
  if (!grid) return parts;
  for (engine::Transform* t : grid->GetComponentsInChildren<engine::Transform>(false)) {
    const std::string& name = t->gameObject()->name();
    if (name == "Name" || name == "Stats" || name.rfind("Play_City", 0) == 0 || name.rfind("Lock_City", 0) == 0)
      parts.push_back(t->gameObject());
  }
  return parts;
}

// The HUD's level bar: its texts and its next-level reward line.
std::vector<GameObject*> XpParts() {
  std::vector<GameObject*> parts;
  GameObject* bar = GameObject::Find("MenuHUD/XPBar");
  if (!bar) return parts;
  bar->WalkDepthFirst(false, [&](const GameObject& go) {
    if (&go != bar && (go.GetComponent<engine::ui::Text>() || go.GetComponent<engine::ui::Image>()))
      parts.push_back(const_cast<GameObject*>(&go));
    return true;
  });
  return parts;
}

TEST_F(OfferIconsOnTheMaps, EveryOfferIconShowsAtOnceInItsOwnPlaceClearOfTheStreetsAndTheLevels) {
  ASSERT_TRUE(ReachTheCityMap()) << "at screen " << static_cast<int>(programtest::Screen());
  MakeTheLaterIcons();
  Frames(40);  // the capped TV looks for its place a second after it is switched on
  streetshots::Shots shots("offer-icons");

  for (const Size& size : kSizes) {
    SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
    engine::Screen::SetSize(size.width, size.height);
    Frames(2);
    const std::vector<Icon> icons = ShowEveryIcon(false);
    ExpectApart(icons, size);
    const std::vector<GameObject*> levelBar = XpParts();
    ASSERT_FALSE(levelBar.empty()) << "the HUD shows no level bar";
    ExpectClearOf(icons, levelBar);
    const std::vector<GameObject*> cards = CardParts();
    ASSERT_GT(cards.size(), 10u) << "the city map shows no street cards";
    ExpectClearOf(icons, cards);
    ExpectNoButtonCovered(icons, size);
    ExpectServerOfferMarksOnTheCounters(cards);
    GameObject* pasta = GameObject::Find("Play_City1");
    EXPECT_EQ(TapTarget(pasta), pasta) << "something covers the pasta street's play button";
    shots.Shoot("OfferIconsOnTheCityMap_" + std::to_string(size.width) + "x" + std::to_string(size.height));
  }

  // The pasta street's play button takes the player to its level map.
  engine::Screen::SetSize(1280, 720);
  Frames(2);
  PointerTap(GameObject::Find("Play_City1"));
  ASSERT_TRUE(StepUntil(
      [] {
        if (programtest::Screen() == StateID::LevelSelectionState && !MenuSystem::isBackDisabled) return true;
        // The street's stat screen comes first; its play button goes on.
        if (programtest::Shown("StatPlayButton")) engine::ui::UiDriver::Tap("StatPlayButton");
        return false;
      },
      2000, kFrame, true))
      << "the pasta street's play button did not open its level map; at screen "
      << static_cast<int>(programtest::Screen());
  // The level map's scene has views of its own, made when first shown.
  MakeTheLaterIcons();
  Frames(40);  // the capped TV looks for its place a second after the screen opens

  for (const Size& size : kSizes) {
    SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height) + " level map");
    engine::Screen::SetSize(size.width, size.height);
    Frames(2);
    const std::vector<Icon> icons = ShowEveryIcon(true);
    ExpectApart(icons, size);
    const std::vector<GameObject*> levelBar = XpParts();
    ASSERT_FALSE(levelBar.empty()) << "the HUD shows no level bar";
    ExpectClearOf(icons, levelBar);
    // The level map's own buttons (the levels, the map's and settings' buttons).
    ExpectNoButtonCovered(icons, size);
    shots.Shoot("OfferIconsOnTheLevelMap_" + std::to_string(size.width) + "x" + std::to_string(size.height));
  }
}

}  // namespace
