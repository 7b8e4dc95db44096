// Every street's stations as play shows them, with the art the program reads
// for the street: the level-1 set-up is checked in the scene tests
// (StreetArtTest); what shows once play starts (a plate laid and a dish on
// it, a machine filled, a pan cooking) and the stations a later level
// unlocks are checked here, with the same rule (support/StationPictures.h):
// no two pictures at one drawing order on each other beyond a small margin
// unless one is the other's child, no machine's second picture set off its
// body, and no lamp or lock on no station.
//
// Level 1 is played by the bot with the program's own wiring; every half
// second of its first minute the shown pictures are looked at, and two that
// lie on each other at two looks in a row are a fault (a piece in flight or
// carried by the hand passes over others for a moment). Level 5 is looked
// at as it opens.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "autoplay/LevelRun.h"
#include "autoplay/Streets.h"
#include "engine/render/Screen.h"
#include "program/ProgramInProcess.h"
#include "state/global/Global.h"
#include "support/StationPictures.h"

namespace {

class StationsInPlayJourney : public programtest::ProgramInProcessTest, public ::testing::WithParamInterface<int> {
 protected:
  StationsInPlayJourney() : ProgramInProcessTest("stations-in-play", "StationsInPlay#1") {}

  autoplay::PlayOptions Player(int street) {
    autoplay::PlayOptions play;
    play.street = street;
    play.bot.street = street;
    play.onStarted = [this] { started_ = true; };
    return play;
  }

  bool started_ = false;
};

// What one look at the shown pictures finds: pictures on each other, a
// machine's pictures of one size set off each other, lamps and locks on no
// station.
std::set<std::string> StationFaults() {
  const std::vector<stationpictures::ShownPicture> shown = stationpictures::ShownPictures();
  std::set<std::string> faults;
  for (const std::string& pair : stationpictures::OnEachOther(shown)) faults.insert(pair);
  for (const std::string& pair : stationpictures::DrawnTwice(shown)) faults.insert("drawn twice: " + pair);
  for (const std::string& lamp : stationpictures::FloatingLamps(shown)) faults.insert("lamp on no station: " + lamp);
  for (const std::string& lock : stationpictures::FloatingLocks(shown)) faults.insert("lock on no station: " + lock);
  return faults;
}

TEST_P(StationsInPlayJourney, TheStationsLieApartOncePlayStarts) {
  const int street = GetParam();
  engine::Screen::SetSize(1280, 720);
  Global::citiesUnlocked[static_cast<size_t>(street)] = true;
  autoplay::PlayOptions play = Player(street);
  constexpr float kLookEvery = 0.5f, kPlayFor = 60.0f;
  float played = 0.0f, nextLook = 0.0f;
  std::set<std::string> lastLook, faults;
  play.frame = [&](float& stepped) {
    if (!StepFrame(stepped)) return false;
    if (!started_) return true;
    played += stepped;
    if (played >= nextLook) {
      nextLook += kLookEvery;
      std::set<std::string> look = StationFaults();
      for (const std::string& f : look)
        if (lastLook.count(f)) faults.insert(f);
      lastLook = std::move(look);
    }
    return played < kPlayFor;
  };
  const autoplay::LevelOutcome outcome = autoplay::PlayLevel({false, 1}, play);
  ASSERT_TRUE(outcome.started) << autoplay::Describe(outcome);
  EXPECT_GT(outcome.touches, 0) << "the bot played nothing: " << autoplay::Describe(outcome);
  EXPECT_EQ(std::vector<std::string>(faults.begin(), faults.end()), std::vector<std::string>{})
      << "street " << street << ", level 1 in play";
}

TEST_P(StationsInPlayJourney, TheFifthLevelsStationsLieApartAsItOpens) {
  const int street = GetParam();
  engine::Screen::SetSize(1280, 720);
  Global::citiesUnlocked[static_cast<size_t>(street)] = true;
  autoplay::PlayOptions play = Player(street);
  std::set<std::string> faults;
  bool looked = false;
  float since = 0.0f;
  play.frame = [&](float& stepped) {
    if (!StepFrame(stepped)) return false;
    if (!started_) return true;
    // A moment for the stations' set-up once the level lets the player in.
    since += stepped;
    if (since < 0.5f) return true;
    faults = StationFaults();
    looked = true;
    return false;
  };
  const autoplay::LevelOutcome outcome = autoplay::PlayLevel({false, 5}, play);
  ASSERT_TRUE(outcome.started) << autoplay::Describe(outcome);
  ASSERT_TRUE(looked);
  EXPECT_EQ(std::vector<std::string>(faults.begin(), faults.end()), std::vector<std::string>{})
      << "street " << street << ", level 5 as it opens";
}

std::vector<int> BotStreets() {
  std::vector<int> streets;
  for (int street = 0; street < 64; ++street)
    if (autoplay::FindStreet(street) != nullptr) streets.push_back(street);
  return streets;
}

INSTANTIATE_TEST_SUITE_P(EveryStreet, StationsInPlayJourney, ::testing::ValuesIn(BotStreets()),
                         [](const auto& p) { return "street" + std::to_string(p.param); });

}  // namespace
