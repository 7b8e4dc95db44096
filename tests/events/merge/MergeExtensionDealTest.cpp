// The extension deal's purchase on the game's side: the store pays the deal's
// product only for the running event that was offered it and not extended
// yet (the product matched exactly); a claimed purchase extends the event
// from the purchase time, once, and keeps it on the device; the extra time
// reads in days.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/net/ServerTime.h"
#include "engine/text/DateTime.h"
#include "events/merge/flow/ProgressionStore.h"
#include "events/merge/game/ExtensionDealPurchase.h"
#include "events/merge/game/MergeEventKeys.h"
#include "events/merge/game/MergeEventLiveOpsHandler.h"
#include "events/merge/game/MergeEventPort.h"
#include "events/merge/game/MergeEventService.h"
#include "support/EngineTest.h"

namespace events::merge {
namespace extensiondealtest {

using Corvane::Engine::Utilities::ServerTime;
using Corvane::Engine::Utilities::TimeOptions;
namespace deal = ::events::merge::extensiondeal;

// Plays a purchase through the running module: a remote record describes the deal, a progression
// kept on the device describes the event, and the service started over both decides whether the
// product is paid. The order in Start matters, since the record and the kept event must be in
// place before the port starts. Pays only answers, while Claim changes the event and stores it, so
// the tests ask first and claim afterwards. Every time is measured against one fixed moment.
const engine::DateTime kDealNow(2027, 3, 1, 9, 30, 0, engine::DateTimeKind::Utc);
constexpr const char* kRecord =
    R"({"isActive":true,"extensionTimeInMinutes":2880,"skuId":"merge_deal","nonOfferedSkuId":"merge_deal_regular","tokenMultiplier":2,"thresholdForTrigger":-1})";

class MergeExtensionDealTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The game's clock is set to the same moment as the host's serverNow below, so both sources
    // agree on when the purchase happens.
    ServerTime::SetServerTime(kDealNow, engine::DateTimeKind::Utc);
    ServerTime::SetTimeOption(TimeOptions::ServerTime);
  }
  void TearDown() override {
    // The service was installed on the engine, so it goes first, while the engine still exists.
    service_.reset();
    EngineTest::TearDown();
  }
  // The module started for the run on `record`, over a kept event that ended
  // an hour ago, offered the deal or not.
  void Start(const char* record, bool offered, int64_t extendedOn = 0) {
    MergeEventLiveOpsHandler::Register();
    MergeEventLiveOpsHandler::Current()->ReceiveRemoteDataFor(
        MergeEventLiveOpsHandler::MERGE_EVENT_EXTENSION_DEAL_LIVE_OPS_KEY, record);
    Corvane::Modules::MergeEvent::Progression::Modals::MergeEventProgression kept;
    auto& event = kept.AddNewEvent(2, {}, {});
    // The event is already over, which lets the tests tell an extension counted from the purchase
    // from one counted from the old end.
    event.eventEndsOn = kDealNow.ToUnixTimeSeconds() - 3600;
    event.isEventExtensionShowed = offered;
    event.eventExtendedOn = extendedOn;
    // Saved before the service exists, so that starting the port finds this event as the kept one.
    ProgressionStore::Save(kept);
    // On a repeated Start the new service is constructed before the assignment destroys the old
    // one.
    service_ = std::make_unique<MergeEventService>();
    InstallMergeEventForRun(*engine_, service_.get());
    MergeEventPort::Host host;
    host.online = [] { return true; };
    host.serverTimeFetched = [] { return true; };
    host.serverNow = [] { return kDealNow; };
    host.hearRun = false;
    service_->StartPort(host);
    ASSERT_NE(MergeEventService::RunningPort(), nullptr);
  }
  // Looks the event up through the port at every call, so a test sees the state after a claim and
  // not an earlier copy.
  Corvane::Modules::MergeEvent::Progression::Modals::MergeEvent* Event() {
    return service_->Port()->EventData().GetCurrentEventProgression();
  }
  std::unique_ptr<MergeEventService> service_;
};

TEST_F(MergeExtensionDealTest, TheStorePaysTheDealOnlyForTheOfferedEventNotExtendedYetAndTheExactProduct) {
  const std::string inactive = [] {
    std::string r = kRecord;
    // Replaces the first "true" in the text, which is the value of isActive; that key has to stay
    // the first one holding a true.
    r.replace(r.find("true"), 4, "false");
    return r;
  }();
  struct Case {
    const char* name;
    std::string record;
    bool offered;
    int64_t extendedOn;
    const char* sku;
    bool pays;
  } cases[] = {
      {"the offered event", kRecord, true, 0, "merge_deal", true},
      {"a product differing in letter case", kRecord, true, 0, "Merge_Deal", false},
      {"the regular price's product", kRecord, true, 0, "merge_deal_regular", false},
      {"an event never offered the deal", kRecord, false, 0, "merge_deal", false},
      {"an event extended already", kRecord, true, kDealNow.ToUnixTimeSeconds() - 7200, "merge_deal", false},
      {"the deal switched off", inactive, true, 0, "merge_deal", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts the module again over a newly saved progression, so a claim that succeeded
    // does not leave its extension to the next case.
    Start(c.record.c_str(), c.offered, c.extendedOn);
    EXPECT_EQ(deal::Pays(c.sku), c.pays);
    // Read before the claim, because Claim would move it.
    const int64_t endsBefore = Event()->eventEndsOn;
    EXPECT_EQ(deal::Claim(c.sku), c.pays);
    if (!c.pays) {
      EXPECT_EQ(Event()->eventExtendedOn, c.extendedOn) << "a refused claim changes nothing";
      EXPECT_EQ(Event()->eventEndsOn, endsBefore);
    }
  }
}

TEST_F(MergeExtensionDealTest, AClaimedPurchaseExtendsTheEventFromThePurchaseTimeOnceAndKeepsIt) {
  Start(kRecord, true);
  const int64_t now = MergeEventPort::ClockNow();
  ASSERT_TRUE(deal::Claim("merge_deal"));
  EXPECT_EQ(Event()->eventExtendedOn, now);
  EXPECT_EQ(Event()->eventExtensionMinutes, 2880);
  // 2880 minutes are 172,800 seconds, counted from the purchase. Counted from the old end, the
  // event would finish an hour earlier.
  EXPECT_EQ(Event()->eventEndsOn, now + 2880 * 60) << "not after the old end";
  // Searches the stored text itself, so an extension held only in memory would not pass.
  EXPECT_NE(kProgressionKey.GetString().find(R"("eventExtendedOn":)" + std::to_string(now)), std::string::npos)
      << "kept on the device";
  // A second transaction of the product is neither sold nor applied.
  EXPECT_FALSE(deal::Pays("merge_deal"));
  EXPECT_FALSE(deal::Claim("merge_deal"));
  EXPECT_EQ(Event()->eventExtendedOn, now);
}

TEST(MergeExtensionDealText, TheExtraTimeReadsInDays) {
  const struct {
    int64_t minutes;
    const char* days;
  } cases[] = {{2880, "2"}, {1440, "1"}, {2160, "1.5"}, {720, "0.5"}, {4320, "3"}};
  // Minutes are divided by 1440: 2160 gives 1.5 and 720 gives 0.5, while whole days are written
  // without a decimal part.
  for (const auto& c : cases) EXPECT_EQ(deal::ExtraDaysText(c.minutes), c.days) << c.minutes;
}

}  // namespace extensiondealtest
}  // namespace events::merge
