// The city map's league markers as a returning player meets them with the
// league's week running and the pizza street bought: the trophy on the
// league street's card and the one on the continue button sit under every
// popup over the map (the piggy bank's popup too) and stand clear of the
// card's name; and the piggy bank's popup shows the player no segment of
// theirs under its title. At a desktop's and a phone's shape
// ($TARVELLO_SCREENSHOT_DIR keeps the shots).

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/menusystem/MenuSystem.h"
#include "contracts/Contract.h"
#include "contracts/Leagues.h"
#include "core/net/LLServerDateTime.h"
#include "core/net/ServerTime.h"
#include "core/registry/DependencyResolver.h"
#include "engine/core/GameObject.h"
#include "engine/json/JsonNode.h"
#include "engine/render/Screen.h"
#include "engine/storage/Paths.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/UiModule.h"
#include "platform/backend/remoteconfig/RemoteConfigModule.h"
#include "platform/backend/timeservice/TimeServiceModule.h"
#include "program/PlayerTaps.h"
#include "program/ProgramInProcess.h"
#include "program/ProgramWithBackend.h"
#include "program/ScreenTexts.h"
#include "progression/citymap/CitySelectionState.h"
#include "services/offers/piggybank/PiggyBankScreens.h"
#include "services/session/SessionHandler.h"
#include "state/global/Global.h"
#include "support/StreetShots.h"

namespace {

namespace fs = std::filesystem;
using programtest::kFrame;

constexpr std::pair<int, int> kSizes[] = {{1280, 720}, {600, 800}};

// Every graphic the screen-space canvases draw, in the order they are drawn:
// by the canvas's sorting order, then the canvases' hierarchy order, then
// each canvas's own walk.
std::vector<const engine::GameObject*> DrawnInOrder() {
  engine::ui::UiModule::UpdateLayout();
  std::vector<engine::ui::UiModule::Batch> batches = engine::ui::UiModule::Batches();
  std::erase_if(batches, [](const engine::ui::UiModule::Batch& b) {
    return b.root->renderMode() != engine::ui::RenderMode::ScreenSpaceOverlay;
  });
  std::stable_sort(batches.begin(), batches.end(), [](const auto& a, const auto& b) {
    return a.canvas->effectiveSortingOrder() < b.canvas->effectiveSortingOrder();
  });
  std::vector<const engine::GameObject*> drawn;
  for (const auto& batch : batches)
    engine::ui::UiModule::WalkBatch(batch, [&drawn](const engine::ui::UiModule::WalkItem& item) {
      if (item.visible && item.alpha > 0 && item.graphic) drawn.push_back(item.graphic->gameObject());
    });
  return drawn;
}

class CityMapMarkersWiringTest : public programtest::WithPlayerTaps<programtest::ProgramWithBackendTest> {
 protected:
  CityMapMarkersWiringTest() : WithPlayerTaps("citymap-markers", "CityMapMarkers#1") {}

  // The shipped remote configuration (the piggy bank's record with it) and products.
  void SetUp() override {
    fs::create_directories(data_.path() + "/Store");
    fs::copy_file(engine::Paths::assetsPath() + "/content/Store/Products.json", data_.path() + "/Store/Products.json",
                  fs::copy_options::overwrite_existing);
    fs::copy(engine::Paths::assetsPath() + "/content/RemoteConfig", data_.path() + "/RemoteConfig",
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    ProgramWithBackendTest::SetUp();
  }
  platform::backend::ModuleSettings BackendModuleSettings() const override { return {.clock = clock_}; }
  // The league's authored record switched on, as the live-ops team publishes it.
  void BeforeTheProgramStarts() override {
    std::ifstream in(engine::Paths::assetsPath() + "/content/" + platform::backend::remoteconfig::kValuesFile);
    engine::JsonNode values;
    ASSERT_TRUE(engine::JsonNode::TryParse(std::string(std::istreambuf_iterator<char>(in), {}), values));
    const engine::JsonNode* authored = values.Find("TRV_Leaderboard");
    ASSERT_NE(authored, nullptr);
    std::string record = authored->text();
    for (const auto& [from, to] :
         {std::pair<std::string, std::string>{R"("runningStatus":false)", R"("runningStatus":true)"},
          {R"("killSwitch":true)", R"("killSwitch":false)"}}) {
      const size_t at = record.find(from);
      ASSERT_NE(at, std::string::npos) << from << " in " << record;
      record.replace(at, from.size(), to);
    }
    platform::backend::remoteconfig::SetValue(server_->database(), "TRV_Leaderboard", record);
    SessionHandler::ResetForTests();
    LLUtilities::ServerDateTime::ResetForTests();
    Corvane::Engine::Utilities::ServerTime::ResetForTests();
    ::DependencyResolver::ResetForTests();
    LLUtilities::ServerDateTime::SetServerTime(
        LLUtilities::DateTimeUtilities::GetDateFromUnixStyleValue(clock_->Now() * 1000));
  }
  void TearDown() override {
    ProgramWithBackendTest::TearDown();
    LLUtilities::ServerDateTime::ResetForTests();
  }

  // A returning player at level 10 with the pizza street bought, on the
  // city map with the week running, what the map queued on entering
  // collected, and the league's marker on its street.
  CitySelectionState* OnTheCityMapWithTheLeaguesMarkers() {
    Global::citiesUnlocked[1] = true;
    programtest::ReturningPastaPlayer(9, 10, 10);
    Global::set_IsDemoLevelCompleted(true);
    programtest::MenuLessonsBehind();
    if (!ReachTheMenus()) return nullptr;
    contracts::Leagues& leagues = contracts::Get<contracts::Leagues>();
    CitySelectionState* map = nullptr;
    for (int i = 0, clear = 0; i < 3000 && clear < 120; ++i) {
      if (programtest::Screen() != StateID::CitySelectionState && programtest::Shown("PlayButton") &&
          !MenuSystem::isBackDisabled)
        engine::ui::UiDriver::Tap("PlayButton");
      for (const char* name : {"CollectButton", "OkButton", "OKButton", "ZuzePopup/Panel/OkButton"})
        if (programtest::Shown(name)) engine::ui::UiDriver::Tap(name);
      map = CitySelectionState::instance();
      const bool ready = programtest::Screen() == StateID::CitySelectionState && !MenuSystem::isBackDisabled &&
                         leagues.IsRunning() && map && ShownMarkers(*map).size() >= 2 && Find("PiggyBankIcon");
      clear = ready ? clear + 1 : 0;
      Frames(1);
    }
    if (!map || ShownMarkers(*map).size() < 2 || !Find("PiggyBankIcon")) {
      ADD_FAILURE() << "the city map did not show the league's markers and the piggy bank's icon";
      return nullptr;
    }
    return map;
  }

  // The league's markers the map shows: the badge on a street's card and the
  // continue button's league icon.
  static std::vector<engine::GameObject*> ShownMarkers(CitySelectionState& map) {
    std::vector<engine::GameObject*> shown;
    for (Cities& city : map.cities)
      if (engine::GameObject* badge = city.LB_playbutton.get(); badge && badge->activeInHierarchy())
        shown.push_back(badge);
    if (engine::GameObject* icon = map.leaderboardIconOnNavigationButton.get(); icon && icon->activeInHierarchy())
      shown.push_back(icon);
    return shown;
  }

  // The markers drawn over the popup (after the first thing it draws, its dim), by path.
  static std::vector<std::string> MarkersOver(CitySelectionState& map, const engine::GameObject* popup) {
    const std::vector<const engine::GameObject*> drawn = DrawnInOrder();
    const auto dim = std::find_if(drawn.begin(), drawn.end(), [popup](const engine::GameObject* go) {
      for (const engine::GameObject* g = go; g; g = g->parentObject())
        if (g == popup) return true;
      return false;
    });
    std::vector<std::string> over;
    if (dim == drawn.end()) return {"the popup draws nothing"};
    for (engine::GameObject* marker : ShownMarkers(map))
      if (std::find(dim, drawn.end(), marker) != drawn.end()) over.push_back(programtest::ObjectPathOf(marker));
    return over;
  }

  std::shared_ptr<platform::backend::timeservice::Clock> clock_ =
      std::make_shared<platform::backend::timeservice::Clock>();
};

TEST_F(CityMapMarkersWiringTest, TheLeaguesMarkersSitUnderThePopupsOfTheMap) {
  CitySelectionState* map = OnTheCityMapWithTheLeaguesMarkers();
  ASSERT_NE(map, nullptr);
  streetshots::Shots shots("citymap-markers");

  // The piggy bank's popup, opened from its icon.
  Tap("PiggyBankIcon");
  offers::piggybank::PiggyBankUI* piggy = offers::piggybank::PiggyBankUI::instance();
  ASSERT_NE(piggy, nullptr);
  engine::GameObject* piggyPopup = piggy->piggyBankMainPopUp.get();
  ASSERT_TRUE(piggyPopup && piggyPopup->activeInHierarchy()) << "the piggy bank's icon opened no popup";
  for (const auto& [width, height] : kSizes) {
    engine::Screen::SetSize(width, height);
    Frames(2);
    EXPECT_EQ(MarkersOver(*map, piggyPopup), std::vector<std::string>{})
        << "over the piggy bank's popup at " << width << "x" << height;
    // What the popup says under its title is the player's to read: no
    // segment of theirs.
    for (engine::GameObject* go : programtest::Walked(piggyPopup)) {
      auto* text = go->GetComponent<engine::ui::Text>();
      if (!text || !go->activeInHierarchy()) continue;
      for (const char* segment : {"Payer", "Non Payer"})
        EXPECT_NE(text->text(), segment) << programtest::ObjectPathOf(go) << " at " << width << "x" << height;
    }
    shots.Shoot("piggybank-popup-" + std::to_string(width) + "x" + std::to_string(height));
  }
  engine::Screen::SetSize(1280, 720);
  Frames(2);
  Tap("PiggyBankCloseButton");
  ASSERT_TRUE(StepUntil([piggyPopup] { return !piggyPopup->activeInHierarchy(); }, 120, kFrame, true))
      << "the piggy bank's close button left its popup open";

  // The map's own popup of a street still locked.
  map->OnSelectCity(6);
  engine::GameObject* locked = map->cityUnlockInfoObjects.cityLockedPopUp.get();
  ASSERT_TRUE(StepUntil([locked] { return locked && locked->activeInHierarchy(); }, 120, kFrame, true))
      << "the locked street's popup did not open";
  const engine::GameObject* lockedPopup = locked->transform()->parent()->gameObject();
  for (const auto& [width, height] : kSizes) {
    engine::Screen::SetSize(width, height);
    Frames(2);
    EXPECT_EQ(MarkersOver(*map, lockedPopup), std::vector<std::string>{})
        << "over the locked street's popup at " << width << "x" << height;
  }
  engine::Screen::SetSize(1280, 720);
}

TEST_F(CityMapMarkersWiringTest, TheCardsMarksStandClearOfTheStreetsNameAndOfEachOther) {
  CitySelectionState* map = OnTheCityMapWithTheLeaguesMarkers();
  ASSERT_NE(map, nullptr);
  streetshots::Shots shots("citymap-markers");
  for (const auto& [width, height] : kSizes) {
    engine::Screen::SetSize(width, height);
    map->SetupPlaybuttonForLB(1);
    Frames(2);
    shots.Shoot("league-pizza-street-" + std::to_string(width) + "x" + std::to_string(height));
    // The trophy on each street's card in turn, against the name that card shows.
    for (size_t street = 0; street < map->cities.size(); ++street) {
      map->SetupPlaybuttonForLB(static_cast<int>(street));
      engine::ui::UiModule::UpdateLayout();
      engine::GameObject* badge = map->cities[street].LB_playbutton.get();
      ASSERT_TRUE(badge && badge->activeInHierarchy()) << "street " << street;
      engine::GameObject* card = badge->transform()->parent()->gameObject();
      // The card's other marks, shown with it as a street that has them
      // shows them: the carnival's badge, and street 6's discount tag.
      std::vector<engine::GameObject*> marks{badge};
      for (const char* other : {"ChallengeBadge", "DiscountTag"})
        if (engine::Transform* mark = card->transform()->Find(other)) {
          mark->gameObject()->SetActive(true);
          marks.push_back(mark->gameObject());
        }
      engine::ui::UiModule::UpdateLayout();
      int names = 0;
      for (engine::GameObject* go : programtest::Walked(card)) {
        auto* text = go->GetComponent<engine::ui::Text>();
        if (!text || !go->activeInHierarchy() || text->text().empty() || text->transform()->parent() == nullptr)
          continue;
        const std::string& name = go->name();
        if (name != "Name" && go->transform()->parent()->gameObject()->name() != "ComingSoon") continue;
        const std::optional<engine::Rect> block = programtest::DrawnBlockOf(text);
        if (!block) continue;
        ++names;
        for (engine::GameObject* mark : marks) {
          const std::optional<engine::Rect> drawn = engine::ui::ScreenRectOf(mark);
          ASSERT_TRUE(drawn.has_value());
          EXPECT_LE(programtest::Overlap(*drawn, *block), 0.0f)
              << mark->name() << " covers \"" << text->text() << "\" on street " << street << " at " << width << "x"
              << height;
        }
      }
      for (size_t a = 0; a < marks.size(); ++a)
        for (size_t b = a + 1; b < marks.size(); ++b)
          EXPECT_LE(programtest::Overlap(*engine::ui::ScreenRectOf(marks[a]), *engine::ui::ScreenRectOf(marks[b])),
                    0.0f)
              << marks[a]->name() << " and " << marks[b]->name() << " cover each other on street " << street;
      for (size_t m = 1; m < marks.size(); ++m) marks[m]->SetActive(false);
      EXPECT_GE(names, 1) << "street " << street << " shows no name";
    }
  }
  engine::Screen::SetSize(1280, 720);
}

}  // namespace
