// Each level of a run starts on a street built afresh: what the street's
// build keeps from one level to the next (its layout file's placements, the
// screens' trigger controllers) leaves the next level's objects as a first
// level's are. The lesson's drag hint of a later level starts at rest,
// whatever the earlier one's played, on the controller both share; the
// stations stand where the layout file puts them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "autoplay/LevelRun.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "program/ProgramInProcess.h"
#include "progression/tutorial/OnBoarding.h"
#include "scenes/pastastreet/PastaStreetLayout.h"

namespace {

using programtest::kFrame;

class StreetRebuiltJourneyTest : public programtest::ProgramInProcessTest {
 protected:
  StreetRebuiltJourneyTest() : ProgramInProcessTest("street-rebuilt-journey", "StreetRebuiltJourneyPassword#1") {}
};

TEST_F(StreetRebuiltJourneyTest, EachLevelOfARunStartsOnAStreetBuiltAfresh) {
  programtest::ReturningPastaPlayer(3, 5, 4);
  const engine::Vector3 binAt = pastastreet::PastaStreetLayout::Load().World("dustBin");
  const std::vector<std::string> triggers = OnBoarding::DragHintTriggers();
  ASSERT_FALSE(triggers.empty());

  struct Start {
    engine::Animator* hint = nullptr;
    engine::AnimatorControllerPtr controller;
    bool hintAtRest = false;
    bool binInPlace = false;
  };
  std::vector<Start> starts;
  autoplay::PlayOptions play;
  play.frameSeconds = kFrame;
  play.onStarted = [&] {
    Start start;
    auto* tutorial = engine::FindObjectOfType<OnBoarding>(true);
    start.hint = tutorial ? tutorial->dragAnimator.get() : nullptr;
    if (start.hint) {
      start.controller = start.hint->runtimeAnimatorController();
      start.hintAtRest = start.hint->IsInState(0, "Drag");
      // The earlier level's hint plays on: the next level's must not.
      start.hint->SetTrigger(triggers.back());
      start.hint->Update(0.1f);
    }
    std::vector<engine::GameObject*> bins;
    for (engine::GameObject* g : engine::AllSceneObjects(true))
      if (g->name() == "DustBin") bins.push_back(g);
    start.binInPlace = bins.size() == 1 && bins[0]->transform()->position().x == binAt.x &&
                       bins[0]->transform()->position().y == binAt.y;
    starts.push_back(start);
  };
  for (const int level : {3, 4}) {
    const autoplay::LevelOutcome outcome = autoplay::PlayLevel({false, level}, play);
    ASSERT_TRUE(outcome.ended) << autoplay::Describe(outcome);
  }
  ASSERT_EQ(starts.size(), 2u);
  for (size_t i = 0; i < starts.size(); ++i) {
    SCOPED_TRACE("level " + std::to_string(i + 3));
    ASSERT_NE(starts[i].hint, nullptr) << "no lesson screen";
    EXPECT_TRUE(starts[i].hintAtRest);
    EXPECT_TRUE(starts[i].binInPlace);
  }
  EXPECT_EQ(starts[0].controller, starts[1].controller) << "the hint's controller is made once a run";
}

}  // namespace
