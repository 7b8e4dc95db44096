// The festival's notice popups: what a close does and in which order, the
// callbacks that serve one opening only, the phase-over title, and the
// phase redraw the event-ended popup asks for when hidden.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/localisation/Localization.h"
#include "events/festival/popups/FestivalNoticePopups.h"

namespace events::festival {
namespace {

// Records what a popup does as words in the order they happen, so a test compares a whole sequence
// and notices a missing, doubled or swapped step. The functions handed out by View and Callback
// hold this journal's address, so it must outlive the popups that use them and must not be moved
// or copied in between.
struct Journal {
  std::vector<std::string> steps;
  FestivalPopupView View() {
    return {[this] { steps.push_back("tap"); }, [this] { steps.push_back("hide"); }};
  }
  // The name is kept as a pointer, so it has to stay valid until the callback runs; the string
  // literals passed here do.
  std::function<void()> Callback(const char* name = "callback") {
    return [this, name] { steps.push_back(name); };
  }
};

using Steps = std::vector<std::string>;

TEST(FestivalNoticePopupsTest, EachCloseRunsTheCallbackTapAndHideInItsPopupsOrder) {
  const struct {
    const char* what;
    // A plain function pointer is enough because the rows' lambdas capture nothing; every row
    // builds its own popup on the journal it is given.
    void (*close)(Journal&);
    Steps steps;
  } rows[] = {
      {"the announcement's close", [](Journal& j) { Announcement(j.View()).OnCloseButtonTap(); }, {"tap", "hide"}},
      {"the phase-complete close",
       [](Journal& j) {
         EventComplete popup(j.View());
         popup.SetCloseCallBack(j.Callback());
         popup.OnCloseButtonTap();
       },
       {"callback", "tap", "hide"}},
      {"the phase-complete continue",
       [](Journal& j) {
         EventComplete popup(j.View());
         popup.SetCloseCallBack(j.Callback());
         popup.OnContinueButtonTap();
       },
       {"callback", "tap", "hide"}},
      {"the phase-over continue",
       [](Journal& j) {
         EventOver popup(j.View());
         popup.SetCloseCallBack(j.Callback());
         popup.OnContinueButtonTap();
       },
       {"callback", "tap", "hide"}},
      {"the phase-over close without a callback",
       [](Journal& j) { EventOver(j.View()).OnCloseButtonTap(); },
       {"tap", "hide"}},
      {"the event-ended okay",
       [](Journal& j) {
         // EventEnded takes its close callback through Init, not SetCloseCallBack, and runs it
         // after the tap, where the phase popups run theirs before it. The null second argument
         // means no listener for the phase redraw.
         EventEnded popup(j.View(), nullptr);
         popup.Init(j.Callback());
         popup.OnOkayButtonTap();
       },
       {"tap", "callback", "hide"}},
      {"the event-ended back key",
       [](Journal& j) {
         EventEnded popup(j.View(), nullptr);
         popup.Init(j.Callback());
         popup.OnClose();
       },
       {"tap", "callback", "hide"}},
  };
  for (const auto& row : rows) {
    Journal journal;
    row.close(journal);
    EXPECT_EQ(journal.steps, row.steps) << row.what;
  }
}

TEST(FestivalNoticePopupsTest, ACallbackServesTheOpeningItWasGivenToOnly) {
  Journal journal;
  EventComplete complete(journal.View());
  complete.SetCloseCallBack(journal.Callback("back to the city map"));
  complete.OnCloseButtonTap();
  // The view's hide function just writes a word, so the hidden event has to be raised by hand; it
  // is what drops the callback.
  complete.OnHidden();
  EXPECT_FALSE(complete.HasCloseCallBack());
  // Reopened without a new callback.
  complete.OnCloseButtonTap();
  EXPECT_EQ(journal.steps, (Steps{"back to the city map", "tap", "hide", "tap", "hide"}));

  Journal ended;
  // This second argument runs from OnHidden and not from the close, which is why its word lands
  // after "hide".
  EventEnded popup(ended.View(), ended.Callback("phase redrawn"));
  popup.Init(ended.Callback("timings checked"));
  popup.OnCloseButtonTap();
  popup.OnHidden();
  EXPECT_FALSE(popup.HasCloseCallBack());
  popup.OnCloseButtonTap();
  // The second close adds "tap" and "hide" alone, since OnHidden was raised once and cleared the
  // Init callback.
  EXPECT_EQ(ended.steps, (Steps{"tap", "timings checked", "hide", "phase redrawn", "tap", "hide"}))
      << "the phase redraw once per hiding; the callback gone with its opening";

  // Nobody listening for the phase: hiding asks nothing.
  EventEnded unheard(ended.View(), nullptr);
  // There is no expectation here: the call passes by returning normally with no listener set.
  unheard.OnHidden();
}

class FestivalPhaseOverTitleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The title is a localised pattern whose [N] gives way to the phase number. The Russian row
    // makes the capitals cover letters outside ASCII, including the ё.
    ASSERT_TRUE(
        Localization::LoadCsv("KEY,English,Russian,German\n"
                              "RVF_PhseEnd_Title,Phase [N] ended,Этап [N] завершён,Phase [N] beendet\n"));
  }
  // The loaded texts are global state and would otherwise reach later tests.
  void TearDown() override { Localization::ResetForTests(); }
};

TEST_F(FestivalPhaseOverTitleTest, TheTitleNamesThePhaseCountedFromOneInCapitals) {
  const struct {
    const char* language;
    int phaseID;
    const char* title;
  } rows[] = {
      {"English", 3, "PHASE 4 ENDED"},
      {"English", 0, "PHASE 1 ENDED"},
      {"Russian", 1, "ЭТАП 2 ЗАВЕРШЁН"},
      {"German", 2, "PHASE 3 BEENDET"},
  };
  for (const auto& row : rows) {
    Localization::set_language(row.language);
    // The view's functions are left empty, which is enough because the row reads the title and
    // closes nothing.
    EventOver popup(FestivalPopupView{});
    popup.SetPhaseNum(row.phaseID);
    // Phase ids count from zero, so id 3 is shown as phase 4 and id 0 as phase 1.
    EXPECT_EQ(popup.eventOverPhaseNum(), row.phaseID + 1);
    EXPECT_EQ(popup.title(), row.title) << row.language;
  }
}

}  // namespace
}  // namespace events::festival
