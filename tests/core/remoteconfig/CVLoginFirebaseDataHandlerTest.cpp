// The account login's remote record: the value of "CV_Login" read in any
// letter case, kept for the run, and the login off for a value that gives no
// record.

#include <gtest/gtest.h>

#include <string_view>

#include "core/remoteconfig/CVLoginFirebaseDataHandler.h"
#include "support/EngineTest.h"

namespace {

using CVLoginFirebaseDataHandlerTest = testing_support::EngineTest;

TEST_F(CVLoginFirebaseDataHandlerTest, StartsWithTheLoginOffAndTheBuiltInSettings) {
  CVLoginFirebaseDataHandler handler;
  const CVLoginFirebaseData& d = handler.CvLoginData();
  EXPECT_FALSE(d.IsActive());
  EXPECT_EQ(d.GameId(), "TRV");
  EXPECT_EQ(d.HostUrl(), "");
  EXPECT_FALSE(d.IsRewardEnabled());
  // This default shows through again in the cases below wherever a record leaves the amount out.
  EXPECT_EQ(d.GemsAmount(), 5);
  EXPECT_EQ(d.CvLoginOTPResendDuration(), 120);
  EXPECT_FALSE(handler.IsRewardTagEnabled());
}

TEST_F(CVLoginFirebaseDataHandlerTest, ReadsTheValueInAnyLetterCase) {
  CVLoginFirebaseDataHandler handler;
  handler.ReceiveRemoteData(
      R"({"ISACTIVE":true,"GameId":"TRV2","hosturl":"https://accounts.example","SecretKey":"k","IVKey":"v",)"
      R"("isRewardEnabled":true,"GemsAmount":12,"cvloginotpresendduration":30})");
  // Letter case is ignored in member names only: "ISACTIVE" sets the active flag, while values
  // come through as written, such as "TRV2".
  const CVLoginFirebaseData& d = handler.CvLoginData();
  EXPECT_TRUE(d.IsActive());
  EXPECT_EQ(d.GameId(), "TRV2");
  EXPECT_EQ(d.HostUrl(), "https://accounts.example");
  EXPECT_EQ(d.SecretKey(), "k");
  EXPECT_EQ(d.IvKey(), "v");
  EXPECT_EQ(d.GemsAmount(), 12);
  EXPECT_EQ(d.CvLoginOTPResendDuration(), 30);
  EXPECT_TRUE(handler.IsRewardTagEnabled());
}

// A second value to receive, and the state expected after it.
struct ValueCase {
  const char* name;
  const char* text;
  bool active;
  bool rewardTag;
  int gems;
};

// EngineTest is already a test fixture, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class CVLoginValueTest : public testing_support::EngineTest, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(CVLoginValueTest, EachValueAfterAnActiveOne) {
  CVLoginFirebaseDataHandler handler;
  // Differs from the defaults in each member checked below. Afterwards 9 gems mean that this
  // record was kept, and 5 that a new one took its place.
  handler.ReceiveRemoteData(R"({"isActive":true,"isRewardEnabled":true,"gemsAmount":9})");
  handler.ReceiveRemoteData(GetParam().text);
  EXPECT_EQ(handler.CvLoginData().IsActive(), GetParam().active);
  EXPECT_EQ(handler.IsRewardTagEnabled(), GetParam().rewardTag);
  // A new record starts from the defaults and is not merged with the last one: {"isActive":true}
  // gives 5 gems, not 9.
  EXPECT_EQ(handler.CvLoginData().GemsAmount(), GetParam().gems);
  // The account client sets itself up again for every applied record.
  EXPECT_EQ(handler.AppliedCount(), std::string_view(GetParam().text).empty() ? 1u : 2u);
}

// Text that does not parse, or is not an object, gives a default record with the login off. A
// member of the wrong type loses only itself: "yes" leaves the active flag false, while the 7 gems
// beside it are taken. The case names become part of the test names, so they have to be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Values, CVLoginValueTest,
    ::testing::Values(ValueCase{"ActiveWithoutReward", R"({"isActive":true,"isRewardEnabled":false})", true, false, 5},
                      ValueCase{"MissingMembersKeepTheDefaults", R"({"isActive":true})", true, false, 5},
                      ValueCase{"EmptyKeepsTheRecord", "", true, true, 9},
                      ValueCase{"GarbageTurnsItOff", "{isActive:true", false, false, 5},
                      ValueCase{"NotAnObjectTurnsItOff", "[1,2]", false, false, 5},
                      ValueCase{"WrongTypeKeepsThatDefault", R"({"isActive":"yes","gemsAmount":7})", false, false, 7}),
    [](const ::testing::TestParamInfo<ValueCase>& p) { return std::string(p.param.name); });

}  // namespace
