// Crossing to the new map with the arrow: the first crossing's download with
// the pop-up, the truck's drive and the map switch, the islands' art as
// drawn, ignored taps, a background unit replaced by the arrow's, a crossing
// started offline.

#include <gtest/gtest.h>

#include <cstdlib>

#include "IslandTestSupport.h"
#include "content/islands/NewMapIslandsView.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/RenderPipeline.h"
#include "engine/storage/FileSystem.h"

namespace {

using island_test::IslandTest;
namespace Ui = Corvane::Tarvello::NewMapExpansion::Ui;
using Corvane::Tarvello::NewMapExpansion::NewMapConstants;

bool Near(engine::Rgba a, engine::Rgba b) {
  return std::abs(a.r - b.r) <= 2 && std::abs(a.g - b.g) <= 2 && std::abs(a.b - b.b) <= 2;
}

class NewMapCrossingTest : public IslandTest {
 protected:
  void SetUp() override {
    IslandTest::SetUp();
    obstruct = engine::GameObject::Create("ObstructCanvas");
    obstruct->SetActive(false);
    arrow = engine::GameObject::Create("MapArrow")->AddComponent<Ui::NewMapUnit>();
    arrow->ObstructCanvas = obstruct;
  }
  // The new map's bundle already on disk with its current version.
  void StoreCurrentBundle() {
    WriteFile(BundleFile(), served_);
    manager->SetLocalNewMapExpansionABVersion("V_1.0");
  }
  float Now() const { return engine::Time::time(); }
  bool Played(std::string_view state) const {
    return std::find(sound->played.begin(), sound->played.end(), state) != sound->played.end();
  }

  engine::Ref<engine::GameObject> obstruct;
  Ui::NewMapUnit* arrow = nullptr;
};

TEST_F(NewMapCrossingTest, TheFirstCrossingDownloadsWithThePopupDrivesTheTruckAndPutsTheIslandsOn) {
  Ui::NewMapIslandsView view = Ui::NewMapIslandsView::Build(canvas);
  EXPECT_TRUE(view.islands[0]->sprite()->isPlaceholder());

  arrow->OnClickMoveToMap(1);
  EXPECT_TRUE(Ui::NewMapUnit::tappedOnMapArrow);
  EXPECT_FALSE(cityMap->canTap);
  EXPECT_TRUE(Played(contracts::Sound::SFX_BUTTON_TAP));
  ASSERT_TRUE(data->newMapAsset);
  EXPECT_FALSE(data->newMapAsset->GetDownloadInBg());
  EXPECT_TRUE(cityMap->PanelShows());
  EXPECT_EQ(cityMap->popup.header->text(), "MAP EXPANSION");
  EXPECT_TRUE(data->isDownloadingNewMapExpansion);
  EXPECT_FALSE(manager->canTapOnArrow);

  FramesUntil([this] { return data->IsNewMapAssetsLoaded(); });
  const float loadedAt = Now();
  EXPECT_EQ(SavedVersion(), "V_1.0");
  EXPECT_EQ(ReadFile(BundleFile()), served_);
  EXPECT_FALSE(cityMap->PanelShows());
  EXPECT_FALSE(data->isDownloadingNewMapExpansion);
  ASSERT_FALSE(Reports().empty());
  EXPECT_EQ(Reports().back().outcome, "success");

  FramesUntil([this] { return obstruct->activeSelf(); });
  EXPECT_TRUE(manager->IsAssetDownloadingDoneOnce());
  FramesUntil([this] { return manager->CurrentMapState() == 1; });
  const float movedAt = Now();
  EXPECT_GE(movedAt - loadedAt, Ui::NewMapUnit::kTruckExitSeconds);
  EXPECT_EQ(menuMaps->clouds, std::vector<int>{0});
  EXPECT_TRUE(menuMaps->switchingMaps);

  FramesUntil([this] { return !obstruct->activeSelf(); });
  EXPECT_GE(Now() - movedAt, Ui::NewMapUnit::kAfterSwitchSeconds);
  EXPECT_TRUE(cityMap->canTap);
  EXPECT_FALSE(Ui::NewMapUnit::tappedOnMapArrow);

  // The cover is closed for a second before the art goes on.
  FramesUntil([this] { return manager->isAllAssignmentDone; });
  EXPECT_GE(Now() - movedAt, 1.0f);
  for (size_t i = 0; i < view.islands.size(); ++i) {
    EXPECT_EQ(view.islands[i]->sprite()->name(), NewMapConstants::MapAssetObjName[i]);
    EXPECT_FALSE(view.islands[i]->sprite()->isPlaceholder()) << i;
  }
  for (const auto& site : view.sites) EXPECT_EQ(site->sprite()->name(), "UnderConstruction");

  FramesUntil([this] { return cityMap->Count("SwitchMaps") == 1; });
  EXPECT_GE(Now() - movedAt, 4.0f);
  EXPECT_EQ(menuMaps->clouds, (std::vector<int>{0, 2}));
  EXPECT_TRUE(Played(contracts::Sound::BG_MUSIC_MAIN));
  EXPECT_TRUE(manager->canTapOnArrow);
  EXPECT_FALSE(menuMaps->switchingMaps);
  EXPECT_EQ(cityMap->Count("ArrivalTutorial"), 1);

  // As drawn: each island shows its picture from the bundle.
  Frames(1);
  engine::Image frame;
  engine::RenderPipeline::Render(frame);
  for (size_t i = 0; i < view.islands.size(); ++i) {
    const engine::Vector2 at = Ui::NewMapIslandsView::kIslandPositions[i];
    const engine::Rgba expected =
        CentreOf(data->newMapAsset->bundleData->LoadSprite(NewMapConstants::MapAssetObjName[i]));
    EXPECT_TRUE(Near(At(frame, static_cast<int>(400 + at.x), static_cast<int>(300 + at.y)), expected)) << i;
  }
  const engine::Rgba sea = At(frame, 20, 580);
  EXPECT_TRUE(Near(sea, {41, 115, 179, 255}));
  EXPECT_TRUE(frame.SavePng("/tmp/tarvello_new_map_islands.png"));
}

TEST_F(NewMapCrossingTest, TapsAreIgnoredWhileDownloadingCrossingOrRightAfterAStreetTap) {
  cityMap->lockedPopUp = engine::GameObject::Create("cityLockedPopUp");
  cityMap->statsScreen = engine::GameObject::Create("statsScreenHeading");
  struct Case {
    const char* name;
    std::function<void()> arrange;
    bool streetTapsBack;
  };
  const Case cases[] = {
      {"the new map downloads", [this] { data->isDownloadingNewMapExpansion = true; }, true},
      {"the arrow is blocked", [this] { manager->canTapOnArrow = false; }, true},
      {"a street was just tapped", [this] { cityMap->tappedCity = true; }, true},
      {"the locked-street pop-up shows", [this] { cityMap->lockedPopUp->SetActive(true); }, false},
      {"the street statistics show", [this] { cityMap->statsScreen->SetActive(true); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    data->isDownloadingNewMapExpansion = false;
    manager->canTapOnArrow = true;
    cityMap->tappedCity = false;
    cityMap->lockedPopUp->SetActive(false);
    cityMap->statsScreen->SetActive(false);
    cityMap->canTap = true;
    c.arrange();

    arrow->OnClickMoveToMap(1);
    Frames(2);
    EXPECT_EQ(cityMap->canTap, c.streetTapsBack);
    EXPECT_FALSE(data->newMapAsset);
    EXPECT_TRUE(sound->played.empty());
  }
  EXPECT_TRUE(log_->Contains("......Click returned from downloading map expansion......"));

  // A second tap while the truck drives does not start a second crossing.
  cityMap->lockedPopUp->SetActive(false);
  cityMap->statsScreen->SetActive(false);
  data->isDownloadingNewMapExpansion = false;
  manager->canTapOnArrow = true;
  cityMap->tappedCity = false;
  StoreCurrentBundle();
  arrow->OnClickMoveToMap(1);
  Frames(4);
  EXPECT_TRUE(obstruct->activeSelf());
  arrow->OnClickMoveToMap(1);
  Frames(40);
  EXPECT_EQ(menuMaps->clouds, (std::vector<int>{0, 2}));
  EXPECT_EQ(cityMap->Count("SwitchMaps"), 1);
  EXPECT_EQ(hits(), 0);
}

TEST_F(NewMapCrossingTest, ABackgroundUnitOfflineFallsBackToTheFirstMapAndTheArrowReplacesIt) {
  manager->set_CurrentMapState(1);
  SetOnline(false);
  data->LoadNewMapAssets(true);
  auto background = data->newMapAsset;
  ASSERT_TRUE(background);
  EXPECT_EQ(manager->CurrentMapState(), 0);
  EXPECT_TRUE(cityMap->calls.empty());
  EXPECT_FALSE(data->IsNewMapAssetsLoaded());

  SetOnline(true);
  arrow->OnClickMoveToMap(1);
  ASSERT_TRUE(data->newMapAsset);
  EXPECT_NE(data->newMapAsset, background);
  EXPECT_FALSE(data->newMapAsset->GetDownloadInBg());
  EXPECT_GE(cityMap->Count("ShowDownloadPopup"), 1);
  FramesUntil([this] { return manager->CurrentMapState() == 1; });
  EXPECT_EQ(hits(), 1);
}

TEST_F(NewMapCrossingTest, ACrossingStartedOfflineWaitsForThePlayerToCrossAgain) {
  SetOnline(false);
  arrow->OnClickMoveToMap(1);
  EXPECT_EQ(cityMap->Count("ShowNoInternetPopup"), 1);
  EXPECT_TRUE(cityMap->NoInternetLookShows());
  EXPECT_TRUE(data->isDownloadingNewMapExpansion);
  // Regaining focus resumes no street download while the new map's pop-up is in use.
  game->OnApplicationFocus(true);
  EXPECT_FALSE(game->coroutineOnFocus.IsRunning());

  SetOnline(true);
  Frames(40);
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  EXPECT_EQ(hits(), 0);

  // The city map's back button on the pop-up.
  manager->StopAssetDownloadCoroutine();
  cityMap->HideDownloadPopup();
  data->newMapAsset->StopNetworkConnectivityCheck();
  data->isDownloadingNewMapExpansion = false;
  manager->canTapOnArrow = true;

  arrow->OnClickMoveToMap(1);
  FramesUntil([this] { return manager->CurrentMapState() == 1; });
  EXPECT_EQ(hits(), 1);
  EXPECT_EQ(menuMaps->clouds.front(), 0);
}

}  // namespace
