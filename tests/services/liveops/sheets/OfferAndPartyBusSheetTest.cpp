// The sheets' parse: which offers the payer type and the offer period pick,
// that a payer's sheet ends the starter pack, and that the party-bus sheet
// waits for a server version while the remote override still applies.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "contracts/Store.h"
#include "core/registry/DependencyResolver.h"
#include "services/liveops/sheets/PartyBusFirebaseDataHandler.h"
#include "services/liveops/sheets/ServerDataConfigHandler.h"
#include "state/global/Global.h"
#include "support/EngineTest.h"

namespace {

using liveops::sheets::ServerDataConfigHandler;

// Every list has a title of its own, so the title of the first offer tells which list was picked.
constexpr const char* kOfferSheet = R"({
  "SP_NonPayer":[{"offerTitle":"starter","numberOfDaysOfferValid":3}],
  "M_NonPayer":[{"offerTitle":"monthly non-payer","numberOfDaysOfferValid":30}],
  "F_NonPayer":[{"offerTitle":"fortnight non-payer","numberOfDaysOfferValid":14}],
  "M_Payer":[{"offerTitle":"monthly payer"}],
  "F_Payer":[{"offerTitle":"fortnight payer"}]})";

// Stands in for the store, with the payer type as a plain field, so a table row can change it
// without registering the service again.
class PayerStore : public contracts::Store {
 public:
  contracts::TypeOfPayer type = contracts::TypeOfPayer::NonPayer;
  contracts::TypeOfPayer typeOfPayer() override { return type; }
};

class SheetTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine().SetService<contracts::Store>(store);
  }
  // The offer period and the party-bus version are statics in Global and would carry over into the
  // next test.
  void TearDown() override {
    Global::ResetForTests();
    EngineTest::TearDown();
  }
  // An empty list gives an empty title, so a wrong pick fails a comparison instead of reading the
  // front of an empty vector.
  static std::string Title(const std::vector<liveops::sheets::OfferData>& offers) {
    return offers.empty() ? "" : offers.front().offerTitle;
  }
  std::shared_ptr<PayerStore> store = std::make_shared<PayerStore>();
  ServerDataConfigHandler sheets;
};

TEST_F(SheetTest, TheOfferSheetPicksByPayerTypeAndPeriodAndAPayerEndsTheStarterPack) {
  using P = contracts::TypeOfPayer;
  // The non-payer offer is the starter pack until that has expired, then it follows the period:
  // "Monthly" picks the M_ list, while "Fortnightly" and "-1" pick the F_ list. The payer offer
  // follows the period whatever the payer type. In the "payer" row the pack expires within the
  // same call, before the pick, so the result is "monthly non-payer" and not "starter".
  const struct {
    const char* name;
    P payer;
    const char* period;
    bool expiredBefore;
    bool expiredAfter;
    const char* nonPayer;
    const char* payerOffer;
  } cases[] = {
      {"new non-payer", P::NonPayer, "Monthly", false, false, "starter", "monthly payer"},
      {"payer", P::Payer, "Monthly", false, true, "monthly non-payer", "monthly payer"},
      {"converted by an offer", P::OfferConvertedPayer, "Fortnightly", false, true, "fortnight non-payer",
       "fortnight payer"},
      {"non-payer after the starter pack", P::NonPayer, "-1", true, true, "fortnight non-payer", "fortnight payer"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    store->type = c.payer;
    Global::currentOfferType = c.period;
    // The flag is static and a payer's row sets it, so each row must state its own starting value.
    ServerDataConfigHandler::set_IsStarterPackExpired(c.expiredBefore);
    ASSERT_TRUE(sheets.SetOfferData(kOfferSheet));
    EXPECT_EQ(ServerDataConfigHandler::IsStarterPackExpired(), c.expiredAfter);
    EXPECT_EQ(Title(sheets.nonPayerData), c.nonPayer);
    EXPECT_EQ(Title(sheets.payerData), c.payerOffer);
  }
  // A text that is no sheet leaves the offers read before.
  EXPECT_FALSE(sheets.SetOfferData("<html>"));
  EXPECT_EQ(Title(sheets.nonPayerData), "fortnight non-payer");
}

TEST_F(SheetTest, ThePartyBusSheetWaitsForAServerVersionButTheOverrideApplies) {
  ::DependencyResolver::Register<::PartyBusFirebaseDataHandler,
                                 Corvane::Tarvello::PartyBus::Manager::PartyBusFirebaseDataHandler>();
  // Every number in the sheet is 1, so a 9 from the override or a 44 from the defaults cannot be
  // mistaken for a sheet value.
  const std::string sheet = R"({"PartyBus_Sheet":[{"coinCost":1,"payoutGem":1,"targetSession":1,
    "coolDownTimeInHours":1,"maxLimit":1}]})";
  // "-1" stands for no version from the server, and holds the sheet's rows back.
  Global::currentPartyBusConfigVersionOnServer = "-1";
  sheets.SetPartyBusData(sheet);
  EXPECT_TRUE(sheets.partyBusConfig.empty()) << "no version from the server yet";

  auto remote = Corvane::Tarvello::PartyBus::Manager::PartyBusFirebaseDataHandler::Resolve();
  ASSERT_NE(remote, nullptr);
  remote->ReceiveRemoteData(R"({"enableFeature":true})");
  sheets.SetPartyBusData(sheet);
  EXPECT_TRUE(sheets.partyBusConfig.empty()) << "an override that sends no rows leaves the trips";
  // The version is still "-1", so the row can only come from the override. It takes effect when
  // SetPartyBusData is next called, which is why the same sheet is passed again.
  remote->ReceiveRemoteData(R"({"enableFeature":true,"PartyBusDataList":[{"coinCost":9}]})");
  sheets.SetPartyBusData(sheet);
  // Asserted, because the next lines index the first row.
  ASSERT_EQ(sheets.partyBusConfig.size(), 1u);
  EXPECT_EQ(sheets.partyBusConfig[0].coinCost, 9);
  EXPECT_EQ(sheets.partyBusConfig[0].maxLimit, 44) << "a row's own defaults fill what it leaves out";

  // A text that is not JSON at all keeps what was read.
  Global::currentPartyBusConfigVersionOnServer = "V_2";
  // With the override off and a version set, the sheet's own rows count again. The text that is
  // not JSON must first leave the override's row in place; then the good sheet replaces it, and
  // coinCost goes from 9 to 1.
  remote->ReceiveRemoteData(R"({"enableFeature":false})");
  sheets.SetPartyBusData("not json");
  EXPECT_EQ(sheets.partyBusConfig.size(), 1u);
  sheets.SetPartyBusData(sheet);
  EXPECT_EQ(sheets.partyBusConfig[0].coinCost, 1);
}

}  // namespace
