// What answers a call shows in a whole run of the program. A new player's
// journey to the first achievement, in this process: no built feature's own
// object left a member of its contract to the defaults, and no second object
// replaced the one serving a contract several features will share. The same
// run with --verbose ends with the list of what answered from defaults, each
// member of it noted once in the log.

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "autoplay/Journey.h"
#include "contracts/DefaultsLog.h"
#include "engine/core/Log.h"
#include "program/Features.h"
#include "program/Modules.h"
#include "program/Program.h"
#include "program/ProgramInProcess.h"
#include "program/ThrowawayProfile.h"

namespace {

class DefaultsJourney : public programtest::ProgramInProcessTest {
 protected:
  DefaultsJourney() : ProgramInProcessTest("defaults-journey", "DefaultsJourneyPassword#1") {}
};

// The contracts the registration list's modules answer in whole (where a
// module answers a part, the other parts are features not built yet).
std::set<std::string, std::less<>> BuiltContracts() {
  std::set<std::string, std::less<>> built;
  for (const program::Module& module : program::TheFeatureList().modules)
    for (const program::Answer& answer : module.answers)
      if (!answer.part) built.emplace(answer.contract);
  return built;
}

TEST_F(DefaultsJourney, NoBuiltFeaturesContractAnswersFromItsDefaultsAndNoSharedOneChangesHands) {
  autoplay::JourneyOptions journey;
  journey.claimFirstAchievement = true;
  journey.frame = [this](float& stepped) { return StepFrame(stepped); };
  const autoplay::JourneyOutcome outcome = autoplay::PlayJourney(journey);
  ASSERT_TRUE(outcome.claimed) << outcome.failure;

  EXPECT_FALSE(contracts::DefaultsAnswered().empty()) << "the features not built yet answer from their defaults";
  // What a built feature's own object left to its contract's defaults (a
  // stand-in answering while a feature's scene is not there is no gap).
  // Known gaps, each a part of the feature that is not built yet:
  const std::set<std::string, std::less<>> known = {
      // The carnival's remote-configuration side: the session's set-up of
      // its data handlers and their data load.
      "Carnival::InitializeDependencies",
      "Carnival::LoadData",
  };
  const auto built = BuiltContracts();
  std::vector<std::string> fromBuilt;
  for (const std::string& entry : contracts::DefaultsAnsweredByFeatures())
    if (built.count(contracts::ContractOf(entry)) && !known.count(entry)) fromBuilt.push_back(entry);
  EXPECT_TRUE(fromBuilt.empty()) << "members of built features that answered from defaults: "
                                 << ::testing::PrintToString(fromBuilt);

  const std::vector<std::string> replaced =
      program::CheckServiceReplacements(engine_, program::ContractsOfOneServingObject());
  EXPECT_TRUE(replaced.empty()) << ::testing::PrintToString(replaced);
}

class VerboseDefaultsRun : public programtest::ThrowawayProfileTest {
 protected:
  VerboseDefaultsRun() : ThrowawayProfileTest("verbose-defaults") {}
};

TEST_F(VerboseDefaultsRun, TheRunEndsWithTheListOfWhatAnsweredFromDefaultsEachNotedOnce) {
  engine::LogCapture log;
  testing::internal::CaptureStdout();
  const int exit = program::Main({"--headless", "--verbose", "--autoplay", "journey"});
  const std::string printed = testing::internal::GetCapturedStdout();
  ASSERT_EQ(exit, program::kExitOk) << printed;

  constexpr std::string_view kPrefix = "contracts: ";
  constexpr std::string_view kSuffix = " answered from its defaults (no feature serves it)";
  std::vector<std::string> noted;
  std::string closing;
  for (const engine::LogMessage& m : log.messages()) {
    const std::string_view text = m.text;
    if (text.rfind(kPrefix, 0) == 0 && text.size() > kPrefix.size() + kSuffix.size() &&
        text.substr(text.size() - kSuffix.size()) == kSuffix)
      noted.emplace_back(text.substr(kPrefix.size(), text.size() - kPrefix.size() - kSuffix.size()));
    if (text.rfind("tarvello: ", 0) == 0 && text.find(" contract members answered from defaults") != std::string::npos)
      closing = m.text;
  }
  ASSERT_FALSE(noted.empty());
  EXPECT_EQ(std::set<std::string>(noted.begin(), noted.end()).size(), noted.size()) << "a member noted twice";
  std::string expected = "tarvello: " + std::to_string(noted.size()) + " contract members answered from defaults";
  for (size_t i = 0; i < noted.size(); ++i) expected += (i == 0 ? ": " : ", ") + noted[i];
  EXPECT_EQ(closing, expected);
}

}  // namespace
