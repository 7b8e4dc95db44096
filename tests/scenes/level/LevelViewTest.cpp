// The level view as the level screen and the street scene find it: every
// object is there, what opens later is built hidden, the level screen fills
// it on entry and at the level start, each button reaches its operation, and
// every caption exists in all thirteen languages.

#include <map>
#include <string>

#include "LevelViewTestSupport.h"
#include "engine/core/Log.h"
#include "engine/json/Csv.h"
#include "engine/storage/Resources.h"

namespace levelview {
namespace {

TEST_F(LevelViewTest, EveryObjectIsBuiltAndWhatOpensLaterIsHidden) {
  // Capturing starts before the build, so errors logged while building count as well as those of
  // the first frame.
  engine::LogCapture log;
  BuildScene();
  Step();
  EXPECT_EQ(log.Count(engine::LogType::Error) + log.Count(engine::LogType::Exception), 0u);
  EXPECT_EQ(view.canvasScalers.size(), 3u);
  EXPECT_EQ(view.goldStar.size(), 3u);
  // activeSelf reads the object's own flag, so a hidden parent cannot make this pass.
  for (GameObject* go : {view.bgOverlay, view.levelGoalDisplay, view.levelGoalPelbinObj, view.superChefGoalObj,
                         view.superChefInGameHUD, view.refillSpecialItem2, view.goldTicketEnable})
    EXPECT_FALSE(go->activeSelf()) << go->name();
  EXPECT_FALSE(view.TicketHUD->transform()->GetChild(0)->gameObject()->activeSelf());
  EXPECT_FALSE(view.levelGoalText->transform()->GetChild(0)->gameObject()->activeSelf()) << "the demo goal line";
  // Compared by identity: the screen and the session must hold the view's own objects, not others
  // like them.
  EXPECT_EQ(screen->inGameHUD.get(), view.inGameHUD);
  EXPECT_EQ(screen->levelGoalDisplay.get(), view.levelGoalDisplay);
  EXPECT_EQ(session->progressBar.get(), view.progressBar);
  EXPECT_EQ(session->goldStar.size(), 3u);
}

TEST_F(LevelViewTest, TheLevelScreenFillsTheHudAndTheGoalPopup) {
  BuildScene();
  // Five frames of 0.125 s make 0.625 s, past the popup's delay of 0.5 s.
  EnterAndPlay(kGoalsShownFrame);
  EXPECT_TRUE(view.inGameHUD->activeInHierarchy());
  EXPECT_TRUE(view.inGameGameplayHUD->activeInHierarchy());
  EXPECT_FALSE(view.superChefInGameHUD->activeInHierarchy());
  EXPECT_TRUE(view.levelGoalDisplay->activeInHierarchy());
  EXPECT_TRUE(view.bgOverlay->activeInHierarchy());
  // These values come from BuildScene's WriteLevel(7, 6, 150, 240): level 7, six customers, 150
  // seconds shown as 02:30, and a target of 240.
  EXPECT_EQ(view.levelNoText->text(), Localization::Get("level") + " 7");
  EXPECT_EQ(view.levelGoalText->text(), "240");
  EXPECT_EQ(view.totalCustomerRemainingLabel->text(), "6");
  EXPECT_EQ(view.remainingTimeLabel->text(), "02:30");
}

TEST_F(LevelViewTest, TheGoalPopupsTriggersMoveItsAnimators) {
  BuildScene();
  // The checks follow one timeline: 7 frames reach 0.875 s, 16 more 2.875 s, and the last 3 end at
  // 3.25 s, when the overlay and the popup are gone.
  EnterAndPlay(7);
  EXPECT_EQ(view.levelGoalPizzaGirl->GetCurrentAnimatorStateInfo(0).name, "IsCelebrate");
  Step(16, kFrame);
  EXPECT_EQ(view.levelGoalAnimator->GetCurrentAnimatorStateInfo(0).name, "disable");
  Step(3, kFrame);
  EXPECT_FALSE(view.bgOverlay->activeSelf()) << "play started";
  EXPECT_FALSE(view.levelGoalDisplay->activeSelf());
}

TEST_F(LevelViewTest, EachButtonReachesItsOperation) {
  BuildScene();
  EnterAndPlay(1);
  // The order matters: both taps count, but tappedInside keeps only the latest, so the overlay has
  // to come second.
  view.levelGoalDisplay->GetComponent<engine::ui::Button>()->onClick.Invoke();
  view.bgOverlay->GetComponent<engine::ui::Button>()->onClick.Invoke();
  EXPECT_EQ(Global::tapCount, 2);
  EXPECT_FALSE(Global::tappedInside) << "the last tap fell outside the popup";

  view.missionButtonButton->onClick.Invoke();
  EXPECT_EQ(host->currentStateID, StateID::AchievementState);
  // Back to the level screen, so that the pause button is pressed from there and not from the
  // missions screen.
  host->changeState(StateID::InGameState, false);
  view.pauseButton->onClick.Invoke();
  EXPECT_EQ(host->currentStateID, StateID::PauseMenuState);
}

// A missing cell falls back to English on screen; the level screen's must not.
TEST_F(LevelViewTest, EveryCaptionOfTheLevelScreenExistsInAllThirteenLanguages) {
  BuildScene();
  auto text = engine::Resources::LoadText("Localization");
  ASSERT_TRUE(text);
  const std::vector<engine::CsvRecord> records = engine::ParseCsv(*text);
  ASSERT_FALSE(records.empty());
  // One key column and thirteen languages.
  ASSERT_EQ(records[0].size(), 14u);
  std::map<std::string, engine::CsvRecord> byKey;
  // Row 0 is the header. On a repeated key emplace keeps the first row.
  for (size_t i = 1; i < records.size(); ++i)
    if (!records[i].empty()) byKey.emplace(records[i][0], records[i]);

  // Checked before the fixed keys are added, since afterwards the list could never be empty.
  std::vector<std::string> keys = LocalisedKeys();
  EXPECT_FALSE(keys.empty());
  // The level screen's code-set texts.
  for (const char* key : {"level", "tutorial", "superChefEarnLikesDecs"}) keys.push_back(key);
  for (const std::string& key : keys) {
    SCOPED_TRACE(key);
    // Has to precede the lookup, because operator[] would insert an empty row for a missing key.
    ASSERT_TRUE(byKey.count(key));
    const engine::CsvRecord& row = byKey[key];
    // The full width is asserted first, so a short row cannot skip a language, and the header
    // index stays in range.
    ASSERT_EQ(row.size(), 14u);
    for (size_t c = 1; c < row.size(); ++c) EXPECT_FALSE(row[c].empty()) << records[0][c];
  }
  // Column 1 is the first language after the key; its text must keep the [X] mark. The loop has
  // already proved that the row exists and is full.
  EXPECT_NE(byKey["superChefEarnLikesDecs"][1].find("[X]"), std::string::npos);
}

}  // namespace
}  // namespace levelview
