// The campaign and programme records from remote configuration and the
// device, the saved campaign progression with its cloud copy, the view
// table, and the programme's gate and final reward.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CampaignsTestKit.h"
#include "core/registry/DependencyResolver.h"
#include "engine/core/Log.h"
#include "services/campaigns/CampaignHandlers.h"

namespace {

using campaigns::KinoaFirebaseHandler;
using campaigns::TropheeFirebaseDataHandler;
using campaigns_kit::Reward;
using contracts::RewardDataType;
using contracts::TropheePlacement;

// Feeds remote text and saved text to the campaign services and checks what they keep, in memory
// and on the device. Serve plays the part of the remote-configuration pass by handing text to the
// handler found through the resolver, and the tests read the result through the static Current().
// StartRun begins a new run, so what is still there afterwards must have come from the saved
// values.
class CampaignRecordsTest : public campaigns_kit::CampaignsTest {
 protected:
  // What the remote-configuration pass hands the registry's handler.
  static void Serve(std::string_view key, const std::string& text) {
    // One key goes to the campaign handler and any other text to the programme's, so a misspelt
    // key ends up in the programme record.
    if (key == "TRV_Kinoa")
      ::DependencyResolver::Resolve<::KinoaFirebaseHandler>()->ReceiveRemoteData(text);
    else
      ::DependencyResolver::Resolve<::TropheeFirebaseDataHandler>()->ReceiveRemoteData(text);
  }
};

// Goes through the defaults, a record equal to them, a partial record, a broken one and an offline
// start. Each stage depends on what the one before left behind.
TEST_F(CampaignRecordsTest, TheCampaignRecordStartsOffLastsAcrossAnOfflineStartAndKeepsItsRecordOnBadData) {
  const auto first = KinoaFirebaseHandler::Current();
  EXPECT_FLOAT_EQ(first.timeOutDuration, 10.0f);
  EXPECT_FALSE(first.enableTemplateFeature);
  EXPECT_EQ(first.unlockTrigger.triggerOption.level, 4);
  EXPECT_FALSE(campaigns::KINOA_FIREBASE_DATA_PP.Has()) << "a first start writes no record";
  // Written out in full with the default values. It reads correctly but changes nothing, so
  // nothing has to be saved.
  Serve("TRV_Kinoa",
        R"({"enableTemplateFeature":false,"timeOutDuration":10.0,"unlockTrigger":{"isSingleTriggerValue":false,)"
        R"("triggerValue":0,"triggerOption":{"condition":0,"world":0,"restaurant":0,"level":4}}})");
  EXPECT_FALSE(campaigns::KINOA_FIREBASE_DATA_PP.Has()) << "the authored defaults were written to the device";

  // Fields left out of the text keep their defaults: the time becomes 5 while the feature stays
  // off and the unlock level stays 4.
  Serve("TRV_Kinoa", R"({"timeOutDuration":5})");
  EXPECT_FLOAT_EQ(KinoaFirebaseHandler::Current().timeOutDuration, 5.0f);
  EXPECT_FALSE(KinoaFirebaseHandler::Current().enableTemplateFeature);
  EXPECT_EQ(KinoaFirebaseHandler::Current().unlockTrigger.triggerOption.level, 4);

  engine::LogCapture log;
  // Bad text has to be refused in two places. The value of 5 checked now is the record in memory;
  // the same value after the restart shows that the saved text was not overwritten either.
  Serve("TRV_Kinoa", "{not a record");
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "[Kinoa]"));
  EXPECT_FLOAT_EQ(KinoaFirebaseHandler::Current().timeOutDuration, 5.0f) << "bad data replaced the record";

  StartRun();  // offline: the record comes from the device
  EXPECT_FLOAT_EQ(KinoaFirebaseHandler::Current().timeOutDuration, 5.0f) << "bad data replaced the cached text";
}

// The damaged texts are saved before StartRun because the cached record is read as the run begins.
// Both handlers must come up with their defaults and not with a half-read record.
TEST_F(CampaignRecordsTest, AnUnreadableCachedRecordStartsFromTheDefaults) {
  campaigns::KINOA_FIREBASE_DATA_PP.SetString("[1,2");
  campaigns::TROPHEE_FIREBASE_DATA_PP.SetString("{\"enableFeature\":");
  StartRun();
  EXPECT_FLOAT_EQ(KinoaFirebaseHandler::Current().timeOutDuration, 10.0f);
  EXPECT_FALSE(TropheeFirebaseDataHandler::Current().enableFeature);
  EXPECT_EQ(TropheeFirebaseDataHandler::Current().unlockAtXp, 6);
}

// Covers both ways in: the load at the start of a run and the setter used for a cloud copy. The
// setter writes to the device but asks for no upload, since the data has just come down from the
// cloud.
TEST_F(CampaignRecordsTest, TheProgressionLoadsSavesAndTakesACloudCopyWithoutUploadingAgain) {
  engine::LogCapture log;
  campaigns::kinoaProgressionPP.SetString(R"({"userId":"k-7"})");
  StartRun();
  EXPECT_EQ(service->KinoaProgressionData(), R"({"userId":"k-7"})");
  EXPECT_TRUE(log.Contains(R"([Kinoa] PlayerProgression data - {"userId":"k-7"})"));

  service->set_KinoaProgressionData(R"({"userId":"abc"})");
  EXPECT_EQ(campaigns::kinoaProgressionPP.GetString(), R"({"userId":"abc"})");
  EXPECT_EQ(cloud->saves, 0) << "a restore asked for another upload";

  // Broken text is turned away before it is written, so the last good record remains on the device
  // and a warning is logged.
  service->set_KinoaProgressionData("{broken");
  EXPECT_EQ(campaigns::kinoaProgressionPP.GetString(), R"({"userId":"abc"})") << "a bad restore lost the record";
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "campaign progression does not read"));
}

// A failed load differs from a failed restore: the run goes on with an empty progression and logs
// an error, yet the damaged text is left as it is. An empty record saved over it would destroy
// what might still be recovered.
TEST_F(CampaignRecordsTest, AnUnreadableSavedProgressionIsLoggedAndStaysOnTheDevice) {
  campaigns::kinoaProgressionPP.SetString("{\"userId\":");
  engine::LogCapture log;
  StartRun();
  EXPECT_EQ(service->KinoaProgressionData(), R"({"userId":""})");
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "[Kinoa] PlayerProgression data does not read"));
  EXPECT_EQ(campaigns::kinoaProgressionPP.GetString(), "{\"userId\":") << "reading the record deleted it";
}

TEST_F(CampaignRecordsTest, TheViewTableNamesEachCampaignScreenAndTheFirstEntryOfAKindDecides) {
  using Corvane::Tarvello::KinoaClient::KinoaPopup;
  const auto* shipped = campaigns::ViewTable()->GetKinoaPrefabSO();
  ASSERT_NE(shipped, nullptr) << "the game ships \"Kinoa/KinoaPrefabSO\"";
  // Walks the enum by number so that a kind without an entry in the shipped table is reported by
  // its value.
  for (int kind = 0; kind <= 5; ++kind)
    EXPECT_TRUE(shipped->GetPrefabName(static_cast<KinoaPopup>(kind)).has_value()) << kind;
  EXPECT_EQ(campaigns::ViewTable()->GetKinoaPrefabSO(), shipped) << "loaded once";

  // A table built in memory with two entries of one kind. The search stops at the first match, and
  // a kind that is absent gives no name instead of an empty one.
  Corvane::Tarvello::KinoaClient::Scriptables::KinoaPrefabSO table;
  table.kinoaPrefabTypes = {{KinoaPopup::twoCtaTemplate, "First"}, {KinoaPopup::twoCtaTemplate, "Second"}};
  EXPECT_EQ(table.GetPrefabName(KinoaPopup::twoCtaTemplate), "First");
  EXPECT_EQ(table.GetPrefabName(KinoaPopup::KinoaLoader), std::nullopt);
}

// Each row serves a whole new record and then sets the player's level. Three things have to agree:
// the feature switch, the unlock level and a record for the placement asked about.
TEST_F(CampaignRecordsTest, TheProgrammeShowsAtAPlacementOnlyWhenOnUnlockedAndEnabledThere) {
  EXPECT_FALSE(service->IsTropheeActive(TropheePlacement::CitySelectionScreen)) << "the defaults are off";

  struct Case {
    const char* name;
    const char* record;
    int playerLevel;
    TropheePlacement placement;
    bool active;
  };
  const char* levelMap = R"([{"placement":"LevelSelection","enablePlacement":true}])";
  const Case cases[] = {
      {"below the unlock level", levelMap, 5, TropheePlacement::LevelSelection, false},
      {"at the unlock level", levelMap, 6, TropheePlacement::LevelSelection, true},
      {"a placement without a record", levelMap, 6, TropheePlacement::ExteriorScreen, false},
      {"a name in the wrong letter case", R"([{"placement":"levelselection","enablePlacement":true}])", 9,
       TropheePlacement::LevelSelection, false},
      {"the placement's number", R"([{"placement":"1","enablePlacement":true}])", 9, TropheePlacement::LevelSelection,
       true},
      {"a number that is no placement", R"([{"placement":"7","enablePlacement":true}])", 9,
       TropheePlacement::LevelSelection, false},
      {"the first of two records decides",
       R"([{"placement":"ExteriorScreen","enablePlacement":false},{"placement":"ExteriorScreen","enablePlacement":true}])",
       9, TropheePlacement::ExteriorScreen, false},
  };
  // With an unlock value of 6, level 5 is refused and level 6 is let in, so the limit itself
  // counts as unlocked. The later rows use 9 to keep the level out of the question and test how
  // the placement is read: by exact name or by its number as text.
  for (const Case& c : cases) {
    Serve("TRV_Trophee",
          std::string(R"({"enableFeature":true,"unlockAtXp":6,"tropheePlacementData":)") + c.record + "}");
    PlayerExperience::set_PL(c.playerLevel);
    EXPECT_EQ(service->IsTropheeActive(c.placement), c.active) << c.name;
  }
  // The level is still 9 from the last row and the placement is enabled, so the refusal can come
  // only from the feature switch.
  Serve("TRV_Trophee", R"({"enableFeature":false,"tropheePlacementData":)" + std::string(levelMap) + "}");
  EXPECT_FALSE(service->IsTropheeActive(TropheePlacement::LevelSelection)) << "switched off";
}

// The reward is paid as soon as it is set, not when the notification closes. The pair of placement
// and reward id is saved before the payment, so a kill in between cannot pay it twice.
TEST_F(CampaignRecordsTest, TheProgrammesFinalRewardIsTaggedSavedAsPaidFirstAndPaidOnceAcrossAKill) {
  rewards->table = {{"trophee_final", {Reward(RewardDataType::Coins, 100), Reward(RewardDataType::Gems, 5)}}};
  rewards->onGrant = [] { return campaigns::kTropheeRewardsGranted.GetString(); };
  auto& handler = service->TropheeReward();

  // An empty id and one missing from the table are refused without a payment; the single grant
  // counted below confirms it.
  EXPECT_FALSE(handler.OnSetTropheeReward("", "LevelSelection"));
  EXPECT_FALSE(handler.OnSetTropheeReward("no_such_reward", "LevelSelection"));
  ASSERT_TRUE(handler.OnSetTropheeReward("trophee_final", "LevelSelection"));
  EXPECT_EQ(handler.rewardInfo, "You earned: 100 Coins, 5 Gems");
  EXPECT_TRUE(handler.IsPopupActive());
  ASSERT_EQ(rewards->grants.size(), 1u) << "paid before the player closes the notification";
  for (const contracts::RewardsData& paid : rewards->grants[0]) {
    EXPECT_EQ(paid.trackingValue, "trophee");
    EXPECT_EQ(paid.trackingValueAttri2, "LevelSelection");
  }
  EXPECT_NE(rewards->savedAtGrant[0].find("LevelSelection|trophee_final"), std::string::npos)
      << "the grant was not on the device before the payment";
  // The tags go on a copy of the rewards. Written into the table itself, they would turn up on
  // later payments of the same reward from another source.
  EXPECT_TRUE(rewards->GetRewardData("trophee_final")[0].trackingValue.empty()) << "the catalogue's own was tagged";

  EXPECT_TRUE(handler.OnClose());
  EXPECT_FALSE(handler.OnClose()) << "a second close";
  EXPECT_FALSE(handler.IsPopupActive());

  StartRun();  // killed and started again
  // The saved entry joins placement and reward id, so the same pair is refused in the new run
  // while the same reward at another placement is still paid.
  EXPECT_FALSE(service->TropheeReward().OnSetTropheeReward("trophee_final", "LevelSelection"));
  EXPECT_EQ(rewards->grants.size(), 1u) << "paid twice across a restart";
  EXPECT_TRUE(service->TropheeReward().OnSetTropheeReward("trophee_final", "CitySelectionScreen"))
      << "another placement's final reward is its own";

  // An unreadable list cannot say what has been paid, so the handler refuses instead of treating
  // it as empty. This placement has not been paid before, which leaves the damage as the one
  // reason for the refusal.
  campaigns::kTropheeRewardsGranted.SetString("{damaged");
  EXPECT_FALSE(service->TropheeReward().OnSetTropheeReward("trophee_final", "ExteriorScreen"))
      << "a damaged list of paid rewards paid again";
}

}  // namespace
