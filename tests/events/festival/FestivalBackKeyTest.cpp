// The festival's back key and its re-check after a lost connection: which
// frames close the top festival popup, which screens keep the key for
// themselves, and the event check run once when the connection and the
// server time come back.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "events/festival/FestivalBackKey.h"

namespace events::festival {
namespace {

FestivalBackKey::Frame OnAFestivalScreen() {
  FestivalBackKey::Frame f;
  f.festivalOn = true;
  f.online = true;
  f.serverTimeSet = true;
  f.backKeyDown = true;
  f.screen = StateID::LevelSelectionState;
  f.sceneName = "RVF1";
  f.cityId = 24;
  return f;
}

TEST(FestivalBackKeyTest, TheKeyClosesTheTopFestivalPopupOnlyWhereNoOtherScreenAnswersIt) {
  struct Case {
    const char* name;
    void (*change)(FestivalBackKey::Frame&);
    bool closes;
  } cases[] = {
      {"a festival screen", [](FestivalBackKey::Frame&) {}, true},
      {"a scene with no screen machine", [](FestivalBackKey::Frame& f) { f.screen.reset(); }, true},
      {"a later festival street", [](FestivalBackKey::Frame& f) { f.cityId = 25; }, true},
      {"offline (the key still closes)", [](FestivalBackKey::Frame& f) { f.online = false; }, true},
      {"no key", [](FestivalBackKey::Frame& f) { f.backKeyDown = false; }, false},
      {"the festival switched off", [](FestivalBackKey::Frame& f) { f.festivalOn = false; }, false},
      {"back disabled", [](FestivalBackKey::Frame& f) { f.backDisabled = true; }, false},
      {"the pause menu", [](FestivalBackKey::Frame& f) { f.screen = StateID::PauseMenuState; }, false},
      {"the city map", [](FestivalBackKey::Frame& f) { f.screen = StateID::CitySelectionState; }, false},
      {"the level", [](FestivalBackKey::Frame& f) { f.screen = StateID::InGameState; }, false},
      {"the splash scene", [](FestivalBackKey::Frame& f) { f.sceneName = "Splash"; }, false},
      {"an ordinary street", [](FestivalBackKey::Frame& f) { f.cityId = 23; }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FestivalBackKey keys;
    FestivalBackKey::Frame frame = OnAFestivalScreen();
    c.change(frame);
    EXPECT_EQ(keys.Step(frame).closeTopPopup, c.closes);
  }
}

TEST(FestivalBackKeyTest, TheEventIsCheckedOnceWhenTheConnectionAndTheServerTimeAreBack) {
  FestivalBackKey keys;
  FestivalBackKey::Frame frame = OnAFestivalScreen();
  frame.backKeyDown = false;
  const auto checks = [&](bool online, bool serverTime) {
    frame.online = online;
    frame.serverTimeSet = serverTime;
    return keys.Step(frame).checkEventTimings;
  };
  EXPECT_FALSE(checks(true, true)) << "nothing was lost";
  EXPECT_FALSE(checks(false, true));
  EXPECT_FALSE(checks(true, false)) << "checked before the server time came";
  EXPECT_TRUE(checks(true, true));
  EXPECT_FALSE(checks(true, true)) << "checked twice";

  // While the festival is off nothing is marked, so nothing is checked later.
  frame.festivalOn = false;
  EXPECT_FALSE(checks(false, false));
  frame.festivalOn = true;
  EXPECT_FALSE(checks(true, true));
}

}  // namespace
}  // namespace events::festival
