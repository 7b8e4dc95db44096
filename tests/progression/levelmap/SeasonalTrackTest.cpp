// The seasonal event's track on the level map: the looks of its 15 levels in
// the event's art from the saved stars, where the truck stands and its
// teleport, the balloon street's puff, the fireworks and the reward popup,
// the claim that ends the joined state and returns to the city map, and the
// result screen's calls that reach the live map.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "LevelMapTestSupport.h"
#include "engine/storage/PlayerPrefs.h"
#include "progression/levelmap/LevelMapRules.h"
#include "progression/levelmap/SeasonalTrack.h"

namespace levelmap_test {
namespace {

// The seasonal event with its downloaded art; the claim's reset is recorded.
struct SeasonalWithArt : FakeSeasonal {
  // Sprites by name. A name that is not in the map gives null, which tells the track that the
  // event has no such art.
  std::map<std::string, engine::SpritePtr> art;
  void set_IsSeasonalEventClicked(int value) override { clicked = value; }
  engine::SpritePtr spriteDictForEvent(const std::string& name) override {
    auto it = art.find(name);
    return it == art.end() ? nullptr : it->second;
  }
};

// The objects of one level on the event's row. The engine owns them, so these pointers are valid
// only until the fixture is torn down.
struct EventPlace {
  GameObject* button = nullptr;
  GameObject* holder = nullptr;
  GameObject* star = nullptr;
  GameObject* candy = nullptr;
  GameObject* truck = nullptr;
};

class SeasonalTrackTest : public LevelMapTest {
 protected:
  void SetUp() override {
    LevelMapTest::SetUp();
    art = std::make_shared<SeasonalWithArt>();
    for (const char* name : {"EvLocked", "EvWon", "EvOpen", "CandyGrey", "CandyCol"})
      art->art[name] = engine::Sprites::Get(name);
    art->running = true;
    // A running event with clicked at 1 is the state in which Enter draws the event's track. The
    // claim sets clicked back to 0.
    art->clicked = 1;
    engine().SetService<contracts::SeasonalEvent>(art);
  }

  // The map with the event-track screen: 15 places, each with its tagged
  // button, star holder (first star, candy marker) and truck.
  void BuildTrack() {
    // The normal map is built first, because the event's screen is wired into fields of the map
    // object it creates.
    BuildObjects(kPlaces);
    GameObject* canvas = GameObject::Create("Canvas_EventTrack");
    canvas->AddComponent<ui::Canvas>();
    GameObject* parent = Child("LevelSelectChallangeScreenParent", canvas);
    eventScreen = Child("LevelSelectChallangeScreen", parent);
    GameObject* row = Child("ChallengeContent", eventScreen);
    map->levelSelectChallangeScreen = eventScreen;
    map->challangeScrollGrid = ui::RectTransform::Of(row);
    auto& looks = map->levelButtonSpriteForEvent;
    // A won level takes the enable name, the next playable one the unlock name, and the rest the
    // disable name. The names are looked up in the event's art.
    looks.disableButtonName = "EvLocked";
    looks.enableButtonName = "EvWon";
    looks.unlockButtonName = "EvOpen";
    map->SeasonalEventCandyGreyName = "CandyGrey";
    map->SeasonalEventCandyColName = "CandyCol";
    for (int i = 0; i < levelmap::kSeasonalLevels; ++i) {
      EventPlace p;
      GameObject* place = Child("ChallengeLevel_" + std::to_string(i + 1), row);
      p.button = Child("Button", place);
      // The button and the candy start with scene sprites, so a test can tell art that was applied
      // from a look that was left alone.
      p.button->AddComponent<ui::Image>()->set_sprite(engine::Sprites::Get("SceneButton"));
      p.button->set_tag(LevelSelection::kChallengeLevelButtonTag);
      p.holder = Child("Stars", place);
      p.star = Child("Star", p.holder);
      p.candy = Child("Candy", p.holder);
      p.candy->AddComponent<ui::Image>()->set_sprite(engine::Sprites::Get("SceneCandy"));
      p.truck = Child("Truck", place);
      // The puff's expected heights are counted from this y of 100.
      p.truck->transform()->set_localPosition({10, 100, 0});
      p.truck->AddComponent<ui::Image>();
      // Trucks start hidden, so one that a test finds shown was shown by the map.
      p.truck->SetActive(false);
      LevelDetails details;
      details.disabledStars = p.holder;
      details.truckObj = p.truck;
      details.starsAchieved = {engine::Ref<GameObject>(p.star)};
      details.SeasonaltruckImage = {engine::Sprites::Get("SeasonalTruck")};
      map->challengeLevelDetails.push_back(details);
      track.push_back(p);
    }
    GameObject* fireworksParent = Child("FireworksParent", eventScreen);
    GameObject* fireworks = Child("Fireworks", fireworksParent);
    map->challengeCompletedParticle = fireworks->AddComponent<engine::ParticleSystem>();
    // The fireworks, like the popup and the event screen, are hidden through their parent.
    // Activating only the object itself would not make it visible.
    fireworksParent->SetActive(false);
    popupParent = Child("SeasonalRewardParent", canvas);
    popup = Child("SeasonalRewardPopup", popupParent);
    popup->AddComponent<ui::Canvas>();
    map->SeasonalEventRewardPopup = popup;
    coins = Child("Coins", popup)->AddComponent<ui::Text>();
    gems = Child("Gems", popup)->AddComponent<ui::Text>();
    map->seasonalEventRewardCoinText = coins;
    map->seasonalEventRewardGemText = gems;
    popupParent->SetActive(false);
    parent->SetActive(false);
    Step();
  }

  // Writes a save for the event. Levels beyond the end of stars are saved as unwon, so {1} means
  // one win and fourteen levels to go.
  static void SaveEvent(const std::vector<int>& stars, int current, int next) {
    for (int i = 0; i < levelmap::kSeasonalLevels; ++i)
      Global::starsAchievedPerSeasonalEvent[i] = i < static_cast<int>(stars.size()) ? stars[i] : 0;
    Global::SaveEventStarsAchievedPerLevel();
    Global::seasonalEventCurrentLevelNo = current;
    Global::seasonalEventNextLevelNo = next;
    Global::SaveEventCurrentLevelOfCities();
    // The live values are cleared after saving, so whatever the map shows later must have been
    // loaded from the save.
    Global::starsAchievedPerSeasonalEvent.assign(levelmap::kSeasonalLevels, 0);
    Global::seasonalEventCurrentLevelNo = Global::seasonalEventNextLevelNo = 0;
  }

  // Gives the sprite's name, or an empty string when the image has none. The object must have an
  // Image, since the result of GetComponent is used unchecked.
  static std::string Look(GameObject* go) {
    const engine::SpritePtr& s = go->GetComponent<ui::Image>()->sprite();
    return s ? s->name() : "";
  }
  // Lists each shown truck by index, so comparing with a one-element list also proves that no
  // second truck is visible.
  std::vector<int> EventTrucks() const {
    std::vector<int> shown;
    for (int i = 0; i < static_cast<int>(track.size()); ++i)
      if (ShownSelf(track[i].truck)) shown.push_back(i);
    return shown;
  }
  // The position is local to the puff's parent, so it compares with the truck's y of 100 only
  // while both hang under the same place.
  engine::Vector3 PuffAt() const { return map->teleportEffect->transform()->localPosition(); }

  std::shared_ptr<SeasonalWithArt> art;
  std::vector<EventPlace> track;
  GameObject* eventScreen = nullptr;
  GameObject* popupParent = nullptr;
  GameObject* popup = nullptr;
  ui::Text* coins = nullptr;
  ui::Text* gems = nullptr;
};

TEST_F(SeasonalTrackTest, ANewEventOpensItsFirstLevelWithGreyCandiesAndNoTeleport) {
  BuildTrack();
  Enter(0);
  EXPECT_TRUE(Shown(eventScreen));
  EXPECT_FALSE(Shown(screen)) << "the normal track stays hidden";
  EXPECT_EQ(Look(track[0].button), "EvOpen");
  for (int i = 1; i < 15; ++i) EXPECT_EQ(Look(track[i].button), "EvLocked") << "level " << i;
  for (int i = 0; i < 15; ++i) EXPECT_EQ(Look(track[i].candy), "CandyGrey") << "level " << i;
  for (int i = 0; i < 15; ++i) EXPECT_FALSE(ShownSelf(track[i].star)) << "the seasonal track shows no stars";
  EXPECT_EQ(Global::seasonalEventCurrentLevelNo, 0);
  EXPECT_EQ(Global::seasonalEventNextLevelNo, 0);
  // The glow belongs to the level's place, which is the parent of its button.
  EXPECT_EQ(GlowPlace(), track[0].button->transform()->parent()->gameObject());
  EXPECT_EQ(EventTrucks(), std::vector<int>{0});
  EXPECT_EQ(Look(track[0].truck), "SeasonalTruck");
  Step(40, 0.125f);
  EXPECT_EQ(Played(SoundState::SFX_TRUCK_POOF), 0);
  EXPECT_EQ(EventTrucks(), std::vector<int>{0});
}

TEST_F(SeasonalTrackTest, AWinMovesTheTruckOneLevelAndTheMoveIsSaved) {
  // Four wins make index 4 the next level while the truck is saved at 3, so entering leads to
  // exactly one jump, from 3 to 4.
  SaveEvent({1, 1, 1, 1}, 3, 3);
  BuildTrack();
  Enter(0);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(Look(track[i].button), "EvWon") << "level " << i;
    EXPECT_EQ(Look(track[i].candy), "CandyCol") << "level " << i;
  }
  EXPECT_EQ(Look(track[4].button), "EvOpen");
  for (int i = 5; i < 15; ++i) {
    EXPECT_EQ(Look(track[i].button), "EvLocked") << "level " << i;
    EXPECT_FALSE(ShownSelf(track[i].holder)) << "level " << i;
  }
  EXPECT_TRUE(ShownSelf(track[4].holder));
  EXPECT_EQ(Global::seasonalEventNextLevelNo, 4);
  EXPECT_EQ(EventTrucks(), std::vector<int>{3}) << "the truck starts one level before its target";
  // The row moves between a few preset x positions rather than to each level: a target of 4 uses
  // entry 1, and the last level, 14, uses entry 3.
  EXPECT_FLOAT_EQ(map->challangeScrollGrid->transform()->localPosition().x, map->challangeScrollXPos[1]);

  Step(40, 0.125f);
  EXPECT_EQ(EventTrucks(), std::vector<int>{4});
  // One puff sounds where the truck vanishes and one where it appears.
  EXPECT_EQ(Played(SoundState::SFX_TRUCK_POOF), 2);
  EXPECT_EQ(engine::PlayerPrefs::HasKey("securLN"), true);
  // Loading again replaces the live values, so the checks below see what the jump saved.
  Global::LoadEventCurrentLevelOfCities();
  EXPECT_EQ(Global::seasonalEventCurrentLevelNo, 4);
  EXPECT_EQ(Global::seasonalEventNextLevelNo, 4);
}

TEST_F(SeasonalTrackTest, TheWonTrackScrollsToItsLastLevelAndDrawsTheTruckWhereItStands) {
  // Unlike the normal track, a fully won event still draws the truck while its saved position is a
  // real level, here the last index, 14.
  SaveEvent(std::vector<int>(15, 1), 14, 14);
  BuildTrack();
  Enter(0);
  EXPECT_EQ(Look(track[14].button), "EvWon");
  EXPECT_FLOAT_EQ(map->challangeScrollGrid->transform()->localPosition().x, map->challangeScrollXPos[3]);
  EXPECT_FALSE(ShownSelf(glow));
  EXPECT_EQ(EventTrucks(), std::vector<int>{14});
  EXPECT_TRUE(ShownSelf(smoke));
}

TEST_F(SeasonalTrackTest, AFinishedOrTamperedTruckPositionDrawsNoTruckAndCrashesNothing) {
  for (int saved : {15, 99, -4}) {
    SCOPED_TRACE(saved);
    // Each round needs a fresh engine and fresh globals, so the fixture is restarted by hand. The
    // calls stay paired: the last SetUp is matched by the TearDown that GoogleTest runs after the
    // test.
    TearDown();
    SetUp();
    SaveEvent(std::vector<int>(15, 1), saved, saved);
    // Both lists still point at objects of the engine just torn down, and building appends to
    // them, so they must be emptied first.
    track.clear();
    places.clear();
    BuildTrack();
    Enter(0);
    // 15 is one past the last index, 14, so it counts as finished, and so does 99. Only -4 is
    // raised to a real level, 0.
    if (saved >= 15) {
      EXPECT_EQ(EventTrucks(), std::vector<int>{});
      EXPECT_FALSE(ShownSelf(smoke));
      EXPECT_FALSE(ShownSelf(map->teleportEffect->gameObject()));
    } else {
      EXPECT_EQ(EventTrucks(), std::vector<int>{0}) << "a negative position is held to the first level";
    }
  }
}

TEST_F(SeasonalTrackTest, OnTheBalloonStreetThePuffStandsHighAboveTheTruckAndBelowItAfterATeleport) {
  // One win with the truck saved at 0 gives a jump to index 1. The puff waits at 230, that is 100
  // + 130, and ends at 74, that is 100 - 26, measured at the new truck.
  SaveEvent({1}, 0, 0);
  BuildTrack();
  Enter(levelmap::kBalloonStreet);
  EXPECT_EQ(EventTrucks(), std::vector<int>{0});
  EXPECT_FLOAT_EQ(PuffAt().y, 100 + 130);
  EXPECT_FALSE(ShownSelf(smoke)) << "the balloon has no smoke";
  Step(40, 0.125f);
  EXPECT_EQ(EventTrucks(), std::vector<int>{1});
  EXPECT_FLOAT_EQ(PuffAt().y, 100 - 26);
}

TEST_F(SeasonalTrackTest, ArtTheEventLacksLeavesTheScenesLook) {
  // With no art, each lookup returns null and the sprites set in BuildTrack stay. The truck's
  // image comes from the level details, so it does not depend on this art.
  art->art.clear();
  BuildTrack();
  Enter(0);
  EXPECT_EQ(Look(track[0].button), "SceneButton");
  EXPECT_EQ(Look(track[3].candy), "SceneCandy");
  EXPECT_EQ(EventTrucks(), std::vector<int>{0}) << "the rest of the track is still drawn";
}

TEST_F(SeasonalTrackTest, AWonEventPlaysTheFireworksThenShowsTheRewardPopupWithWholeAmounts) {
  Global::set_isSeasonalEventCompleted(true);
  BuildTrack();
  Enter(0);
  // After 0.625 s the fireworks are running. The 24 steps further down add three seconds, and by
  // then they have been hidden and the popup has taken their place.
  Step(5, 0.125f);
  EXPECT_TRUE(Shown(map->challengeCompletedParticle->gameObject()));
  EXPECT_TRUE(map->playParticleOnce);
  EXPECT_EQ(Played(SoundState::SFX_FIREWORK), 1);
  EXPECT_FALSE(Shown(popup));
  Step(24, 0.125f);
  EXPECT_FALSE(Shown(map->challengeCompletedParticle->gameObject()));
  ASSERT_TRUE(Shown(popup));
  EXPECT_EQ(popup->GetComponent<ui::Canvas>()->sortingOrder(), levelmap::kEventRewardPopupOrder);
  // The amounts must appear as plain whole numbers, without decimals or separators.
  EXPECT_EQ(coins->text(), "30000");
  EXPECT_EQ(gems->text(), "30");

  // The fireworks play once per map.
  host->changeState(StateID::MainMenuState, false);
  Enter(0);
  Step(30, 0.125f);
  EXPECT_EQ(Played(SoundState::SFX_FIREWORK), 1);
}

TEST_F(SeasonalTrackTest, AnEventNotYetWonShowsNeitherFireworksNorPopup) {
  BuildTrack();
  Enter(0);
  // Asking for the popup directly has no effect either while the event is not marked as won.
  map->EnableSeasonalEventRewardPopup();
  Step(40, 0.125f);
  EXPECT_FALSE(Shown(popup));
  EXPECT_EQ(Played(SoundState::SFX_FIREWORK), 0);
  map->ClaimSeasonalReward();
  EXPECT_EQ(art->clicked, 1) << "nothing to claim";
}

TEST_F(SeasonalTrackTest, TheClaimEndsTheJoinedStateAndReturnsToTheCityMapHalfASecondLater) {
  Global::set_isSeasonalEventCompleted(true);
  Global::set_IsChallengeTimerStarted(true);
  BuildTrack();
  Enter(0);
  map->EnableSeasonalEventRewardPopup();
  map->ClaimSeasonalReward();
  EXPECT_EQ(art->clicked, 0);
  EXPECT_FALSE(Global::IsChallengeTimerStarted());
  EXPECT_TRUE(Shown(popup)) << "it closes after half a second";
  // Three steps make 0.375 s, still inside the half second; two more make 0.625 s, just past it.
  Step(3, 0.125f);
  EXPECT_TRUE(Shown(popup));
  Step(2, 0.125f);
  EXPECT_FALSE(Shown(popup));
  EXPECT_TRUE(Global::loadCitySelectionStateFromIngame);
  EXPECT_TRUE(MenuSystem::isBackDisabled) << "the curtain closes on the way to the city map";
}

TEST_F(SeasonalTrackTest, TheResultScreensCallsReachTheLiveMapWithoutTheEventFeature) {
  Global::set_isSeasonalEventCompleted(true);
  BuildTrack();
  // The fake goes first, so the calls below are answered by what InstallSeasonalTrackAnswers puts
  // in its place.
  engine().RemoveService<contracts::SeasonalEvent>();
  levelmap::InstallSeasonalTrackAnswers(engine());
  contracts::SeasonalEvent& seasonal = contracts::Get<contracts::SeasonalEvent>();
  EXPECT_FALSE(seasonal.IsSeasonalEventRewardPopupShown());
  seasonal.CallSeasonalEventParticleCoroutine();
  // The 3.75 s cover the whole run of the fireworks, after which the popup counts as shown.
  Step(30, 0.125f);
  EXPECT_TRUE(seasonal.IsSeasonalEventRewardPopupShown());
  seasonal.ClaimSeasonalReward();
  Step(5, 0.125f);
  EXPECT_FALSE(Shown(popup));
}

TEST_F(SeasonalTrackTest, FireworksOfARewardPaidWhileNoMapWasLoadedPlayOnTheNextMap) {
  // The fifteenth level won in the street's scene, where no level map is:
  // the reward's fireworks and popup used to be lost.
  Global::set_isSeasonalEventCompleted(true);
  // 300 differs from the 30000 that the popup shows when no amount is set, so the text proves that
  // the paid reward is used.
  Global::seasonalEventCoinRewarded = 300;
  engine().RemoveService<contracts::SeasonalEvent>();
  levelmap::InstallSeasonalTrackAnswers(engine());
  // No map exists yet at this call, so the request has to be kept until one is entered.
  contracts::Get<contracts::SeasonalEvent>().CallSeasonalEventParticleCoroutine();
  BuildTrack();

  // The event is over, so the map shows the street's own track.
  Enter(5);
  // One second is enough for the fireworks to start; the 26 steps after it bring the total to 4.25
  // s, when the popup is up.
  Step(8, 0.125f);
  EXPECT_EQ(Played(SoundState::SFX_FIREWORK), 1);
  Step(26, 0.125f);
  EXPECT_TRUE(Shown(popup));
  EXPECT_EQ(coins->text(), "300");

  // Once only: the next visit owes nothing.
  popupParent->SetActive(false);
  // Leaving and entering again would replay the fireworks if the kept request were not used up by
  // the first visit. The sound count therefore stays at 1.
  host->changeState(StateID::MainMenuState, false);
  Enter(5);
  Step(34, 0.125f);
  EXPECT_EQ(Played(SoundState::SFX_FIREWORK), 1);
}

}  // namespace
}  // namespace levelmap_test
