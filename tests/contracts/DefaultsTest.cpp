// A contract answering from its defaults says so: once per member and run
// (an engine's life), a warning in the log and an entry in the list the
// verbose run and the developer panel show, marked when a feature's own
// object (not a stand-in) left the member to the defaults; a member a
// feature overrides says nothing.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "contracts/Contract.h"
#include "contracts/DefaultsLog.h"
#include "contracts/events/SuperChef.h"
#include "contracts/kitchens/PopcornKitchen.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace {

using Entries = std::vector<std::string>;

// The popcorn kitchen as a built one answers: its start request, not the
// defaults' "never".
struct ServedPopcornKitchen : contracts::PopcornKitchen {
  bool startPopcornMaker() override { return true; }
};

size_t Mentions(const engine::LogCapture& log, const std::string& member) {
  size_t n = 0;
  for (const engine::LogMessage& m : log.messages())
    if (m.text.find(member) != std::string::npos) ++n;
  return n;
}

TEST(ContractDefaults, EachDefaultMemberIsNotedOnceARunAndAnOverriddenOneNever) {
  engine::LogCapture log;
  {
    engine::Engine e;
    contracts::PopcornKitchen& kitchen = contracts::Get<contracts::PopcornKitchen>();
    EXPECT_FALSE(kitchen.startPopcornMaker());
    EXPECT_FALSE(kitchen.startPopcornMaker());
    kitchen.set_startPopcornMaker(true);
    EXPECT_EQ(contracts::DefaultsAnswered(),
              (Entries{"PopcornKitchen::startPopcornMaker", "PopcornKitchen::set_startPopcornMaker"}));
    EXPECT_EQ(Mentions(log, "PopcornKitchen::startPopcornMaker"), 1u);
    EXPECT_TRUE(
        log.Contains(engine::LogType::Warning, "PopcornKitchen::set_startPopcornMaker answered from its defaults"))
        << "a warning in developer and test builds";

    // Once a feature serves the member, its answer is not a default's.
    e.SetService<contracts::PopcornKitchen>(std::make_shared<ServedPopcornKitchen>());
    contracts::ForgetDefaultsAnswered();
    log.Clear();
    EXPECT_TRUE(contracts::Get<contracts::PopcornKitchen>().startPopcornMaker());
    contracts::Get<contracts::PopcornKitchen>().set_startPopcornMaker(false);
    EXPECT_EQ(contracts::DefaultsAnswered(), (Entries{"PopcornKitchen::set_startPopcornMaker"}));
    EXPECT_EQ(Mentions(log, "PopcornKitchen::startPopcornMaker answered"), 0u);
    // The served kitchen leaves the setter to the defaults: a member the
    // feature does not answer.
    EXPECT_EQ(contracts::DefaultsAnsweredByFeatures(), (Entries{"PopcornKitchen::set_startPopcornMaker"}));
  }
  // The next run (a new engine) notes its defaults afresh.
  log.Clear();
  engine::Engine next;
  EXPECT_TRUE(contracts::DefaultsAnswered().empty());
  contracts::Get<contracts::PopcornKitchen>().startPopcornMaker();
  EXPECT_EQ(contracts::DefaultsAnswered(), (Entries{"PopcornKitchen::startPopcornMaker"}));
  EXPECT_EQ(Mentions(log, "PopcornKitchen::startPopcornMaker"), 1u);
}

TEST(ContractDefaults, AnInheritedDefaultIsNamedByTheContractThatDeclaresIt) {
  engine::Engine e;
  contracts::SuperChef& chef = contracts::Get<contracts::SuperChef>();
  chef.HasMaster();
  chef.IsSuperChefEventActive();
  EXPECT_EQ(contracts::DefaultsAnswered(), (Entries{"ChefEvent::HasMaster", "SuperChef::IsSuperChefEventActive"}));
  EXPECT_EQ(contracts::ContractOf("ChefEvent::HasMaster"), "ChefEvent");
}

TEST(ContractDefaults, TheMemberNameIsTakenFromTheCompilersSignature) {
  struct Case {
    const char* signature;
    const char* name;
  };
  const Case cases[] = {
      {"virtual bool contracts::Ads::IsInterstitialAdReady(const std::string&)", "Ads::IsInterstitialAdReady"},
      // A return type with spaces in its template arguments.
      {"virtual std::optional<std::pair<int, int> > contracts::RemoteConfig::Window()", "RemoteConfig::Window"},
      {"virtual std::vector<engine::Transform*> contracts::PizzaKitchen::slab()", "PizzaKitchen::slab"},
      {"virtual void contracts::Ads::ShowRewardedAd(contracts::AdPlacement, std::function<void(bool)>)",
       "Ads::ShowRewardedAd"},
      {"virtual std::function<void(bool)> contracts::Ads::Callback()", "Ads::Callback"},
  };
  for (const Case& c : cases) EXPECT_EQ(contracts::MemberName(c.signature), c.name) << c.signature;
}

}  // namespace
