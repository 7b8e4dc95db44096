// The street list (contracts/Streets.def) as the running program and the bot
// read it: each row's scene is registered by the program under the row's
// name, the bot plays the street in that scene with a reader of its own, and
// once the street's level is open the kitchen that serves the street's
// contract is the row's kitchen kind. A row whose columns disagree (a scene
// name the builder does not register, the kitchen kind of another street)
// breaks one of these.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "autoplay/LevelRun.h"
#include "autoplay/Readers.h"
#include "autoplay/Streets.h"
#include "contracts/Contract.h"
#include "contracts/kitchens/StreetKitchen.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "gameplay/level/session/GameManager.h"
#include "program/ProgramInProcess.h"
#include "state/global/Global.h"

namespace {

using programtest::kFrame;

struct StreetListRow {
  int id;
  const char* botName;
  const char* scene;
  contracts::StreetKitchenId kitchen;
};

const std::vector<StreetListRow>& StreetListRows() {
  static const std::vector<StreetListRow> rows = {
#define TARVELLO_STREET(id, folder, builder, botName, scene, kitchen, reader, art) \
  {id, botName, scene, contracts::StreetKitchenId::kitchen},
#include "contracts/Streets.def"
#undef TARVELLO_STREET
  };
  return rows;
}

class StreetListWiringTest : public programtest::ProgramInProcessTest {
 protected:
  StreetListWiringTest() : ProgramInProcessTest("street-list-wiring", "StreetListWiring#1") {}

  // Level 1 of the street opened as from the level map, until play starts.
  bool OpenFirstLevel(const autoplay::StreetPlay& street) {
    Global::citiesUnlocked[static_cast<size_t>(street.id)] = true;
    autoplay::PrepareLevel({false, 1}, false, street.id);
    Global::set_isMissionOnBoardingDone(true);
    Global::set_isAchievementOnBoardingDone(true);
    Global::set_isCollectAllCoinsOnBoardingDone(true);
    engine::SceneManager::LoadScene(street.scene);
    for (int i = 0; i < 200; ++i) {
      engine_.Step(kFrame);
      GameManager* session = GameManager::instance();
      if (session && session->gameObject()->activeInHierarchy() && GameManager::canGoInside) return true;
    }
    return false;
  }
};

TEST_F(StreetListWiringTest, EveryRowIsAStreetThatTheProgramRegistersTheBotPlaysAndItsKitchenServes) {
  ASSERT_FALSE(StreetListRows().empty());
  for (size_t i = 0; i < StreetListRows().size(); ++i) {
    const StreetListRow& row = StreetListRows()[i];
    SCOPED_TRACE(row.botName);
    EXPECT_TRUE(engine::SceneManager::HasScene(row.scene)) << "the program does not register " << row.scene;

    const autoplay::StreetPlay* street = autoplay::FindStreet(row.id);
    ASSERT_NE(street, nullptr) << "the bot does not play street " << row.id;
    EXPECT_EQ(std::string(street->scene), row.scene);
    EXPECT_EQ(std::string(street->name), row.botName);
    EXPECT_NE(autoplay::ReaderFor(row.id), nullptr) << "the bot has no reader for street " << row.id;

    ASSERT_TRUE(OpenFirstLevel(*street)) << "play did not start on " << row.scene;
    ASSERT_EQ(engine::SceneManager::GetActiveScene().name(), row.scene);
    auto& kitchen = contracts::Get<contracts::StreetKitchen>();
    EXPECT_NE(kitchen.dustbin(row.kitchen), nullptr)
        << "the live kitchen does not answer for the row's kitchen kind: the customers' throws miss its dust bin";
    // The neighbouring row's kind is another street's kitchen.
    const StreetListRow& other = StreetListRows()[i + 1 < StreetListRows().size() ? i + 1 : 0];
    if (other.id != row.id) {
      EXPECT_EQ(kitchen.dustbin(other.kitchen), nullptr) << other.botName;
    }
  }
}

TEST_F(StreetListWiringTest, TheBotRefusesAStreetThatIsNotInTheList) {
  const int afterTheLast = StreetListRows().back().id + 1;
  EXPECT_EQ(autoplay::FindStreet(afterTheLast), nullptr);
  EXPECT_EQ(autoplay::ReaderFor(afterTheLast), nullptr);
  EXPECT_EQ(autoplay::FindStreet(-1), nullptr);
}

}  // namespace
