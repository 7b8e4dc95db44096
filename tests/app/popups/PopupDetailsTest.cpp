// The authored popup details (the packaged file and broken ones) and the
// popup width fitter.

#include <gtest/gtest.h>

#include <filesystem>

#include "app/popups/PopupDetails.h"
#include "app/popups/PopupResizer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/storage/Paths.h"
#include "support/EngineTest.h"

namespace {

using K = PopupItemList;
using L = PopupLocation;

TEST(PopupDetails, PackagedDetailsReadCompletelyAndCoverEveryKindWithAStep) {
  // The capture starts before the load, so a single record skipped with a warning in the packaged
  // file fails the test.
  engine::LogCapture log;
  std::shared_ptr<PopupDetailsHandler> details = PopupDetailsHandler::Load();
  EXPECT_EQ(log.Count(engine::LogType::Warning), 0u);
  for (K kind : {K::CustomerService, K::DailyRewards, K::StarterPack, K::PushPermission, K::RVFMainMenu,
                 K::GenericRewardPopup, K::ZuzePopupIntro, K::kinoaTwoCTA}) {
    SCOPED_TRACE(ToString(kind));
    EXPECT_NE(details->Find(kind), nullptr);
  }
  // Retired kinds need no details.
  EXPECT_EQ(details->Find(K::LocationPurchase), nullptr);
  const Popup* reward = details->Find(K::GenericRewardPopup);
  ASSERT_NE(reward, nullptr);
  EXPECT_EQ(reward->popupLocation, L::ButtonClick);
}

// A record is dropped for an unknown name, a number outside the range, a priority that is not a
// whole number, a flag that is not a boolean, or for not being an object. Each drop costs one
// warning and leaves the records after it alone.
TEST(PopupDetails, BrokenRecordsAreSkippedAndTheRestKept) {
  engine::LogCapture log;
  PopupDetailsHandler details = PopupDetailsHandler::Parse(R"({"popup": [
      {"popupDetails": "PiggyBank", "popupLocation": "CityMapfromResultOrSettings", "priority": 4, "showConsecutive": true},
      {"popupDetails": 26, "popupLocation": 9, "priority": -2},
      {"popupDetails": "NoSuchKind", "popupLocation": "ButtonClick", "priority": 1, "showConsecutive": false},
      {"popupDetails": 95, "popupLocation": "ButtonClick", "priority": 1},
      {"popupDetails": "FriendRefer", "popupLocation": "Nowhere", "priority": 1},
      {"popupDetails": "FriendRefer", "popupLocation": 18, "priority": 1},
      {"popupDetails": "SuperChef", "popupLocation": "ButtonClick", "priority": "high"},
      {"popupDetails": "SuperChef", "popupLocation": "ButtonClick", "priority": 1.5},
      {"popupDetails": "SuperChef", "popupLocation": "ButtonClick", "priority": 1, "showConsecutive": "yes"},
      "PiggyBank",
      {"popupDetails": "PiggyBank", "popupLocation": "ButtonClick", "priority": 9, "showConsecutive": false}
  ]})");
  // Of eleven items eight are dropped. The second PiggyBank record is well formed, so it is kept
  // in the list without a warning, and Find simply meets the first one earlier.
  ASSERT_EQ(details.popup.size(), 3u);
  EXPECT_EQ(log.Count(engine::LogType::Warning), 8u);

  // The first record of a kind wins.
  const Popup* piggy = details.Find(K::PiggyBank);
  ASSERT_NE(piggy, nullptr);
  EXPECT_EQ(piggy->popupLocation, L::CityMapfromResultOrSettings);
  EXPECT_EQ(piggy->priority, 4);
  EXPECT_TRUE(piggy->showConsecutive);
  // Numbers serve as well as names; a missing consecutive flag is false.
  const Popup* quest = details.Find(K::QuestPopup);
  ASSERT_NE(quest, nullptr);
  EXPECT_EQ(quest->popupLocation, L::LevelSelectionFromCityMapOrResult);
  EXPECT_EQ(quest->priority, -2);
  EXPECT_FALSE(quest->showConsecutive);
  EXPECT_EQ(details.Find(K::SuperChef), nullptr);
  EXPECT_EQ(details.Find(K::FriendRefer), nullptr);
}

TEST(PopupDetails, UnreadableOrMissingDataGivesNoRecords) {
  for (const char* text : {"", "[]", "{\"popup\": 3}", "{\"other\": []}", "{\"popup\": [", "null"}) {
    SCOPED_TRACE(text);
    // A fresh capture for each text, so exactly one warning is expected per text, whether it fails
    // to parse or has the wrong shape.
    engine::LogCapture log;
    EXPECT_TRUE(PopupDetailsHandler::Parse(text).popup.empty());
    EXPECT_EQ(log.Count(engine::LogType::Warning), 1u);
  }

  const std::filesystem::path empty = std::filesystem::temp_directory_path() / "tarvello_popup_details_missing";
  // The resources folder exists but holds no details, so it is the file that is missing and not
  // the directory.
  std::filesystem::create_directories(empty / "resources");
  engine::Paths::set_assetsPath(empty.string());
  engine::LogCapture log;
  std::shared_ptr<PopupDetailsHandler> details = PopupDetailsHandler::Load();
  // The assets path is global. It is put back before the first assertion, which could leave the
  // test early and let later tests read the empty folder.
  engine::Paths::ResetForTests();
  ASSERT_NE(details, nullptr);
  EXPECT_TRUE(details->popup.empty());
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "popup details resource is missing"));
}

class PopupResizerTest : public testing_support::EngineTest {};

// The resizer counts the active children of its row and uses the count to pick an index in its
// three tables. Three buttons give index 1, that is 300, 280 and 140; four would need index 2,
// which tables of two entries do not have.
TEST_F(PopupResizerTest, WidthsFollowTheNumberOfShownButtons) {
  auto* popup = engine::GameObject::Create("Popup");
  auto* outer = engine::GameObject::Create("Outer", popup->transform())->AddComponent<engine::ui::RectTransform>();
  auto* inner = engine::GameObject::Create("Inner", popup->transform())->AddComponent<engine::ui::RectTransform>();
  auto* close = engine::GameObject::Create("Close", popup->transform());
  close->transform()->set_localPosition(engine::Vector3(10, 20, 30));
  // A width of 1 appears in no table, so an untouched width is easy to tell. The heights 50 and 40
  // must survive, as only x is replaced.
  outer->set_sizeDelta(engine::Vector2(1, 50));
  inner->set_sizeDelta(engine::Vector2(1, 40));
  auto* row = engine::GameObject::Create("Row", popup->transform());
  auto* resizer = row->AddComponent<PopupResizer>();
  // The order matters: the first object takes its width from outerBGWidth, the second from
  // innerBGWidth, and the third its x position from closeButtonPos.
  resizer->popupObject = {outer, inner, close->transform()};
  resizer->outerBGWidth = {200, 300};
  resizer->innerBGWidth = {180, 280};
  resizer->closeButtonPos = {90, 140};
  std::vector<engine::GameObject*> buttons;
  for (int i = 0; i < 4; ++i) buttons.push_back(engine::GameObject::Create("B", row->transform()));

  buttons[1]->SetActive(false);
  buttons[2]->SetActive(false);
  buttons[3]->SetActive(false);
  resizer->Resize();  // one button: nothing changes
  EXPECT_EQ(outer->sizeDelta().x, 1.0f);

  buttons[1]->SetActive(true);
  buttons[2]->SetActive(true);
  resizer->Resize();  // three buttons: the second entries
  EXPECT_EQ(outer->sizeDelta(), engine::Vector2(300, 50));
  EXPECT_EQ(inner->sizeDelta(), engine::Vector2(280, 40));
  EXPECT_EQ(close->transform()->localPosition(), engine::Vector3(140, 20, 30));

  buttons[3]->SetActive(true);
  resizer->Resize();  // four: beyond the tables, left as it is
  EXPECT_EQ(outer->sizeDelta(), engine::Vector2(300, 50));
}

}  // namespace
