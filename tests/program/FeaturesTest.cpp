#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contracts/All.h"
#include "contracts/Contract.h"
#include "engine/core/Engine.h"
#include "program/Features.h"
#include "program/Scenes.h"

namespace {

// The program's registration, as Run does it before the first scene.
class FeaturesTest : public ::testing::Test {
 protected:
  FeaturesTest() {
    program::RegisterFeatures(engine_);
    program::RegisterScenes();
  }
  engine::Engine engine_;
};

TEST_F(FeaturesTest, EveryContractHasItsLineInTheRegistrationList) {
  std::vector<std::string> unserved;
#define TARVELLO_CONTRACT(Class) \
  if (!engine_.Serving<contracts::Class>()) unserved.push_back(#Class);
#include "contracts/Contracts.def"
#undef TARVELLO_CONTRACT
  EXPECT_TRUE(unserved.empty()) << "no stand-in or feature for: " << ::testing::PrintToString(unserved);
}

}  // namespace
