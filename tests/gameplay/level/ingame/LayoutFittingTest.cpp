// Fitting a street to the screen: the ratio key, the camera size per key and
// street, the space street's lifted play field, and the tutorial hands of the
// first two streets.

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "InGameTestSupport.h"
#include "contracts/Tutorial.h"
#include "engine/core/Log.h"

namespace ingame_test {
namespace {

using ingame_layout::CameraSize;
using ingame_layout::RatioKey;

TEST(RatioKeyTest, TheKeyIsTheRatioCutToFourCharacters) {
  const struct {
    int width, height;
    const char* key;
  } rows[] = {
      {2340, 1080, "2.16"}, {1280, 800, "1.6"},  {1281, 800, "1.60"},  {2160, 1080, "2"},   {1920, 1080, "1.77"},
      {1024, 768, "1.33"},  {1024, 600, "1.70"}, {2400, 1080, "2.22"}, {1500, 1000, "1.5"}, {1000, 1000, "1"},
      {1279, 800, "1.59"},  {0, 720, ""},        {1280, 0, ""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::to_string(row.width) + " x " + std::to_string(row.height));
    EXPECT_EQ(RatioKey(static_cast<float>(row.width), static_cast<float>(row.height)), row.key);
  }
}

// The camera table as the game's designers keep it: a default for every
// street (nothing: unchanged) and the streets that differ.
struct SizeRow {
  const char* key;
  std::optional<float> others;
  std::map<int, float> streets;
};

TEST(CameraSizeTest, EveryKeyAndStreetGetsTheTablesSize) {
  const std::optional<float> unchanged;
  const SizeRow rows[] = {
      {"1.5", 5.9f, {{12, 6.3f}, {14, 6.5f}, {20, 7}}},
      {"1.50", 5.9f, {{12, 6.3f}, {14, 5.6f}, {20, 5}}},
      {"1.59", 5.6f, {{12, 6.0f}, {20, 5}}},
      {"1.60", 5.6f, {{12, 6.0f}, {14, 6.3f}, {20, 6.5f}}},
      {"1.6", 5.6f, {{12, 6}, {16, 6}, {14, 6.2f}, {20, 6.5f}}},
      {"1.77", 5.3f, {{14, 6}, {20, 5.9f}}},
      {"1.33", 6.65f, {{14, 7.5f}, {20, 7.9f}}},
      {"1.70", 5.2f, {{14, 5.8f}, {20, 6.2f}}},
      {"1.66", 5.3f, {{12, 5.6f}, {14, 6}, {19, 6.5f}, {20, 6.4f}}},
      {"1.42", 6.5f, {{14, 6.9f}, {20, 5}}},
      {"2.05", unchanged, {{5, 5.5f}, {14, 5.5f}, {12, 5.55f}, {20, 5.2f}}},
      {"2.16", unchanged, {{5, 5}, {20, 5}, {12, 5.1f}, {14, 5.22f}}},
      {"2.22", unchanged, {{5, 5.1f}, {12, 5.1f}, {14, 5.1f}, {20, 5}}},
      {"2.09", unchanged, {{5, 5.2f}, {12, 5.4f}, {14, 5.22f}, {20, 5}}},
      {"1.52", 6.1f, {{20, 7}}},
      {"1.19", 6.8f, {{11, 7.3f}, {12, 7.3f}, {14, 7.3f}, {19, 7.3f}, {20, 8.8f}}},
      {"1.24", 6.8f, {{11, 7.3f}, {12, 7.3f}, {14, 7.3f}, {19, 7.3f}, {20, 8.4f}}},
      {"1.20", unchanged, {{14, 5.6f}, {20, 8.6f}}},
      {"2", unchanged, {{14, 5.6f}, {20, 5.4f}}},
      {"2.45", 4.64f, {}},
      {"1.16", 7.22f, {{5, 7.5f}, {11, 7.8f}, {12, 7.8f}, {14, 7.8f}, {16, 7.8f}, {20, 8.25f}}},
      {"2.14", unchanged, {{5, 5}, {20, 5}, {14, 5.6f}}},
      {"1.8", unchanged, {{14, 5.6f}, {20, 5}}},
  };
  for (const SizeRow& row : rows) {
    for (int street = 0; street <= 24; ++street) {
      SCOPED_TRACE(std::string(row.key) + " on street " + std::to_string(street));
      auto found = row.streets.find(street);
      const std::optional<float> expected = found != row.streets.end() ? found->second : row.others;
      const std::optional<float> size = CameraSize(row.key, street);
      ASSERT_EQ(size.has_value(), expected.has_value());
      if (expected) {
        EXPECT_FLOAT_EQ(*size, *expected);
      }
    }
  }
}

// Only the space street raises its play field, and only at its two widest
// keys; every other street and key keeps it where the scene has it.
TEST(CameraSizeTest, OnlyTheSpaceStreetsWidestKeysLiftThePlayField) {
  const char* keys[] = {"1.5",  "1.50", "1.59", "1.60", "1.6",  "1.77", "1.33", "1.70", "1.66", "1.42", "2.05", "2.16",
                        "2.22", "2.09", "1.52", "1.19", "1.24", "1.20", "2",    "2.45", "1.16", "2.14", "1.8",  ""};
  for (const char* key : keys) {
    for (int street = 0; street <= 24; ++street) {
      SCOPED_TRACE(std::string(key) + " on street " + std::to_string(street));
      const bool lifts = street == 14 && (std::string(key) == "2.16" || std::string(key) == "2.09");
      EXPECT_EQ(ingame_layout::LiftsPlayField(key, street), lifts);
    }
  }
}

class LayoutTest : public InGameTest {
 protected:
  float Fit(int width, int height, int street) {
    Global::cityID = street;
    engine::Screen::SetSize(width, height);
    camera->orthographicSize = kSceneCameraSize;
    screen->ComputeSize();
    return camera->orthographicSize;
  }
  // A tutorial step object with both tapping hands, hidden until shown.
  GameObject* Step(int id, bool shown) {
    GameObject* step = Child("Step" + std::to_string(id), ui);
    for (const char* hand : {"Tapping_Hand_Right", "Tapping_Hand_Left"})
      Child(hand, step)->AddComponent<engine::ui::RectTransform>()->set_anchoredPosition({1, 1});
    step->SetActive(shown);
    tutorial->steps[id] = step;
    return step;
  }
  static engine::Vector2 Hand(GameObject* step, const char* hand) {
    return step->transform()->Find(hand)->gameObject()->GetComponent<engine::ui::RectTransform>()->anchoredPosition();
  }
  using InGameTest::Step;
};

TEST_F(LayoutTest, ScreensJustEitherSideOfSixteenByTenFitDifferently) {
  BuildScene();
  EXPECT_FLOAT_EQ(Fit(1280, 800, 14), 6.2f);
  EXPECT_FLOAT_EQ(Fit(1281, 800, 14), 6.3f);
  EXPECT_FLOAT_EQ(Fit(1280, 800, 16), 6.0f);
  EXPECT_FLOAT_EQ(Fit(1281, 800, 16), 5.6f);
  EXPECT_FLOAT_EQ(Fit(1280, 800, 12), 6.0f);
  EXPECT_FLOAT_EQ(Fit(1281, 800, 12), 6.0f);
  EXPECT_FLOAT_EQ(Fit(1280, 800, 20), 6.5f);
  EXPECT_FLOAT_EQ(Fit(1281, 800, 20), 6.5f);
  EXPECT_EQ(screen->targetWidth, 1281.0f);
  EXPECT_EQ(screen->targetHeight, 800.0f);
}

TEST_F(LayoutTest, ScreensOutsideTheTableKeepTheScenesSizeExceptWhereAStreetSetsOne) {
  BuildScene();
  EXPECT_FLOAT_EQ(Fit(2400, 1080, 0), kSceneCameraSize);
  EXPECT_FLOAT_EQ(Fit(2400, 1080, 5), 5.1f);
  EXPECT_FLOAT_EQ(Fit(1000, 1000, 3), kSceneCameraSize);
  EXPECT_FLOAT_EQ(Fit(1000, 1000, 20), 5.0f);
  EXPECT_FLOAT_EQ(Fit(1000, 1000, 14), 5.6f);
  EXPECT_FLOAT_EQ(Fit(2700, 1100, 14), 4.64f);
  EXPECT_FLOAT_EQ(Fit(1520, 1000, 14), 6.1f);
}

// A minimised window keeps one pixel on the engine's screen: its extreme
// ratio is simply a key outside the table.
TEST_F(LayoutTest, AMinimisedWindowFallsToTheLastRow) {
  BuildScene();
  EXPECT_FLOAT_EQ(Fit(1280, 0, 3), kSceneCameraSize);
  EXPECT_FLOAT_EQ(Fit(0, 720, 20), 5.0f);
  EXPECT_FLOAT_EQ(Fit(0, 720, 14), 5.6f);
}

TEST_F(LayoutTest, TheSpaceStreetsWidestScreensLiftThePlayField) {
  BuildScene();
  engine::Transform* field = screen->gamePlay->transform()->parent();
  Fit(1920, 1080, 14);
  EXPECT_EQ(field->localPosition(), (engine::Vector3{0, 0, 0}));
  Fit(2340, 1080, 14);
  EXPECT_EQ(field->localPosition(), (engine::Vector3{0, 0.3f, 0}));
  field->set_localPosition({});
  Fit(2258, 1080, 14);  // 2.0907407: key 2.09
  EXPECT_EQ(field->localPosition(), (engine::Vector3{0, 0.3f, 0}));
  field->set_localPosition({});
  Fit(2340, 1080, 5);
  EXPECT_EQ(field->localPosition(), (engine::Vector3{0, 0, 0}));
}

// The pasta street's white-sauce and cheesecake steps are aimed by the
// tutorial at what they name; fitting the screen leaves their hand places
// as the step's message has them, at every shape.
TEST_F(LayoutTest, ThePastaStreetsStepsKeepTheirHandPlacesAtEveryShape) {
  BuildScene();
  std::vector<GameObject*> steps;
  for (int id : {70, 78, 32, 33, 34, 35}) steps.push_back(Step(id, true));
  for (auto [width, height] : {std::pair{1024, 768}, std::pair{1920, 1080}, std::pair{1280, 800}, std::pair{1500, 1000},
                               std::pair{2400, 1080}}) {
    Fit(width, height, 0);
    for (GameObject* step : steps)
      for (const char* hand : {"Tapping_Hand_Right", "Tapping_Hand_Left"})
        EXPECT_EQ(Hand(step, hand), (engine::Vector2{1, 1}))
            << step->name() << " " << hand << " at " << width << "x" << height;
  }
}

TEST_F(LayoutTest, ThePizzaStreetsHandsFollowTheirStep) {
  BuildScene();
  GameObject* select = Step(112, true);
  Fit(1280, 800, 1);
  EXPECT_EQ(Hand(select, "Tapping_Hand_Right"), (engine::Vector2{-196, -140}));
  Fit(1500, 1000, 1);
  EXPECT_EQ(Hand(select, "Tapping_Hand_Right"), (engine::Vector2{-202, -137}));
  Fit(1920, 1080, 1);
  EXPECT_EQ(Hand(select, "Tapping_Hand_Right"), (engine::Vector2{-185, -133}));

  GameObject* wings = Step(101, true);
  Fit(1280, 800, 1);
  EXPECT_EQ(Hand(wings, "Tapping_Hand_Right"), (engine::Vector2{-202, -137}));
  EXPECT_EQ(Hand(select, "Tapping_Hand_Right"), (engine::Vector2{-185, -133})) << "left where 16:9 put it";
}

// Entering fits the pasta street (once from the refill button, once
// directly) without a look at its lessons: they aim their hands themselves.
TEST_F(LayoutTest, EveryEntryFitsThePastaStreetWithoutMovingItsLessons) {
  Global::cityID = 0;
  BuildScene();
  engine::Screen::SetSize(1920, 1080);
  struct CountingTutorial : FakeTutorial {
    int lookups = 0;
    GameObject* inGameOnBoardingObj(InGameBoardingIDs id) override {
      ++lookups;
      return FakeTutorial::inGameOnBoardingObj(id);
    }
  };
  auto counting = Add<CountingTutorial>();
  Serve<contracts::Tutorial>(counting);
  Enter();
  EXPECT_FLOAT_EQ(camera->orthographicSize, 5.3f);
  EXPECT_EQ(counting->lookups, 0);
}

}  // namespace
}  // namespace ingame_test
