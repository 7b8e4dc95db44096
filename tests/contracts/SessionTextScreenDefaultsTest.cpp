// What the layers below the session service, the text table and the screen
// host see while none of them is there: the device's clock and no server
// time, switches that stay off, no records, every key as its own text and no
// screen up.

#include <gtest/gtest.h>

#include "contracts/Contract.h"
#include "contracts/ScreenHost.h"
#include "contracts/Session.h"
#include "contracts/TextTable.h"
#include "engine/core/Engine.h"

namespace {

TEST(SessionTextScreenDefaults, WithoutTheFeaturesTheGameRunsOnTheDeviceAndTheKeys) {
  engine::Engine engine;
  contracts::Session& session = contracts::Get<contracts::Session>();
  const engine::DateTime before = engine::DateTime::Now();
  const engine::DateTime now = session.CurrentTimeFromServerViaTimestamp();
  EXPECT_GE(now, before);
  EXPECT_LE(now, engine::DateTime::Now()) << "the device's clock stands in";
  EXPECT_FALSE(session.isServerTimeFetched());
  session.GetServerTimeIfNotKnown();
  EXPECT_FALSE(session.isServerTimeFetched()) << "no time service to ask";
  session.set_isChallengeExpired(true);
  EXPECT_FALSE(session.isChallengeExpired()) << "no switch is held";
  session.set_partyBusDataReadingStarted(true);
  EXPECT_FALSE(session.partyBusDataReadingStarted());
  session.SaveSessionData();
  EXPECT_FALSE(session.ContactTimes().has_value());

  const struct {
    const char* key;
    const char* text;
  } texts[] = {{"progress", "progress"}, {"MAP EXPANSION", "MAP EXPANSION"}, {"", ""}};
  for (const auto& row : texts) EXPECT_EQ(contracts::Get<contracts::TextTable>().Get(row.key), row.text) << row.key;

  EXPECT_EQ(contracts::Get<contracts::ScreenHost>().currentStateID(), 0);
}

}  // namespace
