/*
 * Loads the localization table as a resource, parses it as CSV, and checks that a fixed list of
 * keys has a filled cell in each language column.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/json/Csv.h"
#include "engine/storage/Resources.h"

namespace {

// A missing cell falls back to English on screen; these must not.
TEST(MainMenuShippedTexts, EveryTextTheMainMenuShowsExistsInAllThirteenLanguages) {
  auto text = engine::Resources::LoadText("Localization");
  ASSERT_TRUE(text);
  const std::vector<engine::CsvRecord> records = engine::ParseCsv(*text);
  ASSERT_FALSE(records.empty());
  // One key column plus thirteen language columns.
  ASSERT_EQ(records[0].size(), 14u);
  std::map<std::string, engine::CsvRecord> byKey;
  // Skips the header in record 0. On a repeated key, emplace keeps the first row.
  for (size_t i = 1; i < records.size(); ++i)
    if (!records[i].empty()) byKey.emplace(records[i][0], records[i]);

  for (const char* key :
       {"oops", "checkInternetConnection1", "checkInternetConnection2", "serverConnectionFailed", "notEnoughCoins",
        "notEnoughGems", "maintenanceTime", "progressNotRecovered", "tip1", "tip2", "tip3", "tip4", "tip5"}) {
    SCOPED_TRACE(key);
    // Checked first, because operator[] would insert an empty row for an unknown key.
    ASSERT_TRUE(byKey.count(key));
    const engine::CsvRecord& row = byKey[key];
    ASSERT_EQ(row.size(), 14u);
    for (size_t c = 1; c < row.size(); ++c) EXPECT_FALSE(row[c].empty()) << records[0][c];
  }
}

}  // namespace
