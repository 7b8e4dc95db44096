// The merge event's remote records as the game reads them: missing keys keep
// their defaults, enumerations by name or number, a key found ignoring letter
// case only when the exact one is missing; the event lists, bundle versions,
// addresses and triggers; and the handler that keeps each key's text on the
// device (a first start without network, a restart, bad and empty texts).

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/registry/DependencyResolver.h"
#include "engine/core/Log.h"
#include "engine/json/JsonRecord.h"
#include "events/merge/data/LiveOpsRecords.h"
#include "events/merge/energy/LiveOpsSettings.h"
#include "events/merge/game/MergeEventKeys.h"
#include "events/merge/game/MergeEventLiveOpsHandler.h"
#include "support/EngineTest.h"

namespace Corvane::Modules::MergeEvent {
namespace {

// Reads remote texts into records and checks what the game would take from them, first on the
// records alone and then through the handler that stores the texts. The record tests go through
// this reader, which applies the module's own read options, so names, numbers and letter case are
// treated as in the game. A text that cannot be read fails the test and yields a record of
// defaults. The handler tests run on the engine fixture instead, and build a second handler over
// the same preferences to stand for a restart.
MergeEventLiveOpsInfo Core(const std::string& text) {
  std::optional<MergeEventLiveOpsInfo> r = engine::FromJson<MergeEventLiveOpsInfo>(text, kReadOptions);
  EXPECT_TRUE(r.has_value()) << text;
  return r.value_or(MergeEventLiveOpsInfo{});
}

TEST(MergeLiveOpsRecords, MissingKeysKeepTheirDefaults) {
  const MergeEventLiveOpsInfo core = Core(R"({"isActive":true})");
  EXPECT_TRUE(core.isActive);
  EXPECT_EQ(core.eventCoolDown, 1440);
  EXPECT_EQ(core.eventPriority, EventSequence::NewEventFirst);
  EXPECT_EQ(core.dataVersion, "v1");
  // Absent optional values stay empty, which keeps "not sent" apart from any value that was sent.
  EXPECT_FALSE(core.assetBundleVersion.has_value());
  EXPECT_FALSE(core.downloadTrigger.has_value());
  EXPECT_FALSE(core.IsReviveBoosterActive()) << "the revive offer stays off";
  EXPECT_EQ(core.reviveBoosterInfo.customersToBeAdded, 1);
  EXPECT_EQ(core.reviveBoosterInfo.primaryOfferInfo.costType, CostType::Gems);
  EXPECT_EQ(core.reviveBoosterInfo.secondaryOfferInfo.energyToGive, 25u);
  EXPECT_EQ(core.reviveBoosterInfo.secondaryOfferInfo.loseCountToShowOffer, 3);
  // A nested record with only some keys keeps the others.
  const MergeEventLiveOpsInfo partial = Core(R"({"reviveBoosterInfo":{"reviveKillSwitch":false}})");
  // The offer is active when its kill switch is false, so this one key turns it on. The cost of 10
  // was not sent and has to survive from the defaults.
  EXPECT_TRUE(partial.IsReviveBoosterActive());
  EXPECT_EQ(partial.reviveBoosterInfo.primaryOfferInfo.costValue, 10);

  // An empty object is a valid record here, one in which every field keeps its default.
  const auto deal = engine::FromJson<ExtensionDealLiveOpsInfo>("{}", kReadOptions);
  ASSERT_TRUE(deal);
  EXPECT_EQ(deal->extensionTimeInMinutes, 2880);
  EXPECT_EQ(deal->tokenMultiplier, 1);
  EXPECT_EQ(deal->thresholdForTrigger, 1440);
  const auto energy = engine::FromJson<EnergySystem::LiveOps::LiveOpsSettings>(R"({"max":8})", kReadOptions);
  ASSERT_TRUE(energy);
  EXPECT_EQ(energy->max, 8u);
  EXPECT_EQ(energy->regenerateTimeInSec, 120u);
  EXPECT_EQ(energy->refillCost, 500u);
  // The ads record is optional and was not sent, so it stays empty and is not filled with
  // defaults.
  EXPECT_FALSE(energy->adsInfo.has_value());
}

TEST(MergeLiveOpsRecords, EnumerationsReadByNameOrNumberAndAreWrittenAsNumbers) {
  struct Case {
    const char* text;
    EventSequence priority;
    CostType cost;
  };
  // The first two texts say the same thing, once by name and once by number. The third differs
  // from the enumeration's names in letter case and is accepted as well.
  for (const Case& c : {
           Case{R"({"eventPriority":"OldEventFirst","reviveBoosterInfo":{"primaryOfferInfo":{"costType":"Coins"}}})",
                EventSequence::OldEventFirst, CostType::Coins},
           Case{R"({"eventPriority":1,"reviveBoosterInfo":{"primaryOfferInfo":{"costType":0}}})",
                EventSequence::OldEventFirst, CostType::Coins},
           Case{R"({"eventPriority":"newEventFirst","reviveBoosterInfo":{"primaryOfferInfo":{"costType":"gems"}}})",
                EventSequence::NewEventFirst, CostType::Gems},
       }) {
    SCOPED_TRACE(c.text);
    const MergeEventLiveOpsInfo core = Core(c.text);
    EXPECT_EQ(core.eventPriority, c.priority);
    EXPECT_EQ(core.reviveBoosterInfo.primaryOfferInfo.costType, c.cost);
  }
  const std::string written = Core(R"({"eventPriority":"OldEventFirst"})").GetJson();
  EXPECT_NE(written.find(R"("eventPriority":1)"), std::string::npos) << written;
  // What the record writes reads back the same.
  EXPECT_EQ(Core(written).GetJson(), written);
}

TEST(MergeLiveOpsRecords, AKeyIsFoundIgnoringLetterCaseOnlyWhenTheExactOneIsMissing) {
  EXPECT_EQ(Core(R"({"EventCoolDown":60})").eventCoolDown, 60);
  // Both spellings are present and the exact one wins with 30, although the other comes first in
  // the text.
  EXPECT_EQ(Core(R"({"EVENTCOOLDOWN":60,"eventCoolDown":30})").eventCoolDown, 30);
  // The looser match reaches into nested records too: the list, the id and the flag are all
  // spelled differently here.
  EXPECT_EQ(Core(R"({"EventStatus":[{"ID":4,"IsActive":true}]})").GetActiveEventStatusID(), std::vector<uint8_t>{4});
}

TEST(MergeLiveOpsRecords, TheActiveEventsNamesAndBundleVersions) {
  const MergeEventLiveOpsInfo core = Core(
      R"({"eventStatus":[{"id":1,"isActive":false,"name":"Noodles"},{"id":2,"isActive":true,"name":"Tacos"},{"id":3,"isActive":true}],
          "assetBundleVersion":"v3","eventAssetBundleVersionOverride":[{"eventId":2,"version":"v5"}]})");
  // Only active events are returned, in the order they were listed; event 1 is in the list but
  // switched off.
  EXPECT_EQ(core.GetActiveEventStatusID(), (std::vector<uint8_t>{2, 3}));
  EXPECT_EQ(core.ActiveEventList().size(), 2u);
  EXPECT_FALSE(core.GetEventStatusByID(1));
  EXPECT_FALSE(core.GetEventStatusByID(9)) << "an unlisted event reads as inactive";
  // A name is found for an inactive event as well. Event 3 has no name and event 9 is not listed,
  // and both give an empty text.
  EXPECT_EQ(core.GetEventNameByID(1), "Noodles");
  EXPECT_EQ(core.GetEventNameByID(3), "");
  EXPECT_EQ(core.GetEventNameByID(9), "");
  // Event 2 has an override of its own, while event 1 has none and takes the version shared by
  // all.
  EXPECT_EQ(core.GetAssetBungleVersionForEvent(2), "v5");
  EXPECT_EQ(core.GetAssetBungleVersionForEvent(1), "v3");
}

TEST(MergeLiveOpsRecords, AddressesFillVersionAndPlatformBelowTheBase) {
  MergeEventLiveOpsInfo core = Core(
      R"({"dataVersion":"v2","assetBundleVersion":"V_1.0","eventAssetBundleVersionOverride":[{"eventId":7,"version":"V_2.0"}],
          "jsonDataFolderFormat":"MergeEvent/Data/{0}/EventCoreData.json",
          "genericAssetBundleFolderFormat":"EventAssets/MergeEvent/{1}/{0}",
          "eventAssetBundleFolderFormat":"EventAssets/MergeEvent/{1}/{0}/Events"})");
  // The base is given with and without its closing slash, and both must lead to the same addresses
  // with a single slash between the parts.
  for (const char* base : {"https://cdn.example.test/tarvello/", "https://cdn.example.test/tarvello"}) {
    SCOPED_TRACE(base);
    core.SetBaseUrl(base);
    // In this format {0} is the data version. In the two bundle formats {0} is the bundle version
    // and {1} the platform, which is why the placeholders there appear in reverse order.
    EXPECT_EQ(core.GetJsonDataUrl(), "https://cdn.example.test/tarvello/MergeEvent/Data/v2/EventCoreData.json");
    EXPECT_EQ(core.GetGenericAssetsBundleUrl(),
              "https://cdn.example.test/tarvello/EventAssets/MergeEvent/Android/V_1.0");
    EXPECT_EQ(core.GetEventAssetsBundleUrl(7),
              "https://cdn.example.test/tarvello/EventAssets/MergeEvent/Android/V_2.0/Events");
    // Event 1 has no override, so its folder carries the shared bundle version, unlike that of
    // event 7 above.
    EXPECT_EQ(core.GetEventAssetsBundleUrl(1),
              "https://cdn.example.test/tarvello/EventAssets/MergeEvent/Android/V_1.0/Events");
  }
  EXPECT_EQ(JoinUrl("https://cdn.example.test/a/", "/elsewhere/b"), "/elsewhere/b") << "a rooted part stands alone";
}

TEST(MergeLiveOpsRecords, TriggerOptionsCompareAsDottedVersionsAndParse) {
  // Takes the numbers in the order they are written in the dotted text; the record itself holds
  // the condition first.
  const auto options = [](int w, int r, int l, Condition c) { return TriggerOptions{c, w, r, l}; };
  // World, restaurant, level and condition, in that order. Reach is written as 0 and Complete as
  // 1.
  EXPECT_EQ(options(2, 1, 15, Condition::Reach).ToString(), "2.1.15.0");
  struct Case {
    TriggerOptions a, b;
    int sign;
  };
  // The parts are compared from left to right. Reaching a level ranks below completing it, but
  // reaching level 3 ranks above completing level 2. Restaurant 10 beats 9 because the parts
  // compare as numbers; as text "10" would come first.
  for (const Case& c : {Case{options(1, 2, 3, Condition::Reach), options(1, 2, 3, Condition::Complete), -1},
                        Case{options(1, 2, 3, Condition::Reach), options(1, 2, 2, Condition::Complete), 1},
                        Case{options(1, 10, 0, Condition::Reach), options(1, 9, 0, Condition::Reach), 1},
                        Case{options(4, 0, 0, Condition::Complete), options(4, 0, 0, Condition::Complete), 0}}) {
    SCOPED_TRACE(c.a.ToString() + " against " + c.b.ToString());
    EXPECT_EQ(c.a.CompareTo(c.b), c.sign);
  }
  EXPECT_EQ(options(0, 0, 0, Condition::Reach).CompareTo(std::nullopt), 1) << "absent options are lower than any";

  TriggerOptions parsed;
  ASSERT_TRUE(TriggerOptions::TryParse("3.1.7.5", parsed));
  EXPECT_EQ(parsed.ToString(), "3.1.7.1") << "the condition is capped at 1";
  // Refused are blank texts, too few parts, letters, a negative number and an empty part between
  // two dots.
  for (const char* bad : {"", "   ", "3.1", "a.b.c.d", "1.2.3.-1", "1..2.3"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(TriggerOptions::TryParse(bad, parsed));
    EXPECT_EQ(parsed.ToString(), "0.0.0.0");
  }
}

TEST(MergeLiveOpsRecords, ATriggerIsMetBySingleValueOrByWorldProgress) {
  // A progress beyond the world trigger used below, so that case turns on the trigger and not on
  // how far the player has come.
  const TriggerOptions everything{Condition::Complete, 255, 255, 255};
  const auto trigger = [](const char* text) { return engine::FromJson<EventTrigger>(text, kReadOptions); };
  struct Case {
    std::optional<EventTrigger> trigger;
    int64_t playerLevel;
    bool met;
  };
  // An absent trigger is not met, even at level 99. A single value is compared with the player's
  // level and is met when equal: 7 against 8 fails, 8 passes. The world trigger ignores the level,
  // here 0, and looks at the progress. A trigger whose option is null has nothing to reach and is
  // met.
  for (const Case& c :
       {Case{std::nullopt, 99, false}, Case{trigger(R"({"isSingleTriggerValue":true,"triggerValue":8})"), 7, false},
        Case{trigger(R"({"isSingleTriggerValue":true,"triggerValue":8})"), 8, true},
        Case{trigger(R"({"triggerOption":{"world":3,"restaurant":1,"level":7,"condition":1}})"), 0, true},
        Case{trigger(R"({"triggerOption":null})"), 0, true}}) {
    EXPECT_EQ(IsTriggerMet(c.trigger, c.playerLevel, everything), c.met)
        << (c.trigger ? engine::ToJson(*c.trigger) : "absent") << " at level " << c.playerLevel;
  }
}

// --- the handler over kept preferences ------------------------------------------------

class MergeLiveOpsHandlerTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    events::merge::MergeEventLiveOpsHandler::Register();
  }
  // A new handler over the same preferences, as the next start builds it.
  static std::shared_ptr<events::merge::MergeEventLiveOpsHandler> Restart() {
    // Built directly and not taken from the registry, so it shares nothing with an earlier handler
    // except the preferences on the device.
    return std::make_shared<events::merge::MergeEventLiveOpsHandler>();
  }
};

TEST_F(MergeLiveOpsHandlerTest, TheRegistryHandsOutTheHandlerInPlaceOfTheStandIn) {
  // Needs the registration done in SetUp; without it the lookup would not lead to this handler.
  const auto handler = events::merge::MergeEventLiveOpsHandler::Current();
  ASSERT_NE(handler, nullptr);
  EXPECT_EQ(handler->HandlerName(), "MergeEventLiveOpsHandler");
}

TEST_F(MergeLiveOpsHandlerTest, AFirstStartWithoutNetworkKeepsTheEventOffAndALaterOneTheKeptTexts) {
  auto first = Restart();
  EXPECT_FALSE(first->MergeEventCoreLiveOpsData().isActive);
  // Together with the rule that an absent trigger is not met, this keeps the event locked until a
  // record has arrived.
  EXPECT_FALSE(first->MergeEventCoreLiveOpsData().unlockTrigger.has_value()) << "nothing unlocks";
  EXPECT_EQ(first->MergeEventEnergySystemLiveOpsData().max, 5u);
  EXPECT_EQ(first->MergeEventExtensionDealLiveOpsData().extensionTimeInMinutes, 2880);
  // Before anything is received, the preference reads as the written form of the default record.
  EXPECT_EQ(first->MergeEventCoreLiveOpsPref(), engine::ToJson(MergeEventLiveOpsInfo{}));

  // Each key feeds a record of its own, so the three texts can arrive independently of each other.
  first->ReceiveRemoteDataFor("TRV_MergeEvent", R"({"isActive":true,"eventStatus":[{"id":1,"isActive":true}]})");
  first->ReceiveRemoteDataFor("TRV_MergeEvent_EnergySystem", R"({"isActive":true,"max":7})");
  first->ReceiveRemoteDataFor("TRV_MergeEvent_ExtensionDeal", R"({"isActive":true,"skuId":"merge_extension"})");
  EXPECT_TRUE(first->MergeEventCoreLiveOpsData().isActive) << "a received text is read at once";

  // No text is sent to this handler, so what it knows can only come from the preferences the first
  // one wrote.
  auto later = Restart();
  EXPECT_TRUE(later->MergeEventCoreLiveOpsData().GetEventStatusByID(1));
  EXPECT_EQ(later->MergeEventEnergySystemLiveOpsData().max, 7u);
  EXPECT_EQ(later->MergeEventExtensionDealLiveOpsData().skuId, "merge_extension");
}

TEST_F(MergeLiveOpsHandlerTest, EmptyNullAndBrokenTextsGiveTheRightRecord) {
  auto handler = Restart();
  handler->ReceiveRemoteDataFor("TRV_MergeEvent", R"({"isActive":true,"eventCoolDown":60})");
  handler->ReceiveRemoteDataFor("TRV_MergeEvent", "");
  // The defaults would give 1440 here, so 60 proves that the earlier record is still the one in
  // use.
  EXPECT_EQ(handler->MergeEventCoreLiveOpsData().eventCoolDown, 60) << "an empty value keeps the kept text";
  EXPECT_NE(events::merge::kCoreLiveOpsCopyKey.GetString(), "");

  struct Case {
    const char* text;
    bool warns;
  };
  // A null is accepted quietly as "no data", while broken text and an array each log one warning.
  // All three end in the default record, not in the one received before.
  for (const Case& c : {Case{"null", false}, Case{"not json {", true}, Case{"[1,2]", true}}) {
    SCOPED_TRACE(c.text);
    // Switches the event on again first, so that finding it off afterwards shows that the bad text
    // replaced the record.
    handler->ReceiveRemoteDataFor("TRV_MergeEvent", R"({"isActive":true})");
    // Starts listening only after the good text has been read, so the count covers the bad one
    // alone.
    engine::LogCapture log;
    handler->ReceiveRemoteDataFor("TRV_MergeEvent", c.text);
    EXPECT_FALSE(handler->MergeEventCoreLiveOpsData().isActive) << "a record of defaults: the event stays off";
    EXPECT_EQ(handler->MergeEventCoreLiveOpsData().eventCoolDown, 1440);
    EXPECT_EQ(log.Count(engine::LogType::Warning), c.warns ? 1u : 0u);
  }
}

TEST_F(MergeLiveOpsHandlerTest, TheBaseAddressStaysWithTheCoreRecordThroughANewerText) {
  auto handler = Restart();
  handler->ReceiveRemoteDataFor("TRV_MergeEvent", R"({"jsonDataFolderFormat":"Merge/{0}/data.json"})");
  // The base address comes separately from the remote text, so the handler has to put it into the
  // record itself.
  handler->SetAwsBaseURL("https://cdn.example.test/");
  EXPECT_EQ(handler->MergeEventCoreLiveOpsData().GetJsonDataUrl(), "https://cdn.example.test/Merge/v1/data.json");
  // A new text builds a new record without a base address. The handler must hand the known one
  // over, or the address below would lose its first part.
  handler->ReceiveRemoteDataFor("TRV_MergeEvent",
                                R"({"dataVersion":"v4","jsonDataFolderFormat":"Merge/{0}/data.json"})");
  EXPECT_EQ(handler->MergeEventCoreLiveOpsData().GetJsonDataUrl(), "https://cdn.example.test/Merge/v4/data.json");
  // Reading the stored text again replaces the record once more, and the base has to survive this
  // path as well.
  handler->ApplyStoredDataFor("TRV_MergeEvent");
  EXPECT_EQ(handler->MergeEventCoreLiveOpsData().awsBaseUrl, "https://cdn.example.test/");
}

}  // namespace
}  // namespace Corvane::Modules::MergeEvent
