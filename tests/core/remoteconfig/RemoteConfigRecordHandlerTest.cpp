// The handler pattern: the cached remote text with its default, and the record
// parsed from it with defaults for whatever the text lacks.

#include <gtest/gtest.h>

#include <string>

#include "core/remoteconfig/RemoteConfigDataHandler.h"
#include "engine/storage/PlayerPrefs.h"
#include "support/EngineTest.h"

namespace {

using Corvane::Tarvello::Dependepncy::RemoteConfigRecordHandler;

// Takes a handler for a two-field record through the engine's preference store in three
// situations: nothing saved, text received at run time, and text cached before the handler exists.
// The handler ties the record to one preference key, so a test can plant or read the raw text
// under that key and compare it with the parsed record. The raw text and the record are checked
// separately, because text that cannot be parsed is still stored.
struct SwitchRecord {
  TRV_JSON_FIELDS(SwitchRecord, enableFeature, unlockAtXp)
  bool enableFeature = false;
  // Not zero, so a fallback to this default can be told from a plain zeroed int.
  int unlockAtXp = 7;
};

class SwitchHandler : public RemoteConfigRecordHandler<SwitchRecord> {
 public:
  // The tests read and write this key by its literal text, so a rename here has to be made in them
  // too.
  SwitchHandler() : RemoteConfigRecordHandler("SwitchFirebaseData") {}
  std::string_view HandlerName() const override { return "SwitchHandler"; }
};

using RemoteConfigRecordHandlerTest = testing_support::EngineTest;

TEST_F(RemoteConfigRecordHandlerTest, NothingSavedGivesTheDefaultTextAndRecord) {
  SwitchHandler handler;
  EXPECT_EQ(handler.defaultText(), R"({"enableFeature":false,"unlockAtXp":7})");
  EXPECT_EQ(handler.firebaseData(), handler.defaultText());
  EXPECT_FALSE(handler.record().enableFeature);
  EXPECT_EQ(handler.record().unlockAtXp, 7);
  // Reading the default text and record must not write them to the store.
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("SwitchFirebaseData"));
}

struct TextCase {
  const char* name;
  const char* text;
  bool enableFeature;
  int unlockAtXp;
};

class RecordFromTextTest : public testing_support::EngineTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(RecordFromTextTest, AppliedTextGivesTheRecord) {
  SwitchHandler handler;
  handler.ReceiveRemoteData(R"({"enableFeature":true,"unlockAtXp":30})");  // an earlier, different record
  handler.ReceiveRemoteData(GetParam().text);
  EXPECT_EQ(engine::PlayerPrefs::GetString("SwitchFirebaseData"), GetParam().text);
  // Had a failed parse left the earlier record in place, "NotJson" would show true and 30 here
  // instead of false and 7.
  EXPECT_EQ(handler.record().enableFeature, GetParam().enableFeature);
  EXPECT_EQ(handler.record().unlockAtXp, GetParam().unlockAtXp);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, RecordFromTextTest,
    ::testing::Values(TextCase{"Complete", R"({"enableFeature":true,"unlockAtXp":12})", true, 12},
                      TextCase{"MissingMemberKeepsItsDefault", R"({"enableFeature":true})", true, 7},
                      TextCase{"Empty", "", false, 7}, TextCase{"NotJson", "enableFeature=true", false, 7},
                      TextCase{"NotAnObject", "[1,2]", false, 7}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(RemoteConfigRecordHandlerTest, NewHandlerStartsFromTheTextCachedBefore) {
  engine::PlayerPrefs::SetString("SwitchFirebaseData", R"({"enableFeature":true,"unlockAtXp":3})");
  SwitchHandler handler;
  EXPECT_TRUE(handler.record().enableFeature);
  EXPECT_EQ(handler.record().unlockAtXp, 3);
}

}  // namespace
