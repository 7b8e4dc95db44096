// The text table: lookup and its fallbacks, the saved language choice, the
// game's replace helpers, Arabic shaping and the Devanagari fix, the label
// components, and the shipped table itself.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/localisation/Languages.h"
#include "app/localisation/LocaliseToUpperCase.h"
#include "app/localisation/Localization.h"
#include "app/localisation/UiLocalize.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/i18n/DevanagariText.h"
#include "engine/i18n/RtlText.h"
#include "engine/json/Csv.h"
#include "engine/storage/Paths.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/Resources.h"
#include "engine/ui/Text.h"
#include "state/global/Global.h"
#include "support/EngineTest.h"

namespace {

using engine::ui::Text;
using engine::ui::TextAnchor;

// Header plus rows that show each fallback: a full row, an empty German cell,
// a row that stops before the German column, digits for the Arabic checks;
// a quoted key, a quoted cell over two lines before another row, and a second
// row of a key already given.
constexpr const char* kTable =
    "KEY,English,Chinese,German,Spanish,French,Indonesian,Italian,Japanese,Korean,Portuguese,Russian,Arabic,Hindi\n"
    "hello,Hello,你好,Hallo,Hola,Bonjour,Halo,Ciao,こんにちは,안녕하세요,Olá,Привет,مرحبا,नमस्ते\n"
    "onlyEnglish,Only English,,,,,,,,,,,,\n"
    "short,Short row,短\n"
    "coins,You have 25 coins,,Du hast 25 Münzen,,,,,,,,,لديك 25 عملة,\n"
    "hindiSign,Kit,,,,,,,,,,,,किताब\n"
    "level,Level X of EXTRA,,,,,,,,,,,,\n"
    "\"quoted, key\",Quoted key,,Zitiert\n"
    "multi,\"Line one\nline, two\",,\"Zeile \"\"eins\"\"\"\n"
    "afterMulti,After,,Danach\n"
    "hello,Hello again,,Nochmal\n";

class LocalizationTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::PlayerPrefs::ResetForTests();
    Global::ResetForTests();
    Localization::ResetForTests();
  }
  void TearDown() override {
    Localization::ResetForTests();
    Global::ResetForTests();
    engine::PlayerPrefs::ResetForTests();
    EngineTest::TearDown();
  }
  // Saves the choice the way the settings do, then loads the fixture table.
  void UseFixture(const std::string& saved = "English") {
    Global::set_oldLanguageSelected(saved);
    ASSERT_TRUE(Localization::LoadCsv(kTable));
  }
};

TEST_F(LocalizationTest, LookupFallsBackToEnglishThenToTheKey) {
  UseFixture("German");
  struct Case {
    const char* key;
    const char* expected;
  } cases[] = {
      {"hello", "Hallo"},               // own cell
      {"onlyEnglish", "Only English"},  // empty cell
      {"short", "Short row"},           // row ends before the column
      {"not a key", "not a key"},       // plain text passes through
      {"", ""},                         // empty key
      {"quoted, key", "Zitiert"},       // quoting rules apply to keys too
      {"multi", "Zeile \"eins\""},      // doubled quotes stand for one
      {"afterMulti", "Danach"},         // a quoted line break does not end the row
      {"hello", "Hallo"},               // the first row of a key wins
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(Localization::Get(c.key), c.expected);
  }
  EXPECT_TRUE(Localization::Exists("short"));
  EXPECT_FALSE(Localization::Exists("not a key"));
  EXPECT_TRUE(Localization::Exists("quoted, key"));
  EXPECT_FALSE(Localization::Exists("line"));
  Localization::set_language("English");
  EXPECT_EQ(Localization::Get("multi"), "Line one\nline, two");
}

TEST_F(LocalizationTest, FirstUseSelectsTheSavedLanguageFromThePackagedTable) {
  engine::PlayerPrefs::SetString("Language", "German");
  EXPECT_EQ(Localization::language(), "German");
  EXPECT_EQ(Localization::Get("settings"), "Einstellungen");
  // An unknown saved name reads the first column without rewriting the choice.
  Localization::ResetForTests();
  engine::PlayerPrefs::SetString("Language", "Klingon");
  EXPECT_EQ(Localization::Get("settings"), "Settings");
  EXPECT_EQ(engine::PlayerPrefs::GetString("Language"), "Klingon");
}

// The table keeps the selected language's texts only, so a change of
// language reads the packaged table again.
TEST_F(LocalizationTest, AChangeOfLanguageReadsThePackagedTableAgain) {
  EXPECT_EQ(Localization::Get("settings"), "Settings");
  Localization::set_language("German");
  EXPECT_EQ(Localization::Get("settings"), "Einstellungen");
  EXPECT_TRUE(Localization::Exists("settings"));
  Localization::set_language("English");
  EXPECT_EQ(Localization::Get("settings"), "Settings");
}

TEST_F(LocalizationTest, SelectingALanguageStoresItAndNotifiesOncePerChange) {
  UseFixture();
  int notified = 0;
  Localization::onLocalize.Add([&] { ++notified; });

  Localization::set_language("French");
  EXPECT_EQ(Global::oldLanguageSelected(), "French");  // one preference for both
  EXPECT_EQ(Localization::Get("hello"), "Bonjour");
  EXPECT_EQ(notified, 1);

  Localization::set_language("French");
  EXPECT_EQ(notified, 1);

  // The test widget's name is no column: nothing changes, nothing is stored,
  // and a real name afterwards selects as usual.
  engine::LogCapture log;
  Localization::set_language("Français");
  EXPECT_EQ(Localization::language(), "French");
  EXPECT_EQ(engine::PlayerPrefs::GetString("Language"), "French");
  EXPECT_EQ(notified, 1);
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "Français"));

  Localization::set_language("Spanish");
  EXPECT_EQ(Localization::Get("hello"), "Hola");
  EXPECT_EQ(notified, 2);
}

TEST_F(LocalizationTest, ReplaceLocalizeReplacesEveryExactOccurrence) {
  UseFixture();
  // The capital X inside "EXTRA" goes too; the lower-case x nowhere.
  EXPECT_EQ(Localization::ReplaceLocalize("level", "X", "7"), "Level 7 of E7TRA");
  EXPECT_EQ(Localization::ReplaceLocalize("level", "x", "7"), "Level X of EXTRA");
  // An empty placeholder replaces nothing instead of looping for ever.
  EXPECT_EQ(Localization::ReplaceLocalize("level", "", "7"), "Level X of EXTRA");
  EXPECT_EQ(Localization::ReplaceLocalize("", "X", "7"), "");
  // The replacement may contain the placeholder without being replaced again.
  EXPECT_EQ(Localization::ReplaceLocalize("level", "X", "XX"), "Level XX of EXXTRA");
}

TEST_F(LocalizationTest, LocalizeAndReplaceValTable) {
  UseFixture("German");
  struct Case {
    const char* value;
    const char* expected;
  } cases[] = {
      {"3 x+hello,+5", "3 x+5 Hallo"},              // lead, whole second piece, blank, localised key
      {"10#hello#extra,#2,ignored", "10#2 Hallo"},  // pieces past the second ignored
      {",+hello", ",+hello"},                       // empty first piece: unchanged
      {"no comma", "no comma"},                     // no second piece: unchanged
      {"abc,", "abc,"},                             // empty second piece: no separator
      {"abc,+1", "abc,+1"},                         // first piece lacks the separator
      {"+missing,+", "+ missing"},                  // unknown key comes back as itself
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(Localization::LocalizeAndReplaceVal(c.value), c.expected);
  }
}

TEST_F(LocalizationTest, ArabicIsShapedWithEasternDigitsOnlyByTheFixHelpers) {
  UseFixture("Arabic");
  const std::string raw = "لديك 25 عملة";
  const std::string eastern = engine::ArabicFixer::Fix(raw, false, true);
  ASSERT_NE(eastern, raw);
  EXPECT_NE(eastern.find("\xD9\xA2\xD9\xA5"), std::string::npos);  // ٢٥

  EXPECT_EQ(Localization::Get("coins"), raw);  // Get itself never shapes
  EXPECT_EQ(Localization::GetWithArabicFix("coins"), eastern);
  // The inserted value is not shaped.
  EXPECT_EQ(Localization::ReplaceLocalizeWithArabicFix("coins", "X", "Y"), eastern);
  std::string withName =
      Localization::ReplaceLocalizeWithArabicFix("hello", engine::ArabicFixer::Fix("مرحبا", false, true), "Sam");
  EXPECT_EQ(withName, "Sam");

  // Other languages pass through the helpers untouched.
  Localization::set_language("German");
  EXPECT_EQ(Localization::GetWithArabicFix("coins"), "Du hast 25 Münzen");
}

TEST_F(LocalizationTest, HindiTextsGetTheDevanagariFix) {
  UseFixture("Hindi");
  const std::string cell = "किताब";
  ASSERT_NE(engine::DevanagariText::Fix(cell), cell);  // the fixture really needs the fix
  EXPECT_EQ(Localization::Get("hindiSign"), engine::DevanagariText::Fix(cell));
}

class LocalizedLabelTest : public LocalizationTest {
 protected:
  Text* MakeLabel(engine::GameObject* go, TextAnchor alignment = TextAnchor::MiddleLeft) {
    auto* label = go->AddComponent<Text>();
    label->set_text("placeholder");
    label->set_alignment(alignment);
    return label;
  }
};

TEST_F(LocalizedLabelTest, UiLocalizeShowsWesternDigitsAndTheChangeStepEastern) {
  UseFixture("English");
  auto* go = engine::GameObject::Create("Label");
  go->SetActive(false);
  auto* label = MakeLabel(go);
  auto* loc = go->AddComponent<UiLocalize>();
  loc->key = "coins";
  loc->LocalizeOnChangeLang = true;
  go->SetActive(true);
  Step();
  EXPECT_EQ(label->text(), "You have 25 coins");
  EXPECT_EQ(loc->prevLang, "English");

  // Enabled again with Arabic saved: in reading order (the label shapes and
  // reorders it line by line once wrapped), Western digits, right-aligned.
  Global::set_oldLanguageSelected("Arabic");
  go->SetActive(false);
  go->SetActive(true);
  EXPECT_EQ(label->text(), "لديك 25 عملة");
  EXPECT_EQ(label->alignment(), TextAnchor::MiddleRight);

  // A change seen by the per-frame step gives Eastern digits. The settings
  // select the language in the table, which also saves it.
  Localization::set_language("German");
  Step();
  EXPECT_EQ(label->text(), "Du hast 25 Münzen");
  Localization::set_language("Arabic");
  Step();
  EXPECT_EQ(label->text(), Localization::ArabicForLabel("لديك 25 عملة", true));
  EXPECT_EQ(label->text(), "لديك ٢٥ عملة");
  EXPECT_EQ(loc->prevLang, "Arabic");
}

TEST_F(LocalizedLabelTest, UiLocalizeFormatsCompositeKeysAndLeavesEmptyKeysAlone) {
  UseFixture("German");
  auto* go = engine::GameObject::Create("Label");
  go->SetActive(false);
  auto* label = MakeLabel(go, TextAnchor::UpperLeft);
  auto* loc = go->AddComponent<UiLocalize>();
  loc->key = "3 x+hello,+5";
  loc->formatNLocalize = true;
  go->SetActive(true);
  EXPECT_EQ(label->text(), "3 x+5 Hallo");

  loc->key.clear();
  loc->CheckLocalization();
  EXPECT_EQ(label->text(), "3 x+5 Hallo");

  // Only middle-left turns for Arabic.
  loc->key = "hello";
  loc->formatNLocalize = false;
  Global::set_oldLanguageSelected("Arabic");
  loc->CheckLocalization();
  EXPECT_EQ(label->alignment(), TextAnchor::UpperLeft);
}

TEST_F(LocalizedLabelTest, CheckLocalizationWaitsForTheParentsOwnFlag) {
  UseFixture("English");
  auto* grand = engine::GameObject::Create("Grand");
  auto* parent = engine::GameObject::Create("Parent", grand->transform());
  auto* go = engine::GameObject::Create("Label", parent->transform());
  go->SetActive(false);
  auto* label = MakeLabel(go);
  auto* loc = go->AddComponent<UiLocalize>();
  loc->key = "hello";
  go->SetActive(true);
  EXPECT_EQ(label->text(), "Hello");

  Global::set_oldLanguageSelected("French");
  parent->SetActive(false);
  loc->CheckLocalization();
  EXPECT_EQ(label->text(), "Hello");

  // Parent switched on itself, grandparent off: still shown again.
  parent->SetActive(true);
  grand->SetActive(false);
  loc->CheckLocalization();
  EXPECT_EQ(label->text(), "Bonjour");
}

TEST_F(LocalizedLabelTest, LocaliseToUpperCaseShowsCapitals) {
  UseFixture("Russian");
  auto* go = engine::GameObject::Create("Label");
  go->SetActive(false);
  auto* label = MakeLabel(go);
  go->AddComponent<LocaliseToUpperCase>()->key = "hello";
  go->SetActive(true);
  EXPECT_EQ(label->text(), "ПРИВЕТ");
  EXPECT_EQ(label->alignment(), TextAnchor::MiddleLeft);

  Localization::set_language("Arabic");
  go->SetActive(false);
  go->SetActive(true);
  EXPECT_EQ(label->text(), engine::ArabicFixer::Fix("مرحبا", false, true));
  EXPECT_EQ(label->alignment(), TextAnchor::MiddleRight);
}

// --- The shipped table -----------------------------------------------------------

TEST(ShippedLocalizationTable, HasTheThirteenColumnsInOrderAndTranslatesTheScreenKeys) {
  auto text = engine::Resources::LoadText("Localization");
  ASSERT_TRUE(text);
  auto records = engine::ParseCsv(*text);
  ASSERT_FALSE(records.empty());
  ASSERT_EQ(records[0].size(), 14u);
  EXPECT_EQ(records[0][0], "KEY");
  for (Languages l : kAllLanguages) EXPECT_EQ(records[0][1 + static_cast<int>(l)], SavedName(l));

  // Texts of the start-up, menu, settings and in-level screens exist in every
  // language (every other key too: see below).
  const std::vector<std::string> translated = {"settings",
                                               "login",
                                               "logout",
                                               "oops",
                                               "loading",
                                               "checkInternetConnection1",
                                               "checkInternetConnection2",
                                               "noInternetConnection",
                                               "serverConnectionFailed",
                                               "notEnoughCoins",
                                               "notEnoughGems",
                                               "updateAvailable",
                                               "updateGame",
                                               "trvNeedToLoadResources",
                                               "maintenanceTime",
                                               "freeGems1",
                                               "tip1",
                                               "tip2",
                                               "tip3"};
  std::map<std::string, engine::CsvRecord> byKey;
  for (size_t i = 1; i < records.size(); ++i) {
    ASSERT_FALSE(records[i].empty());
    EXPECT_TRUE(byKey.emplace(records[i][0], records[i]).second) << "duplicate key " << records[i][0];
    EXPECT_FALSE(records[i].size() < 2 || records[i][1].empty()) << "no English for " << records[i][0];
  }
  for (const auto& key : translated) {
    SCOPED_TRACE(key);
    ASSERT_TRUE(byKey.count(key));
    const auto& row = byKey[key];
    ASSERT_EQ(row.size(), 14u);
    for (size_t c = 1; c < row.size(); ++c) EXPECT_FALSE(row[c].empty()) << records[0][c];
  }
  for (Languages l : kAllLanguages) EXPECT_TRUE(byKey.count(std::string(PickerLabelKey(l)))) << PickerLabelKey(l);
}

// What a table row lacks: an empty cell in a language the settings offer, a
// text whose placeholders (the pieces the code replaces, line breaks and
// rich-text tags) differ from the English text's, or a cell that is the
// English text itself where the language has words of its own: a key added in
// English and copied into the other columns shows the player English. Words
// that are the same by intent (brand names, "OK", a dish's own name) are
// listed, with their reason, in SameWordsByIntent.csv beside this test; a
// listed word whose text differs from English now is a stale entry. One line
// per fault.
std::multiset<std::string> Placeholders(const std::string& text) {
  static const std::regex kPiece(
      R"(\{\d+(?::\d+)?\}|%[-+ #0]*\d*(?:\.\d+)?[dsfiu@]|\[[^\]]*\]|\bXX\b|\$|#|\\n|\r?\n|</?(?:b|i|size|color)(?:=[^>]*)?>)",
      std::regex::icase);
  std::multiset<std::string> found;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), kPiece); it != std::sregex_iterator(); ++it) {
    std::string piece = it->str();
    if (piece == "\r\n") piece = "\n";
    // A tag's value (a colour, a size) may differ; the tag may not.
    if (piece[0] == '<') {
      for (char& c : piece) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      if (auto eq = piece.find('='); eq != std::string::npos) piece = piece.substr(0, eq) + "=>";
    }
    found.insert(piece);
  }
  return found;
}

// Key -> the languages whose text is the English one by intent.
using SameWords = std::map<std::string, std::set<std::string>>;

SameWords ParseSameWords(const std::string& csv) {
  SameWords same;
  const std::vector<engine::CsvRecord> records = engine::ParseCsv(csv);
  for (size_t i = 1; i < records.size(); ++i) {
    const engine::CsvRecord& row = records[i];
    if (row.empty() || row[0].empty()) continue;
    std::set<std::string>& languages = same[row[0]];
    if (row.size() < 3 || row[2].empty()) languages.insert("<no reason given>");
    std::istringstream names(row.size() > 1 ? row[1] : std::string());
    for (std::string name; names >> name;) {
      if (name == "all") {
        for (Languages l : kAllLanguages) languages.insert(std::string(SavedName(l)));
      } else {
        languages.insert(name);
      }
    }
  }
  return same;
}

std::vector<std::string> TableFaults(const std::vector<engine::CsvRecord>& records,
                                     const std::vector<Languages>& languages, const SameWords& same = {}) {
  std::vector<std::string> faults;
  if (records.empty()) return {"no header"};
  const engine::CsvRecord& header = records[0];
  for (size_t i = 1; i < records.size(); ++i) {
    const engine::CsvRecord& row = records[i];
    if (row.empty() || (row.size() == 1 && row[0].empty())) continue;
    const std::string english = row.size() > 1 ? row[1] : std::string();
    const auto listed = same.find(row[0]);
    if (listed != same.end() && listed->second.count("<no reason given>"))
      faults.push_back(row[0] + ": listed as the same word with no reason");
    for (Languages l : languages) {
      const std::string language(SavedName(l));
      const auto column = static_cast<size_t>(std::find(header.begin(), header.end(), language) - header.begin());
      const std::string cell = column < row.size() ? row[column] : std::string();
      const bool sameByIntent = listed != same.end() && listed->second.count(language);
      if (cell.empty())
        faults.push_back(row[0] + ": no " + language + " text");
      else if (Placeholders(cell) != Placeholders(english))
        faults.push_back(row[0] + ": " + language + " placeholders differ from English");
      else if (l != Languages::ENGLISH && cell == english && !sameByIntent)
        faults.push_back(row[0] + ": the " + language + " text is the English one");
      else if (l != Languages::ENGLISH && cell != english && sameByIntent)
        faults.push_back(row[0] + ": listed as the same word in " + language + ", which has a text of its own");
    }
  }
  return faults;
}

TEST(ShippedLocalizationTable, FaultsAreFoundInAFixtureTable) {
  const std::vector<Languages> languages = {Languages::ENGLISH, Languages::CHINESE, Languages::GERMAN};
  const SameWords same = ParseSameWords(
      "KEY,Languages,Reason\n"
      "ok,German,German buttons say OK\n"
      "brand,all,A brand name\n"
      "stale,German,Was the same once\n"
      "unreasoned,German,\n");
  struct Case {
    const char* row;
    std::vector<std::string> faults;
  } cases[] = {
      {"fine,Hello,zh,Hallo", {}},
      {"empty,Hello,zh,", {"empty: no German text"}},
      {"short,Hello", {"short: no Chinese text", "short: no German text"}},
      {"count,Get [] boosts,zh [],Hol dir Boosts", {"count: German placeholders differ from English"}},
      {"level,At level [N]!,zh [N],Ab Level 40!", {"level: German placeholders differ from English"}},
      {"cap,Come back with [X-1]!,zh [X-1],Komm mit [X] wieder!", {"cap: German placeholders differ from English"}},
      {"trip,Back in [HH:MM:SS].,zh [HH:MM:SS],Zurück in [HH:MM:SS].", {}},
      {"size,Download size: XX,zh XX,Downloadgröße: XX", {}},
      {"price,For $ coins and # gems?,zh $ #,Für # Münzen und $ Steine?", {}},  // the order is free
      {"tag,<color=#ff0000>Hot</color>,<color=#f00>zh</color>,<color=red>Heiß</color>", {}},
      {"lostTag,<b>Hot</b>,<b>zh</b>,Heiß", {"lostTag: German placeholders differ from English"}},
      {"break,\"One\nTwo\",\"zh\nzh\",Eins Zwei", {"break: German placeholders differ from English"}},
      {"escaped,One\\nTwo,zh\\nzh,Eins\\nZwei", {}},
      {"copied,Daily Reward,Daily Reward,Daily Reward",
       {"copied: the Chinese text is the English one", "copied: the German text is the English one"}},
      {"ok,OK,确定,OK", {}},
      {"brand,Tarvello,Tarvello,Tarvello", {}},
      {"stale,Level,等级,Stufe", {"stale: listed as the same word in German, which has a text of its own"}},
      {"unreasoned,Tee,茶,Tee", {"unreasoned: listed as the same word with no reason"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    const auto records = engine::ParseCsv(std::string("KEY,English,Chinese,German\n") + c.row + "\n");
    EXPECT_EQ(TableFaults(records, languages, same), c.faults);
  }
}

// Every text table the game ships or serves: the packaged table, the server
// offers' own tables (built in and on the content server), and any other CSV
// under assets/ whose header names the English column after its key column.
std::vector<std::filesystem::path> TextTables() {
  std::vector<std::filesystem::path> tables;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(engine::Paths::assetsPath())) {
    if (!entry.is_regular_file() || entry.path().extension() != ".csv") continue;
    std::ifstream file(entry.path());
    std::string header;
    std::getline(file, header);
    if (header.rfind("KEY,English", 0) == 0) tables.push_back(entry.path());
  }
  std::sort(tables.begin(), tables.end());
  return tables;
}

TEST(ShippedLocalizationTable, EveryKeyHasATextOfItsOwnInEveryOfferedLanguageWithTheEnglishPlaceholders) {
  std::ifstream listFile(std::filesystem::path(TARVELLO_TEST_DATA_DIR) / "SameWordsByIntent.csv");
  ASSERT_TRUE(listFile) << "the list of words that are the same by intent";
  std::stringstream list;
  list << listFile.rdbuf();
  const SameWords same = ParseSameWords(list.str());
  EXPECT_GT(same.size(), 13u);

  const std::vector<std::filesystem::path> tables = TextTables();
  std::vector<std::string> names;
  for (const auto& table : tables) names.push_back(table.filename().string());
  for (const char* expected : {"Localization.csv", "ServerControlLocalizedData.csv"})
    EXPECT_NE(std::find(names.begin(), names.end(), expected), names.end()) << expected;

  std::set<std::string> keys;
  for (const auto& table : tables) {
    SCOPED_TRACE(table.string());
    std::ifstream file(table);
    std::stringstream text;
    text << file.rdbuf();
    const std::vector<engine::CsvRecord> records = engine::ParseCsv(text.str());
    for (size_t i = 1; i < records.size(); ++i)
      if (!records[i].empty()) keys.insert(records[i][0]);
    const std::vector<std::string> faults =
        TableFaults(records, std::vector<Languages>(kAllLanguages.begin(), kAllLanguages.end()), same);
    EXPECT_EQ(faults.size(), 0u);
    for (size_t i = 0; i < faults.size() && i < 40; ++i) ADD_FAILURE() << faults[i];
  }
  // A listed key no table has any more is a stale entry too.
  for (const auto& [key, languages] : same) EXPECT_TRUE(keys.count(key)) << key << " is listed but in no table";
}

// Every key the game's code asks for by name has a row: a missing one shows
// the player an empty title or message.
TEST(ShippedLocalizationTable, HasEveryKeyTheGamesCodeAsksForByName) {
  auto text = engine::Resources::LoadText("Localization");
  ASSERT_TRUE(text);
  std::set<std::string> keys;
  for (const auto& record : engine::ParseCsv(*text))
    if (!record.empty()) keys.insert(record[0]);

  const std::regex asked(R"re(Localization::Get(?:WithArabicFix)?\("([^"]+)"\))re");
  // The notices that take a title's and a text's key and look both up.
  const std::regex notified(R"re(\bNotify\("([^"]+)", "([^"]+)"\))re");
  std::set<std::string> missing;
  int named = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(std::filesystem::path(TARVELLO_SOURCE_DIR))) {
    const std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
    std::ifstream file(entry.path());
    std::stringstream code;
    code << file.rdbuf();
    const std::string body = code.str();
    if (body.find("Localization::Get") == std::string::npos) continue;
    for (std::sregex_iterator m(body.begin(), body.end(), asked), end; m != end; ++m) {
      ++named;
      if (!keys.contains((*m)[1].str())) missing.insert((*m)[1].str() + " (" + entry.path().filename().string() + ")");
    }
    for (std::sregex_iterator m(body.begin(), body.end(), notified), end; m != end; ++m)
      for (int part : {1, 2})
        if (!keys.contains((*m)[part].str()))
          missing.insert((*m)[part].str() + " (" + entry.path().filename().string() + ")");
  }
  EXPECT_GT(named, 50) << "the code's text keys were not found under " << TARVELLO_SOURCE_DIR;
  EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
}

// --- Languages ---------------------------------------------------------------------

TEST(Languages, DeviceLanguageMapsToTheTableLanguage) {
  using engine::SystemLanguage;
  struct Case {
    SystemLanguage device;
    std::optional<Languages> expected;
  } cases[] = {
      {SystemLanguage::ChineseSimplified, Languages::CHINESE},
      {SystemLanguage::ChineseTraditional, Languages::CHINESE},
      {SystemLanguage::Chinese, Languages::CHINESE},
      {SystemLanguage::English, Languages::ENGLISH},
      {SystemLanguage::Portuguese, Languages::PORTUGUESE},
      {SystemLanguage::Arabic, Languages::ARABIC},
      {SystemLanguage::Hindi, Languages::HINDI},
      {SystemLanguage::Indonesian, Languages::INDONESIAN},
      {SystemLanguage::Dutch, std::nullopt},
      {SystemLanguage::Unknown, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(engine::ToString(c.device));
    EXPECT_EQ(TableLanguageForDevice(c.device), c.expected);
  }
}

TEST(Languages, NamesRoundTripAndHindiHasNoFlag) {
  for (Languages l : kAllLanguages) {
    EXPECT_EQ(ParseLanguages(ToString(l)), l);
    EXPECT_EQ(LanguageFromSavedName(SavedName(l)), l);
    // The saved name is the member name with only its first letter in capitals.
    std::string lower(ToString(l));
    for (size_t i = 1; i < lower.size(); ++i) lower[i] = static_cast<char>(std::tolower(lower[i]));
    EXPECT_EQ(SavedName(l), lower);
  }
  EXPECT_EQ(FlagPictureIndex(Languages::ARABIC), 11);
  EXPECT_EQ(FlagPictureIndex(Languages::HINDI), std::nullopt);
  EXPECT_EQ(LanguageFromSavedName("Français"), std::nullopt);
}

}  // namespace
