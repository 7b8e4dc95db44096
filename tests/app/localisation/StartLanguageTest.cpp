// The language settled at start-up per device language.

#include <gtest/gtest.h>

#include "app/localisation/Localization.h"
#include "app/localisation/StartLanguage.h"
#include "engine/storage/PlayerPrefs.h"
#include "state/global/Global.h"
#include "support/EngineTest.h"

namespace {

using engine::SystemLanguage;

// Each row feeds a device language, a stored name and the reset flag into the decision and
// compares the whole result at once. Simplified and traditional Chinese give Chinese whatever is
// stored. The listed languages keep the stored name, and the second field is true just where that
// name is also the device's own: German with German stored gives true, German with English stored
// gives false.
TEST(StartLanguage, DecisionPerDeviceLanguage) {
  struct Case {
    const char* what;
    SystemLanguage device;
    const char* stored;
    bool reset;
    // Rows written as {} expect a default decision, which is how "leave everything as it is" is
    // expressed.
    StartLanguageDecision expected;
  } cases[] = {
      {"simplified Chinese switches", SystemLanguage::ChineseSimplified, "English", false, {"Chinese", true, false}},
      {"traditional Chinese overrides a chosen German",
       SystemLanguage::ChineseTraditional,
       "German",
       false,
       {"Chinese", true, false}},
      {"plain Chinese is a listed name: stored wins",
       SystemLanguage::Chinese,
       "English",
       false,
       {"English", false, false}},
      {"German device, English stored", SystemLanguage::German, "English", false, {"English", false, false}},
      {"German device, German stored", SystemLanguage::German, "German", false, {"German", true, false}},
      {"Arabic device, French stored", SystemLanguage::Arabic, "French", false, {"French", false, false}},
      {"English device without reset keeps French", SystemLanguage::English, "French", false, {}},
      {"English device with reset", SystemLanguage::English, "French", true, {"English", true, true}},
      {"unsupported device language", SystemLanguage::Dutch, "German", true, {}},
      {"unknown device language", SystemLanguage::Unknown, "German", false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(DecideStartLanguage(c.device, c.stored, c.reset), c.expected);
  }
}

// Applying a decision changes preferences, Global and Localization, which outlive a single test,
// so all three are reset on both sides of it.
class StartLanguageApplyTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::PlayerPrefs::ResetForTests();
    Global::ResetForTests();
    Localization::ResetForTests();
  }
  // Runs in the reverse order of SetUp, so the resets happen while the engine is still up.
  void TearDown() override {
    Localization::ResetForTests();
    Global::ResetForTests();
    engine::PlayerPrefs::ResetForTests();
    EngineTest::TearDown();
  }
};

TEST_F(StartLanguageApplyTest, FreshInstallStoresEnglishAndChineseDeviceSelectsChinese) {
  ApplyStartLanguage(DecideStartLanguage(SystemLanguage::German, Global::oldLanguageSelected(), false));
  // The fallback "absent" tells a missing key from a stored English.
  EXPECT_EQ(engine::PlayerPrefs::GetString("Language", "absent"), "English");
  EXPECT_EQ(Localization::Get("settings"), "Settings");

  // English is stored by now, so this also shows a Chinese device overriding a stored name.
  ApplyStartLanguage(DecideStartLanguage(SystemLanguage::ChineseSimplified, Global::oldLanguageSelected(), false));
  EXPECT_EQ(Global::oldLanguageSelected(), "Chinese");
  EXPECT_EQ(Localization::Get("settings"), "设置");

  // English device without the reset flag: nothing is written.
  engine::PlayerPrefs::DeleteKey("Language");
  // The key was deleted just before, so finding it afterwards would mean that reading or applying
  // the language had written it.
  ApplyStartLanguage(DecideStartLanguage(SystemLanguage::English, Global::oldLanguageSelected(), false));
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("Language"));
}

}  // namespace
