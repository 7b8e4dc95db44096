// The bakery chef challenge's screen rules that need no scene: the round
// texts of the main popup and the result, and the event levels a cleared
// level opens.

#include <gtest/gtest.h>

#include <string>

#include "app/localisation/Localization.h"
#include "events/chef/ui/PelbinEventUIHandler.h"

namespace events::chef::ui {
namespace {

using P = PelbinEventUIHandler;

TEST(PelbinRoundTextTest, EachRoundReadsItsNumberOfTenAndOnlyTheMainPopupsFourthHasNoBlank) {
  ASSERT_TRUE(Localization::LoadCsv("KEY,English\nround,Round\n"));
  const struct {
    int state;
    bool mainPopup;
    const char* shows;
  } cases[] = {{0, true, "Round 1/10"}, {0, false, "Round 1/10"}, {3, true, "Round4/10"},   {3, false, "Round 4/10"},
               {4, true, "Round 5/10"}, {9, true, "Round 10/10"}, {9, false, "Round 10/10"}};
  for (const auto& c : cases)
    EXPECT_EQ(P::RoundText(c.state, c.mainPopup), c.shows)
        << "state " << c.state << (c.mainPopup ? " main" : " result");
}

TEST(PelbinLevelsOpenTest, ClearingALevelOpensTheNextAndNeverClosesOne) {
  const struct {
    int level, completed, after;
  } cases[] = {
      {1, 1, 2},                        // the first clear opens level 2
      {1, 2, 2}, {1, 3, 3},             // level 3 already open stays open
      {2, 2, 3}, {2, 3, 3}, {3, 3, 3},  // clearing the last changes nothing
  };
  for (const auto& c : cases)
    EXPECT_EQ(P::LevelsOpenAfterClearing(c.level, c.completed), c.after)
        << "level " << c.level << " cleared with " << c.completed << " open";
}

}  // namespace
}  // namespace events::chef::ui
