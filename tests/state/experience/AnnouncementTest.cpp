// What the level-up screen announces for the level just reached.

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/i18n/RtlText.h"
#include "engine/json/Csv.h"
#include "engine/storage/Resources.h"
#include "state/experience/ExperienceFakes.h"

namespace state_test {
namespace {

// Drives real level-ups and checks what the level-up screen shows for them. A test sets which
// streets are locked, calls Reach to make one level-up happen, then reads the label and pictures
// from the fake menu's widgets and the street number from the recording banner. Locks, widgets and
// recorded calls last from one Reach to the next within a test, so tests with several cases reset
// whatever an earlier case could leave behind. Texts come back as their key in brackets unless a
// test supplies one, which shows the key that was looked up.
class LevelUpAnnouncement : public StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    // The lists are the XP targets, coin rewards and gem rewards by level: leaving level 1 takes
    // 50 XP and pays 100 coins and 1 gem. From level 3 on the last entry applies, so 200 XP covers
    // the dearest level.
    Install<FakeUpgradeCatalogue>()->table = contracts::PlayerXP{50, 0, {50, 120, 200}, {100, 200, 300}, {1, 2, 3}};
    menu = Install<FakeMainMenu>();
    banner = Install<RecordingCityBanner>();
    texts = Install<BracketLocalization>();
    // The casino label is up from an earlier announcement.
    menu->w.cruiseRoyalObject->SetActive(true);
  }

  // Levels beyond the table cost 200 XP, so this always reaches `level`.
  static void Reach(int level) {
    // Starting one level below matters because a calculation raises the level by one at most.
    // Reach(2) starts at level 1 with 200 XP and leaves 150, which the next Reach overwrites. A
    // failed ASSERT here returns from Reach alone, and the calling test goes on.
    PlayerExperience::set_PL(level - 1);
    PlayerExperience::set_PX(200);
    PlayerExperience::CalculatePlayerExperience();
    ASSERT_EQ(PlayerExperience::PL(), level);
  }
  static void Lock(std::initializer_list<int> streets) {
    // Street numbers count from zero, so street 4 is the one whose text key is city5Available. A
    // number outside the list throws instead of growing it.
    for (int s : streets) Global::citiesUnlocked.at(s) = false;
  }
  static void Unlock(std::initializer_list<int> streets) {
    for (int s : streets) Global::citiesUnlocked.at(s) = true;
  }
  // The first line names the level just reached; a street's own level is
  // the second line's to give.
  static std::string Announced(int reached, const std::string& secondLine) {
    // The bracketed key holds no "[N]" mark, so the level is added after it with a space: level 14
    // gives "[youReachedXpLvl] 14".
    return "[youReachedXpLvl] " + std::to_string(reached) + "\n" + secondLine;
  }
  std::string Label() const { return menu->w.playerLevelTextCityUnlock->text(); }
  engine::SpritePtr Picture() const { return menu->w.unlockScreenImage->sprite(); }
  engine::SpritePtr StreetPicture(int s) const { return menu->w.unlockScreenSprite[s]; }
  // The fake menu places the picture at x 35, a value the announcements checked here don't use, so
  // a move to 0 or -100 can be told from no move.
  float PictureX() const { return menu->w.unlockScreenImage->transform()->localPosition().x; }

  std::shared_ptr<FakeMainMenu> menu;
  std::shared_ptr<RecordingCityBanner> banner;
  std::shared_ptr<BracketLocalization> texts;
};

// Level 14 belongs to street 4. The first half has the street open and expects silence, the second
// locks it and expects the full announcement.
TEST_F(LevelUpAnnouncement, AStreetIsAnnouncedOnlyWhileItIsLocked) {
  Unlock({4});
  Reach(14);
  EXPECT_EQ(Label(), "");
  EXPECT_FALSE(menu->w.cruiseRoyalObject->activeSelf()) << "the casino label is hidden all the same";
  EXPECT_TRUE(banner->indices.empty());

  Lock({4});
  Reach(14);
  EXPECT_EQ(Label(), Announced(14, "[city5Available]"));
  EXPECT_EQ(Picture(), StreetPicture(4));
  EXPECT_EQ(banner->indices, (std::vector<int>{4}));
  // The list covers both level-ups, so these two entries also show that the first one, with the
  // street open, made no banner call.
  EXPECT_EQ(menu->events, (std::vector<std::string>{"banner off", "banner on"}));
}

// One street per level, each with its own text, picture and banner number. The order of levels is
// not the order of streets: level 24 announces street 8 and level 27 street 7.
TEST_F(LevelUpAnnouncement, StandardStreetsByLevel) {
  struct Case {
    int level, street;
    const char* key;
  };
  // Up to street 13 the number in the key is the street number plus one, as in street 3 with
  // city4Available. Streets 17 and 18 have keys of their own. Street 4 is announced at level 18
  // here as well as at level 14.
  const Case cases[] = {
      {11, 3, "city4Available"},   {18, 4, "city5Available"},         {20, 5, "city6Available"},
      {24, 8, "city9Available"},   {27, 7, "city8Available"},         {29, 9, "city10Available"},
      {30, 10, "city11Available"}, {31, 11, "city12Available"},       {32, 12, "city13Available"},
      {34, 13, "city14Available"}, {40, 17, "xpTandoorLocationText"}, {42, 18, "xpBrazilLocationText"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    // Cleared so that a level that announces nothing shows up as an empty label.
    menu->w.playerLevelTextCityUnlock->set_text("");
    Lock({c.street});
    Reach(c.level);
    EXPECT_EQ(Label(), Announced(c.level, std::string("[") + c.key + "]"));
    EXPECT_EQ(Picture(), StreetPicture(c.street));
    // The banner recorder keeps the entries of earlier rows, so only the last one belongs to this
    // level.
    EXPECT_EQ(banner->indices.back(), c.street);
  }
}

// The shipped texts put the level where their "[N]" stands, which is not
// always at the end; the number is written once, in place of the mark.
TEST_F(LevelUpAnnouncement, TheLevelStandsInPlaceOfTheTextsPlaceholder) {
  struct Case {
    const char* text;
    const char* shown;
  };
  // The expected Japanese text is split into two literals because a hex escape takes in every hex
  // digit that follows it: written in one piece, \xAB14 would be read as a single escape.
  const Case cases[] = {
      {"You reached level [N]!", "You reached level 14!"},
      {"Du hast Level [N] erreicht!", "Du hast Level 14 erreicht!"},
      {"\xE3\x83\xAC\xE3\x83\x99\xE3\x83\xAB[N]\xE3\x81\xAB\xE5\x88\xB0\xE9\x81\x94",  // Japanese
       "\xE3\x83\xAC\xE3\x83\x99\xE3\x83\xAB"
       "14\xE3\x81\xAB\xE5\x88\xB0\xE9\x81\x94"},
      // A text that lost its mark still shows the level, after it.
      {"You reached a new level!", "You reached a new level! 14"},
  };
  // One Lock serves every case, since announcing a street does not open it.
  Lock({4});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // An entry in this map replaces the bracketed form for that key. The street's key has no
    // entry, so the second line stays bracketed.
    texts->texts["youReachedXpLvl"] = c.text;
    menu->w.playerLevelTextCityUnlock->set_text("");
    Reach(14);
    EXPECT_EQ(Label(), std::string(c.shown) + "\n[city5Available]");
  }

  // Arabic is shaped with the level already in place.
  Global::set_oldLanguageSelected("Arabic");
  texts->texts["youReachedXpLvl"] = "\xD9\x88\xD8\xB5\xD9\x84\xD8\xAA [N]!";  // "you reached [N]!"
  Reach(14);
  // Both lines go through the fixer as one string, line break included. Shaping them one by one,
  // or before the number is filled in, need not give the same result.
  EXPECT_EQ(Label(), engine::ArabicFixer::Fix("\xD9\x88\xD8\xB5\xD9\x84\xD8\xAA 14!\n[city5Available]"));
}

TEST_F(LevelUpAnnouncement, LevelsWithoutAnAnnouncementLeaveTheLabelAlone) {
  // These streets are announced at levels 36, 38 and 45. Locking them makes the neighbouring
  // levels 35, 37, 39, 44 and 46 a real check that the announcement is tied to the exact level.
  Lock({15, 16, 19, 20});
  for (int level : {2, 35, 37, 39, 41, 43, 44, 46, 60}) {
    Reach(level);
    EXPECT_EQ(Label(), "") << level;
  }
}

TEST_F(LevelUpAnnouncement, RamenAndTacoStreetsNeedTheirRemoteSwitch) {
  // Both switches start as off in this fake, and the test turns them on one at a time.
  auto remote = Install<FixedRemoteVariants>();
  Lock({15, 16});
  Reach(36);
  Reach(38);
  EXPECT_EQ(Label(), "");
  // This differs from a street that is merely open already, where the casino label is hidden even
  // though nothing is announced.
  EXPECT_TRUE(menu->w.cruiseRoyalObject->activeSelf()) << "switched off: the screen is not touched";

  remote->ramen = true;
  Reach(36);
  EXPECT_EQ(Label(), Announced(36, "[xplocationtext]"));
  remote->taco = true;
  Reach(38);
  EXPECT_EQ(Label(), Announced(38, "[xpTacoLocationText]"));
}

// Level 4 covers two streets, 1 and 7, and the four cases are the combinations of their locks.
// With one of them locked the second line is a fixed text that does not pass through the text
// table, which is why it has no brackets.
TEST_F(LevelUpAnnouncement, PizzaStreetWithItsNeighbour) {
  struct Case {
    bool pizzaLocked, otherLocked;
    std::string label;
    float pictureX;
    bool pictureShown, secondShown;
  };
  // The main picture moves to x -100 to make room beside the second one. With both streets open
  // the label stays empty, yet the picture returns to x 0 from the -100 that the case before left.
  const Case cases[] = {
      {true, true, Announced(4, "[city7Available]"), -100.0f, true, true},
      {true, false, Announced(4, "YOU HAVE UNLOCKED"), -100.0f, true, true},
      {false, true, Announced(4, "YOU HAVE UNLOCKED"), -100.0f, false, true},
      {false, false, "", 0.0f, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    menu->w.playerLevelTextCityUnlock->set_text("");
    // The third case hides the main picture and the first three show the second, so both are put
    // back before each case.
    menu->w.unlockScreenImage->gameObject()->SetActive(true);
    menu->w.unlockScreenImage2->SetActive(false);
    Global::citiesUnlocked[1] = !c.pizzaLocked;
    Global::citiesUnlocked[7] = !c.otherLocked;
    Reach(4);
    EXPECT_EQ(Label(), c.label);
    EXPECT_EQ(PictureX(), c.pictureX);
    EXPECT_EQ(menu->w.unlockScreenImage->gameObject()->activeSelf(), c.pictureShown);
    EXPECT_EQ(menu->w.unlockScreenImage2->activeSelf(), c.secondShown);
    if (c.secondShown) {
      EXPECT_TRUE(FakeMainMenu::FirstChildActive(menu->w.unlockScreenImage2));
    }
  }
  // The second picture alone takes the main picture's place, level with it.
  const engine::Vector3 p = menu->w.unlockScreenImage2->transform()->localPosition();
  EXPECT_EQ(p.x, 0.0f);
  // The 12 and 3 are the y and z the fake menu gives the main picture. The last case leaves the
  // second picture where the third case put it.
  EXPECT_EQ(p.y, 12.0f);
  EXPECT_EQ(p.z, 3.0f);
}

// Streets 2 and 14 share levels 8, 9 and 10. The test takes one lock state at each level: both
// locked at 9, street 2 alone at 10, street 14 alone at 8.
TEST_F(LevelUpAnnouncement, TexMexStreetWithTheSpaceStreet) {
  Lock({2, 14});
  Reach(9);
  EXPECT_EQ(Label(), Announced(9, "[city7AvailableNew]"));
  EXPECT_TRUE(menu->w.unlockScreenImage3->activeSelf());
  EXPECT_EQ(Picture(), StreetPicture(2));

  // Hidden by hand, since the announcement before raised it and the next check is that street 2
  // alone does not.
  menu->w.unlockScreenImage3->SetActive(false);
  Unlock({14});
  Reach(10);
  EXPECT_EQ(Label(), Announced(10, "[city3Available]"));
  EXPECT_FALSE(menu->w.unlockScreenImage3->activeSelf());

  Unlock({2});
  Lock({14});
  Reach(8);
  EXPECT_EQ(Label(), Announced(8, "YOU HAVE UNLOCKED"));
  // With street 2 open the main picture has nothing to show, so the third picture stands alone
  // with its child switched on.
  EXPECT_FALSE(menu->w.unlockScreenImage->gameObject()->activeSelf());
  EXPECT_TRUE(FakeMainMenu::FirstChildActive(menu->w.unlockScreenImage3));
  const engine::Vector3 scale = menu->w.unlockScreenImage3->transform()->localScale();
  EXPECT_EQ(scale.y, 0.8f);
}

TEST_F(LevelUpAnnouncement, CasinoOrPartyBusByTheRemoteSwitch) {
  Global::unlockCasinoExperienceLevel = 7;
  // Undoes the label raised in SetUp, so the party bus check can tell that the announcement leaves
  // it down.
  menu->w.cruiseRoyalObject->SetActive(false);
  Reach(5);
  EXPECT_EQ(Label(), Announced(5, "[partyBusAvailable]"));
  EXPECT_EQ(Picture(), menu->w.unlockPartyBusImage);
  EXPECT_EQ(menu->w.cruiseRoyalTextText->text(), "");
  EXPECT_FALSE(menu->w.cruiseRoyalObject->activeSelf());

  // With this switch on, the announcement comes at the casino's unlock level, set to 7 above, and
  // not at the party bus's level 5.
  Global::set_TRV_Feature_Enabled(1);
  Reach(7);
  EXPECT_EQ(Label(), Announced(7, "[cruiseAvailable]"));
  EXPECT_EQ(Picture(), menu->w.unlockCasinoImage);
  EXPECT_TRUE(menu->w.cruiseRoyalObject->activeSelf());
  EXPECT_EQ(menu->w.cruiseRoyalTextText->text(), "[cruiseRoyale]");
  // A street's announcement ends with "banner on". The casino's ends with the banner still off.
  EXPECT_EQ(menu->events.back(), "banner off");
}

TEST_F(LevelUpAnnouncement, PopcornAndDonutStreetsTogether) {
  struct Case {
    bool popcornLocked, donutLocked;
    const char* key;
    bool donutPictureShown, mainPictureShown;
  };
  // Level 45 announces even when both streets are open, using the combined text but without the
  // donut picture. That is unlike level 4, where two open streets leave the label empty.
  const Case cases[] = {
      {true, true, "[XPDonutPopcornLocationText]", true, true},
      {true, false, "[XPPopcornLocationText]", false, true},
      {false, true, "[XPDonutLocationText]", true, false},
      {false, false, "[XPDonutPopcornLocationText]", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    // The donut-only case hides the main picture, so without this reset the case after it would
    // start with the picture hidden.
    menu->w.unlockScreenImage->gameObject()->SetActive(true);
    menu->w.unlockScreenDonutStreet->SetActive(false);
    Global::citiesUnlocked[19] = !c.popcornLocked;
    Global::citiesUnlocked[20] = !c.donutLocked;
    Reach(45);
    EXPECT_EQ(Label(), Announced(45, c.key));
    EXPECT_EQ(menu->w.unlockScreenDonutStreet->activeSelf(), c.donutPictureShown);
    EXPECT_EQ(menu->w.unlockScreenImage->gameObject()->activeSelf(), c.mainPictureShown);
    EXPECT_EQ(menu->events.back(), "banner on");
  }
}

TEST_F(LevelUpAnnouncement, BrazilStreetOffersTheEarlyUnlockAndLogsItsText) {
  auto cityMap = Install<RecordingCityMap>();
  engine::LogCapture log;
  Lock({18});
  Reach(42);
  EXPECT_TRUE(cityMap->calls.empty()) << "early unlock switched off";
  // The log entry holds the whole two-line label behind its prefix, and it is written at error
  // level on the ordinary path, with the early unlock off.
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "UNLOCK TEXT : " + Announced(42, "[xpBrazilLocationText]")));

  engine::PlayerPrefs::SetInt("TrvBrazilEarlyUnlock", 1);
  Reach(42);
  // The list was empty after the first level-up, so this single entry comes from the second, made
  // after the stored switch was set.
  EXPECT_EQ(cityMap->calls, (std::vector<bool>{true}));
}

// The street lines that name the level a street opens at ("At level [N], you
// can unlock the taco street!"), as the table ships them in every language the
// settings offer: the announcement shows each with the street's own unlock
// level and no mark left unfilled.
TEST_F(LevelUpAnnouncement, ShippedStreetLinesShowTheStreetsLevelAndNoUnfilledMark) {
  // Levels 36 and 38 announce nothing unless their switches are on.
  auto remote = Install<FixedRemoteVariants>();
  remote->ramen = true;
  remote->taco = true;
  const std::optional<std::string> csv = engine::Resources::LoadText("Localization");
  ASSERT_TRUE(csv);
  const std::vector<engine::CsvRecord> table = engine::ParseCsv(*csv);
  ASSERT_FALSE(table.empty());
  // Rows are keyed by their first cell. If a key occurs twice, the later row replaces the earlier
  // one.
  std::map<std::string, engine::CsvRecord> rows;
  for (const engine::CsvRecord& row : table)
    if (!row.empty()) rows[row[0]] = row;

  struct Case {
    int level;
    std::vector<int> locked;
    int street;  // whose unlock level the line names
    const char* key;
  };
  // Level 45 appears three times because each lock state of streets 19 and 20 picks another text.
  // When both are locked, the level looked for is that of street 19.
  const Case cases[] = {
      {36, {15}, 15, "xplocationtext"},
      {38, {16}, 16, "xpTacoLocationText"},
      {40, {17}, 17, "xpTandoorLocationText"},
      {42, {18}, 18, "xpBrazilLocationText"},
      {45, {19, 20}, 19, "XPDonutPopcornLocationText"},
      {45, {19}, 19, "XPPopcornLocationText"},
      {45, {20}, 20, "XPDonutLocationText"},
  };
  // Matches brackets holding one letter or nothing, such as "[N]" or "[]". A bracketed key such as
  // "[city5Available]" is longer and does not match.
  static const std::regex kMark(R"(\[[A-Za-z]?\])");
  const engine::CsvRecord& header = table.front();
  for (const Case& c : cases) {
    // Checked first because indexing the map with an absent key would insert an empty row, and the
    // column loop would then pass without testing anything.
    ASSERT_TRUE(rows.count(c.key)) << c.key;
    const engine::CsvRecord& row = rows[c.key];
    const std::string level = std::to_string(Global::unlockCityExperienceLevel.at(static_cast<size_t>(c.street)));
    // Column 0 is the key, and the others are languages named by the header. A row shorter than
    // the header is tested only for the columns it has.
    for (size_t column = 1; column < header.size() && column < row.size(); ++column) {
      SCOPED_TRACE(std::string(c.key) + " in " + header[column]);
      Global::set_oldLanguageSelected(header[column]);
      texts->texts["youReachedXpLvl"] = rows["youReachedXpLvl"].at(column);
      texts->texts[c.key] = row[column];
      // Opens the whole range first, so a street locked for an earlier case cannot change which of
      // the level 45 texts is picked.
      for (int s = 15; s <= 20; ++s) Global::citiesUnlocked.at(static_cast<size_t>(s)) = true;
      for (int s : c.locked) Global::citiesUnlocked.at(static_cast<size_t>(s)) = false;
      menu->w.playerLevelTextCityUnlock->set_text("");
      Reach(c.level);
      const std::string label = Label();
      const size_t lineBreak = label.find('\n');
      // Has to stop the test: without a line break the position is npos, and both substr calls
      // below would return the whole label, so either line could satisfy both checks.
      ASSERT_NE(lineBreak, std::string::npos) << label;
      EXPECT_FALSE(std::regex_search(label, kMark)) << label;
      // Both lines name the level: the one reached and the one the street opens at.
      EXPECT_NE(label.substr(0, lineBreak).find(std::to_string(c.level)), std::string::npos) << label;
      EXPECT_NE(label.substr(lineBreak + 1).find(level), std::string::npos) << label;
    }
  }
}

TEST_F(LevelUpAnnouncement, StarterPackTimeIsRecordedAtLevelThreeUnlessAnOfferRuns) {
  // While this fake reports an offer as available, reaching level 3 must leave the recorded time
  // empty.
  auto pitch = Install<FakePitchSystem>();
  pitch->offerAvailable = true;
  Reach(3);
  EXPECT_EQ(Global::OfferTriggerTime(), "");

  pitch->offerAvailable = false;
  Reach(3);
  EXPECT_EQ(Global::OfferTriggerTime(), engine::DateTime::Now().ToString());
  // Level 3 records the time without announcing anything.
  EXPECT_EQ(Label(), "");
}

TEST_F(LevelUpAnnouncement, ArabicIsShapedAndTurnsTheLabelRight) {
  Global::set_oldLanguageSelected("Arabic");
  texts->texts["youReachedXpLvl"] = "\xD9\x88\xD8\xB5\xD9\x84\xD8\xAA";  // "you reached"
  texts->texts["city5Available"] = "\xD8\xB4\xD8\xA7\xD8\xB1\xD8\xB9";   // "street"
  Lock({4});
  Reach(14);
  const std::string raw = texts->texts["youReachedXpLvl"] + " 14\n" + texts->texts["city5Available"];
  EXPECT_EQ(Label(), engine::ArabicFixer::Fix(raw));
  // Shows that the fixer really changes this text. If it returned its input, the check above would
  // pass without any shaping.
  EXPECT_NE(Label(), raw);
  // The fake menu starts the label at middle-left, the one alignment that is turned.
  EXPECT_EQ(menu->w.playerLevelTextCityUnlock->alignment(), engine::ui::TextAnchor::MiddleRight);

  // Only a label aligned middle-left is turned.
  menu->w.playerLevelTextCityUnlock->set_alignment(engine::ui::TextAnchor::UpperLeft);
  // Called directly with Arabic still selected, so the starting alignment is the only thing that
  // differs from the case above.
  PlayerExperience::AdjustArabicAlignment();
  EXPECT_EQ(menu->w.playerLevelTextCityUnlock->alignment(), engine::ui::TextAnchor::UpperLeft);
}

}  // namespace
}  // namespace state_test
