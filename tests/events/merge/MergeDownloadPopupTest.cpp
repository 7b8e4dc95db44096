// The download popup's progress text: a whole percentage, halves going to the
// even neighbour, 0 and 100 at the ends.

#include <gtest/gtest.h>

#include "events/merge/game/MergeEventDownloadPopup.h"

namespace events::merge {
namespace {

TEST(MergeDownloadPopupTest, TheProgressReadsAsAWholePercentageWithHalvesToEven) {
  struct Case {
    float progress;
    const char* text;
  };
  for (const Case& c : {Case{0.0f, "0%"}, Case{0.125f, "12%"}, Case{0.375f, "38%"}, Case{0.5f, "50%"},
                        Case{0.994f, "99%"}, Case{1.0f, "100%"}}) {
    SCOPED_TRACE(c.progress);
    EXPECT_EQ(MergeEventDownloadPopupView::ProgressText(c.progress), c.text);
  }
}

}  // namespace
}  // namespace events::merge
