// The two forms a version text takes in an address: the event form ("V_" and
// a dotted number) of the event bundles and data files, and the plain form
// the other addresses carry; every version the authored content and remote
// records publish passes the check its address uses.

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "content/versions/VersionedDataFile.h"
#include "engine/json/JsonNode.h"
#include "engine/storage/Paths.h"

namespace {

namespace fs = std::filesystem;
using Corvane::Tarvello::DataVersioning::VersionedDataFile;

TEST(VersionForms, TheEventFormIsVAndADottedNumber) {
  struct Case {
    const char* text;
    bool event;
    bool plain;
  };
  for (const Case& c :
       {Case{"V_1", true, true}, Case{"V_1.0", true, true}, Case{"V_1.0.1", true, true}, Case{"V_12.305", true, true},
        Case{"V_", false, true}, Case{"V_1.", false, true}, Case{"V_.1", false, true}, Case{"V_1..0", false, false},
        Case{"V_1.a", false, true}, Case{"v_1.0", false, true}, Case{"V1.0", false, true}, Case{"1.0.1", false, true},
        Case{"v1", false, true}, Case{"V2", false, true}, Case{"V_1.0/../x", false, false},
        Case{" V_1.0", false, false}, Case{"", false, false}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(VersionedDataFile::IsEventVersion(c.text), c.event);
    EXPECT_EQ(VersionedDataFile::IsPlainVersion(c.text), c.plain);
  }
}

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Every text member named "...Version" (any case) of a record, with its path.
void CollectVersions(const engine::JsonNode& node, const std::string& where,
                     std::vector<std::pair<std::string, std::string>>& out) {
  for (size_t i = 0; i < node.items().size(); ++i) {
    const engine::JsonNode& item = node.items()[i];
    const std::string key = node.IsObject() ? node.keys()[i] : "[" + std::to_string(i) + "]";
    std::string lower = key;
    for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    if (item.IsString() && lower.size() >= 7 && lower.ends_with("version"))
      out.emplace_back(where + "." + key, item.Value());
    else
      CollectVersions(item, where + "." + key, out);
  }
}

// The addresses that carry the plain form; every other version the authored
// tree publishes is in the event form.
bool TakesPlainForm(const std::string& where) {
  for (const char* plain :
       {"TRV_MergeEvent.", "EventAssets/MergeEvent/", "StoreFiles/", "/XpRebalancing/", "/StartCollect/"})
    if (where.starts_with(plain) || where.find(plain) != std::string::npos) return true;
  return false;
}

TEST(VersionForms, EveryAuthoredVersionPassesTheCheckOfItsAddress) {
  const fs::path content = fs::path(engine::Paths::assetsPath()) / "content";
  std::vector<std::pair<std::string, std::string>> versions;

  engine::JsonNode values;
  ASSERT_TRUE(engine::JsonNode::TryParse(ReadAll(content / "RemoteConfig/RemoteConfigValues.json"), values));
  for (size_t i = 0; i < values.items().size(); ++i) {
    engine::JsonNode record;
    const engine::JsonNode& value = values.items()[i];
    if (!value.IsString() || !engine::JsonNode::TryParse(value.Value(), record)) continue;
    CollectVersions(record, values.keys()[i], versions);
  }
  // The content server's version folders: a folder holding only files.
  for (const auto& entry : fs::recursive_directory_iterator(content)) {
    if (!entry.is_directory()) continue;
    const std::string name = entry.path().filename().string();
    const bool versionLike = (name[0] == 'V' || name[0] == 'v' || std::isdigit(static_cast<unsigned char>(name[0]))) &&
                             name.find_first_of("0123456789") != std::string::npos;
    if (versionLike) versions.emplace_back(fs::relative(entry.path(), content).string(), name);
  }
  ASSERT_GT(versions.size(), 20u);

  for (const auto& [where, version] : versions) {
    SCOPED_TRACE(where + " = " + version);
    if (TakesPlainForm(where)) {
      EXPECT_TRUE(VersionedDataFile::IsPlainVersion(version));
    } else {
      EXPECT_TRUE(VersionedDataFile::IsEventVersion(version));
    }
  }
}

}  // namespace
