/*
 * Checks the catalogue that gives each sound state its number, name, kind, clip slot and volume,
 * and its agreement with the files on disk. The first three tests look only at the compiled table.
 * The last two also read clips.json and the .ogg files under the folder named by TARVELLO_ASSETS,
 * and fail at once when that variable is unset. The final test scans the source tree as well, to
 * find which sounds the code names and to require a playable clip for each.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/sound/SoundState.h"

namespace {

// Pins a sample of the numbers across the whole range. A member inserted without a number of its
// own shifts those after it, so 16 would become 17 and a row here would fail.
TEST(SoundStateCatalogue, NumbersAreFixed) {
  struct Row {
    SoundState state;
    int value;
  };
  const Row rows[] = {
      {SoundState::BG_MUSIC_MAIN, 0},
      {SoundState::BG_MUSIC_GAMEPLAY, 1},
      {SoundState::SFX_CUP_FILLING, 6},
      {SoundState::SFX_ITEM_PURCHASE_SUCCESS, 16},
      {SoundState::SFX_STAR_ACHIEVED_1, 32},
      {SoundState::SFX_CROWD_CHEER, 38},
      {SoundState::SFX_PICK_FROM_WOOD, 50},
      {SoundState::SFX_BUTTON_TAP, 58},
      {SoundState::SFX_BUTTON_TAP_DISABLE, 59},
      {SoundState::SFX_AUTOCOOKER_FOOD_DROP, 72},
      {SoundState::SFX_BBQ_BG, 103},
      {SoundState::SFX_SMOOTGHI_TAP, 124},
      {SoundState::PARTY_BUS_SEA_AMBIENCE, 136},
      {SoundState::SFX_Claim_Grand_Reward, 137},
      {SoundState::SFX_BROTHPOT_HEATING, 142},
      {SoundState::SFX_EMPANANDA_OVEN__TACO_COOKING, 180},
      {SoundState::SFX_NEGATIVECOOKER_TACO, 194},
      {SoundState::SFX_WRONG_DELIVERY, 197},
      {SoundState::BG_MUSIC_RACEEVENT, 199},
      {SoundState::BG_MUSIC_RACEEVENT_REWARD, 200},
      {SoundState::SFX_RACE_CROWRD_CHEER, 202},
      {SoundState::SFX_STRAWBERRY_SMOOTHIE_FILLING, 205},
      {SoundState::SFX_LB_BUTTON_TAP, 206},
      {SoundState::SFX_LB_TOP_LEAGUE_STAY, 214},
  };
  for (const auto& row : rows) EXPECT_EQ(static_cast<int>(row.state), row.value) << ToString(row.state);
  // The count is one more than the highest number, 214, which lets the next test walk the table
  // from 0 to 214.
  EXPECT_EQ(kSoundStateCount, 215);
}

TEST(SoundStateCatalogue, TableIsInValueOrderAndNamesRoundTrip) {
  std::set<std::string_view> names;
  for (int i = 0; i < kSoundStateCount; ++i) {
    const SoundStateInfo& row = SoundStateTable()[i];
    // Fatal, because with a row out of place the remaining checks would speak about the wrong
    // state.
    ASSERT_EQ(static_cast<int>(row.state), i);
    EXPECT_TRUE(names.insert(row.name).second) << "duplicate " << row.name;
    // Also fails when the name isn't found, since an empty result equals no state.
    EXPECT_EQ(ParseSoundState(row.name), row.state);
    // Only the upper bound: a silent row's negative slot passes here and is judged below.
    EXPECT_LT(row.slot, kSoundClipSlotCount);
    // Everything but the silent members plays a slot.
    bool slotless = row.kind == SoundKind::None;
    // Holds in both directions: a silent row must have a negative slot, and a row of any other
    // kind, Unlisted included, must have a real one.
    EXPECT_EQ(row.slot < 0, slotless) << row.name;
  }
  EXPECT_FALSE(ParseSoundState("SFX_NOT_A_SOUND"));
}

// A state's number is not its slot: SFX_BUTTON_TAP is state 58 and plays slot 12, SFX_BBQ_BG is
// state 103 and plays slot 96. These rows guard that mapping together with kind and volume.
TEST(SoundStateCatalogue, SlotsKindsAndVolumesOfSampleMembers) {
  struct Row {
    SoundState state;
    SoundKind kind;
    int slot;
    float volume;
  };
  const Row rows[] = {
      {SoundState::SFX_PLATE_PICK_UP, SoundKind::OneShot, 30, 1.0f},
      {SoundState::SFX_ITEM_PREPARED, SoundKind::OneShot, 17, 0.7f},
      {SoundState::SFX_STAR_ACHIEVED_3, SoundKind::Unlisted, 104, 1.0f},
      {SoundState::SFX_CROWD_CHEER, SoundKind::Unlisted, 35, 1.0f},
      {SoundState::SFX_BUTTON_TAP, SoundKind::Button, 12, 1.0f},
      {SoundState::SFX_AUTOCOOKER_FOOD_SERVE, SoundKind::AutoCooker, 65, 1.0f},
      {SoundState::SFX_CLOUD_WOOSH, SoundKind::OneShot, 40, 0.6f},
      {SoundState::SFX_ICECREAM_POURING, SoundKind::Loop, 127, 1.0f},
      {SoundState::SFX_BBQ_BG, SoundKind::Music, 96, 0.5f},
      {SoundState::SFX_MILKSHAKE_SERVED, SoundKind::OneShot, 105, 1.0f},
      {SoundState::SFX_CHEESE_TACO_PICK, SoundKind::OneShot, 14, 1.0f},
      {SoundState::SFX_RACE_CROWRD_CHEER, SoundKind::OneShot, 169, 1.0f},
      {SoundState::SFX_STRAWBERRY_SMOOTHIE_FILLING, SoundKind::Loop, 170, 1.0f},
      {SoundState::SFX_LB_STAR_TRAIL, SoundKind::Button, 173, 1.0f},
  };
  for (const auto& row : rows) {
    const auto& info = SoundStateInfoOf(row.state);
    EXPECT_EQ(info.kind, row.kind) << info.name;
    EXPECT_EQ(info.slot, row.slot) << info.name;
    EXPECT_FLOAT_EQ(info.volume, row.volume) << info.name;
  }
}

// Every slot a sound plays, and every customer voice line, needs a clip name,
// a file and a length in the committed clip table; the table holds nothing
// else.
TEST(SoundClipTable, CoversEveryCatalogueSlot) {
  const char* assets = std::getenv("TARVELLO_ASSETS");
  // Fatal, because a path can't be built from a null pointer.
  ASSERT_NE(assets, nullptr);
  std::filesystem::path audio = std::filesystem::path(assets) / "audio";
  std::ifstream in(audio / "clips.json");
  ASSERT_TRUE(in) << "assets/audio/clips.json is missing";
  nlohmann::json table = nlohmann::json::parse(in);

  // The set drops duplicates, so it does no harm that slot 127 also comes from the catalogue, or
  // that several states share a slot.
  std::set<int> slots = {81, 160, 127};  // street variants and the pourers
  for (const auto& row : SoundStateTable())
    if (row.slot >= 0) slots.insert(row.slot);

  std::set<std::string> expected;
  for (int slot : slots) {
    std::string name(SoundClipName(slot));
    ASSERT_FALSE(name.empty()) << "slot " << slot;
    // Gathered for the reverse check at the end, which looks for clips that nothing plays.
    expected.insert(name);
    // Must come before the indexing below, which on a non-const JSON object would insert a null
    // for a missing name.
    ASSERT_TRUE(table.contains(name)) << name;
    EXPECT_GT(table[name].get<double>(), 0.0) << name;
    // The name holds a subfolder: slot 12 is "Sound/SFX_BUTTON_TAP", so its file is
    // audio/Sound/SFX_BUTTON_TAP.ogg.
    EXPECT_TRUE(std::filesystem::exists(audio / (name + ".ogg"))) << name;
  }
  for (int voice = 0; voice < kCustomerVoiceCount; ++voice) {
    const std::string name = CustomerVoiceClipName(voice);
    expected.insert(name);
    ASSERT_TRUE(table.contains(name)) << name;
    EXPECT_GT(table[name].get<double>(), 0.0) << name;
    EXPECT_TRUE(std::filesystem::exists(audio / (name + ".ogg"))) << name;
  }
  // One past the last voice yields an empty name, not a failure.
  EXPECT_EQ(CustomerVoiceClipName(kCustomerVoiceCount), "");
  for (auto& [name, length] : table.items()) EXPECT_TRUE(expected.count(name)) << "unused clip " << name;
  EXPECT_EQ(SoundClipName(25), "");  // no sound plays slot 25
  EXPECT_EQ(SoundClipName(12), "Sound/SFX_BUTTON_TAP");
  // Slots outside the range give an empty name, like the gap at 25. The next test relies on this
  // when it passes the negative slot of a silent row.
  EXPECT_EQ(SoundClipName(-1), "");
  EXPECT_EQ(SoundClipName(kSoundClipSlotCount), "");
}

// Whether `text` holds `word` not followed by more of an identifier.
bool Names(const std::string& text, const std::string& word) {
  // Goes on one character after a rejected hit, so a longer name found first doesn't hide the
  // exact one later. For SFX_BUTTON_TAP, the text SFX_BUTTON_TAP_DISABLE is rejected because an
  // underscore follows.
  for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
    const size_t end = at + word.size();
    // The cast matters because isalnum is undefined for negative char values, which non-ASCII
    // bytes in the text can give.
    if (end == text.size() || !(std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_')) return true;
  }
  return false;
}

// Every member the game's code names (`SoundState::NAME`, or "NAME" for the
// screens that play sounds by name) must sound: a kind that plays, a slot,
// and that slot's clip in the committed table with its file. A member no code
// names may stay silent.
TEST(SoundClipTable, EverySoundTheCodePlaysHasAClip) {
  const char* assets = std::getenv("TARVELLO_ASSETS");
  ASSERT_NE(assets, nullptr);
  const std::filesystem::path audio = std::filesystem::path(assets) / "audio";
  std::ifstream in(audio / "clips.json");
  ASSERT_TRUE(in) << "assets/audio/clips.json is missing";
  const nlohmann::json table = nlohmann::json::parse(in);

  // The game's code, the catalogue itself left out.
  std::string code;
  const std::filesystem::path src(TARVELLO_SOURCE_DIR);
  for (const auto& entry : std::filesystem::recursive_directory_iterator(src)) {
    const std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
    std::ifstream file(entry.path());
    std::stringstream text;
    text << file.rdbuf();
    code += text.str();
    // Keeps the last word of one file from running into the first word of the next.
    code += '\n';
  }
  // With too little text no member would be found, the silent list would stay empty and the test
  // would pass without checking anything.
  ASSERT_GT(code.size(), 100000u) << "the game's code under " << src;

  std::vector<std::string> silent;
  int named = 0;
  for (const SoundStateInfo& row : SoundStateTable()) {
    const std::string name(row.name);
    // The quoted form needs no boundary check, as the closing quote already ends the name.
    if (!Names(code, "SoundState::" + name) && code.find('"' + name + '"') == std::string::npos) continue;
    ++named;
    const std::string clip(SoundClipName(row.slot));
    // Failures are collected instead of asserted one by one, so a single run lists every silent
    // sound.
    if (row.kind == SoundKind::None || clip.empty() || !table.contains(clip) ||
        !std::filesystem::exists(audio / (clip + ".ogg")))
      silent.push_back(name);
  }
  // Guards the matching itself: if the code were read but its names not recognised, the empty list
  // below would prove nothing.
  EXPECT_GT(named, 100) << "the code's sounds were not found";
  EXPECT_TRUE(silent.empty()) << "played with no clip: " << ::testing::PrintToString(silent);
}

}  // namespace
