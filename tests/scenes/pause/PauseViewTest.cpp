// The pause view as the pause state and the street scene find it: every
// object is there, the pause screen and the menu HUD are built hidden under
// their parents, each button reaches its operation, and every label's text
// exists in all thirteen languages.

#include <functional>
#include <map>
#include <string>

#include "PauseViewTestSupport.h"
#include "engine/core/Log.h"
#include "engine/json/Csv.h"
#include "engine/storage/Resources.h"

namespace pauseview {
namespace {

// Builds the pause view inside the fixture's street host and checks the built objects and what
// starts hidden, what each button's click does once paused, and the table cells behind the labels.
// BuildScene has to come first, since it fills view, host, pause and recorded. Pause then moves
// the host to the pause state and runs a frame; before that the screen's parent is off, so nothing
// under it is active. The button cases are rows of one parameterised test, each with its own check
// that reads the fixture or a Global flag.
TEST_F(PauseViewTest, EveryObjectIsBuiltAndWhatOpensLaterIsHidden) {
  engine::LogCapture log;
  BuildScene();
  Step();
  EXPECT_EQ(log.Count(engine::LogType::Error) + log.Count(engine::LogType::Exception), 0u);

  for (const auto& [name, ptr] :
       std::vector<std::pair<const char*, const void*>>{{"gamePlay", view.gamePlay},
                                                        {"inGameHUD", view.inGameHUD},
                                                        {"menuHUD", view.menuHUD},
                                                        {"menuHudTotalCoins", view.menuHudTotalCoins},
                                                        {"menuHudTotalGolds", view.menuHudTotalGolds},
                                                        {"pauseMenuParent", view.pauseMenuParent},
                                                        {"pauseMenu", view.pauseMenu},
                                                        {"title", view.title},
                                                        {"resumeButton", view.resumeButton},
                                                        {"restartButton", view.restartButton},
                                                        {"settingsButton", view.settingsButton},
                                                        {"quitButton", view.quitButton},
                                                        {"backButton", view.backButton},
                                                        {"leaveStreetButton", view.leaveStreetButton},
                                                        {"rvfRestartButton", view.rvfRestartButton},
                                                        {"rvfExitButton", view.rvfExitButton}})
    EXPECT_NE(ptr, nullptr) << name;
  EXPECT_EQ(view.canvasScalers.size(), 3u);
  // The screen is a direct child of the parent, so switching the parent off hides it whatever its
  // own flag says.
  EXPECT_EQ(view.pauseMenu->transform()->parent()->gameObject(), view.pauseMenuParent);
  EXPECT_FALSE(view.pauseMenuParent->activeSelf());
  EXPECT_FALSE(view.menuHUD->activeSelf());
  // activeSelf reads an object's own switch, so these two checks show that the HUD and its parent
  // are each off, and showing the HUD means turning on both.
  EXPECT_FALSE(view.menuHUD->transform()->parent()->gameObject()->activeSelf());
  // The pause state brings the view's canvas; the view has none of its own.
  EXPECT_EQ(view.pauseMenu->GetComponent<engine::ui::Canvas>(), nullptr);
  EXPECT_EQ(pause->pauseMenu.get(), view.pauseMenu);
}

// The button is a pointer to member because the table is built before any view exists; the test
// applies it to the view that BuildScene has just made.
struct ButtonRow {
  const char* name;
  engine::ui::Button* pausescene::PauseView::*button;
  bool festival;
  std::function<void(PauseViewTest&)> check;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in ButtonRow's namespace.
// Failures then print the row's name instead of its bytes.
void PrintTo(const ButtonRow& row, std::ostream* os) { *os << row.name; }

class PauseViewButtonTest : public PauseViewTest, public ::testing::WithParamInterface<ButtonRow> {};

TEST_P(PauseViewButtonTest, EachButtonReachesItsOperation) {
  const ButtonRow& row = GetParam();
  BuildScene(row.festival);
  Pause();
  engine::ui::Button* button = view.*row.button;
  // Invoke fires the click directly, without a tap, so a hidden button would pass too. This stops
  // the row unless the button is really on show.
  ASSERT_TRUE(button->gameObject()->activeInHierarchy());
  button->onClick.Invoke();
  row.check(*this);
}

using Calls = std::vector<std::string>;
// Checks on recorded calls compare the whole list, so a repeated or extra call fails as well: two
// clicks' worth of "settings open" does not equal the single expected entry.
const ButtonRow kButtonRows[] = {
    {"resume", &pausescene::PauseView::resumeButton, false,
     [](PauseViewTest& t) { EXPECT_EQ(t.host->currentStateID, StateID::InGameState); }},
    {"back", &pausescene::PauseView::backButton, false,
     [](PauseViewTest& t) { EXPECT_EQ(t.host->currentStateID, StateID::InGameState); }},
    {"restart", &pausescene::PauseView::restartButton, false,
     [](PauseViewTest& t) { EXPECT_TRUE(t.pause->isMenuButtonClicked); }},
    {"settings", &pausescene::PauseView::settingsButton, false,
     [](PauseViewTest& t) { EXPECT_EQ(t.recorded->calls, Calls{"settings open"}); }},
    {"quit to the level map", &pausescene::PauseView::quitButton, false,
     [](PauseViewTest&) { EXPECT_TRUE(Global::loadLevelSelectionScreen); }},
    {"leave the street", &pausescene::PauseView::leaveStreetButton, false,
     [](PauseViewTest&) { EXPECT_TRUE(Global::loadCitySelectionStateFromIngame); }},
    {"festival restart", &pausescene::PauseView::rvfRestartButton, true,
     [](PauseViewTest& t) { EXPECT_EQ(t.recorded->calls, Calls{"festival restart"}); }},
    {"festival exit", &pausescene::PauseView::rvfExitButton, true,
     [](PauseViewTest& t) { EXPECT_EQ(t.recorded->calls, Calls{"festival exit"}); }},
};

INSTANTIATE_TEST_SUITE_P(Buttons, PauseViewButtonTest, ::testing::ValuesIn(kButtonRows),
                         [](const ::testing::TestParamInfo<ButtonRow>& param) {
                           // GoogleTest takes only letters, digits and underscores here, and the
                           // results must stay unique: "leave the street" becomes
                           // leave_the_street. The cast is needed because isalnum is undefined for
                           // negative char values.
                           std::string name;
                           for (const char* c = param.param.name; *c; ++c)
                             name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                           return name;
                         });

TEST_F(PauseViewTest, TheFestivalStreetShowsItsOwnRestartAndExitInsteadOfTheUsualOnes) {
  BuildScene(true);
  Pause();
  EXPECT_FALSE(view.restartButton->gameObject()->activeSelf());
  EXPECT_FALSE(view.quitButton->gameObject()->activeSelf());
  EXPECT_TRUE(view.rvfRestartButton->gameObject()->activeInHierarchy());
  EXPECT_TRUE(view.rvfExitButton->gameObject()->activeInHierarchy());
}

// A missing cell falls back to English on screen; the pause screen's must not.
TEST_F(PauseViewTest, EveryLabelOfThePauseScreenExistsInAllThirteenLanguages) {
  BuildScene();
  auto text = engine::Resources::LoadText("Localization");
  ASSERT_TRUE(text);
  const std::vector<engine::CsvRecord> records = engine::ParseCsv(*text);
  ASSERT_FALSE(records.empty());
  // One key column plus thirteen languages. The header row also supplies the language names for
  // the failure messages below.
  ASSERT_EQ(records[0].size(), 14u);
  // The table keeps the first row of a key.
  std::map<std::string, engine::CsvRecord> byKey;
  // Starts at 1 to skip the header. emplace leaves an existing key alone, which keeps the first
  // row, and blank records have no cell 0 to read.
  for (size_t i = 1; i < records.size(); ++i)
    if (!records[i].empty()) byKey.emplace(records[i][0], records[i]);

  const std::vector<std::string> keys = LocalisedKeys();
  // With no keys the loop below would check nothing and still pass.
  EXPECT_FALSE(keys.empty());
  for (const std::string& key : keys) {
    SCOPED_TRACE(key);
    // Must precede the lookup, because operator[] would insert an empty row for a missing key.
    ASSERT_TRUE(byKey.count(key));
    const engine::CsvRecord& row = byKey[key];
    ASSERT_EQ(row.size(), 14u);
    for (size_t c = 1; c < row.size(); ++c) EXPECT_FALSE(row[c].empty()) << records[0][c];
  }
}

}  // namespace
}  // namespace pauseview
