// The achievements screen in the player's language, opened as a player opens
// it: the language chosen before the start, the pasta street's level map and
// its trophy, then the achievements and missions tabs. The achievements'
// titles and descriptions, the missions', the rows' "Reward", the tabs, the
// gift box and the game services' "Sign in" all come from the text table in
// that language, and no label shows the English words of those keys.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "MapSceneSupport.h"
#include "app/localisation/Localization.h"
#include "engine/ui/Text.h"
#include "progression/achievements/AchievementsService.h"
#include "progression/achievements/AchievementsState.h"
#include "progression/missions/MissionSystemManager.h"
#include "state/wallet/GameManagerWallet.h"

namespace startup_flow {
namespace {

class AchievementsLanguageFlowTest : public MapSceneTest, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    MapSceneTest::SetUp();
    // As the program's registration list does.
    achievements::InstallAchievementsForRun(engine());
    MissionSystemManager::InstallForRun(engine());
  }
  void ResetStatics() override {
    MapSceneTest::ResetStatics();
    achievements::AchievementsState::ResetForTests();
  }

  // Every label of the screen.
  static std::vector<const engine::ui::Text*> Labels(engine::GameObject* root) {
    std::vector<const engine::ui::Text*> out;
    for (engine::ui::Text* t : root->GetComponentsInChildren<engine::ui::Text>(true)) out.push_back(t);
    return out;
  }
  // The screen's label at the end of that path of object names ("A/B/Label").
  static const engine::ui::Text* LabelOf(engine::GameObject* root, const std::string& path) {
    for (const engine::ui::Text* t : Labels(root)) {
      std::string names;
      for (engine::Transform* at = t->transform(); at && names.size() <= path.size(); at = at->parent())
        names = names.empty() ? at->gameObject()->name() : at->gameObject()->name() + "/" + names;
      if (names.size() >= path.size() && names.compare(names.size() - path.size(), path.size(), path) == 0 &&
          (names.size() == path.size() || names[names.size() - path.size() - 1] == '/'))
        return t;
    }
    return nullptr;
  }
};

TEST_P(AchievementsLanguageFlowTest, TheScreensTextsAreInTheChosenLanguage) {
  const std::string language = GetParam();
  // The English words of the keys the screen shows, and the chosen language's.
  std::map<std::string, std::string> english;
  ChooseLanguage("English");
  std::vector<std::string> keys = {"reward", "signIn", "quests", "achievements", "missions", "giftBox"};
  for (int i = 1; i <= contracts::kCustomAchievementCount; ++i) {
    keys.push_back("ach" + std::to_string(i));
    keys.push_back("achDesc" + std::to_string(i));
  }
  for (int i = 1; i <= 8; ++i) {
    keys.push_back("city1mission" + std::to_string(i));
    keys.push_back("city1missionDesc" + std::to_string(i));
  }
  for (const std::string& key : keys) {
    ASSERT_TRUE(Localization::Exists(key)) << key << " has no row in the text table";
    english[key] = Localization::Get(key);
  }

  GameManagerWallet::set_TC(1250);
  PlayerExperience::set_PL(4);
  Global::set_isWelcomingOnBoardingDone(true);
  Global::set_isAchievementOnBoardingDone(true);
  Global::set_isMissionOnBoardingDone(true);
  WonPastaStreetLevels({3, 3, 3});
  ChooseLanguage(language);
  LevelSelection* map = OpenPastaStreetLevelMap();
  ASSERT_NE(map, nullptr);
  ASSERT_EQ(Localization::language(), language);
  Tap(map->questsButton);
  auto* screen = achievements::AchievementsState::instance();
  ASSERT_NE(screen, nullptr);
  ASSERT_TRUE(RunUntil([] { return MenuSystem::instance()->currentStateID == StateID::AchievementState; }, 3,
                       "the achievements screen"));

  auto expectIn = [&](const engine::ui::Text* label, const std::string& key) {
    ASSERT_NE(label, nullptr) << key;
    const std::string own = Localization::Get(key);
    EXPECT_EQ(label->text(), own) << key << " at " << label->gameObject()->name();
    EXPECT_NE(own, english[key]) << key << " has only its English words in " << language;
  };

  screen->OnClickAchievementCategoryType(1);
  Step(2, kFrame);
  int rows = 0, unclaimed = 0;
  for (size_t i = 0; i < screen->achievementUI.size(); ++i) {
    const achievements::AchievementUI& row = screen->achievementUI[i];
    if (!engine::ShownInHierarchy(row.achievementUIObject.get())) continue;
    ++rows;
    const std::string n = std::to_string(i + 1);
    SCOPED_TRACE("achievement " + n);
    EXPECT_EQ(row.titleText->text(), Localization::Get("ach" + n));
    EXPECT_EQ(row.descriptionText->text(), Localization::Get("achDesc" + n));
    if (engine::ShownInHierarchy(row.claimInfoObject.get())) {
      ++unclaimed;
      expectIn(row.statusText.get(), "reward");
    }
  }
  EXPECT_GE(rows, 10) << "the achievements are listed";
  EXPECT_GT(unclaimed, 0);
  engine::GameObject* root = screen->achievementScreen->transform()->root()->gameObject();
  expectIn(LabelOf(root, "GpsLoginButton/Label"), "signIn");

  screen->OnClickAchievementCategoryType(2);
  Step(2, kFrame);
  int missions = 0;
  for (const achievements::MissionsUI& set : screen->missionUI)
    for (size_t i = 0; i < set.missionUIItems.size(); ++i) {
      const achievements::MissionsUIItems& row = set.missionUIItems[i];
      if (!engine::ShownInHierarchy(row.missionUIObject.get())) continue;
      ++missions;
      const std::string n = std::to_string(i + 1);
      SCOPED_TRACE("mission " + n);
      expectIn(row.titleText.get(), "city1mission" + n);
      expectIn(row.descriptionText.get(), "city1missionDesc" + n);
    }
  EXPECT_GT(missions, 0) << "the pasta street's missions are listed";

  screen->OnClickAchievementCategoryType(0);
  Step(2, kFrame);
  for (const char* look : {"Tab_Quests/Selected/Label", "Tab_Quests/Unselected/Label"})
    if (const engine::ui::Text* tab = LabelOf(root, look); tab && engine::ShownInHierarchy(tab->gameObject()))
      expectIn(tab, "quests");
  expectIn(LabelOf(root, "GiftBox/GiftBoxLabel"), "giftBox");

  // Nothing on the screen shows the English words of a key whose text in the
  // chosen language differs from them.
  std::set<std::string> englishOnly;
  for (const auto& [key, words] : english)
    if (!words.empty() && Localization::Get(key) != words) englishOnly.insert(words);
  screen->OnClickAchievementCategoryType(1);
  Step(2, kFrame);
  for (const engine::ui::Text* label : Labels(root))
    EXPECT_EQ(englishOnly.count(label->text()), 0u)
        << "'" << label->text() << "' at " << label->gameObject()->name() << " is English";
  EXPECT_EQ(Escaped(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Languages, AchievementsLanguageFlowTest, ::testing::Values("German", "French", "Japanese"),
                         [](const ::testing::TestParamInfo<const char*>& row) { return std::string(row.param); });

}  // namespace
}  // namespace startup_flow
