// The merge event's scrapbook: the status table answering what it knew and
// then taking the kept status; one chapter per played event in event order;
// the arrows and the coming-soon page past the last chapter; a sticker
// collected since the scene started coming in with its unlock each time its
// chapter shows while the book is open. Pictures at 1280 x 720 and 600 x 800.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Screen.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiDriver.h"
#include "scenes/mergeviews/Scrapbook.h"
#include "support/TempFolder.h"
#include "support/ViewTestSupport.h"

namespace mergeplayer {
namespace {

namespace Merge = Corvane::Modules::MergeEvent;
using Merge::Progression::Modals::RewardStatus;

// The lookup also writes: it returns the entry the table held, then stores the progression's
// status. Here the first look stores Locked, the second returns Locked but stores Claimed, and the
// third returns Claimed. A caller that looks twice therefore loses the change.
TEST(StickerStatusTableTest, ALookAnswersWhatTheTableKnewThenTakesTheKeptStatus) {
  Merge::Progression::Modals::MergeEventProgression progression;
  progression.AddNewEvent(1, {}, {10, 11});
  mergeviews::StickerStatusInfo table;
  EXPECT_EQ(table.GetStickerUnlockStatusByEventAndStickerId(1, 10, progression), RewardStatus::Locked) << "never seen";
  progression.GetCurrentEventProgression()->CollectSpecialReward(10, RewardStatus::Claimed);
  EXPECT_EQ(table.GetStickerUnlockStatusByEventAndStickerId(1, 10, progression), RewardStatus::Locked)
      << "the older status once more";
  EXPECT_EQ(table.GetStickerUnlockStatusByEventAndStickerId(1, 10, progression), RewardStatus::Claimed);

  // Fill takes over the statuses of the progression in one go. Sticker 11 was never collected and
  // stays Locked, and an unknown event also answers Locked instead of failing.
  table.Fill(progression);
  EXPECT_EQ(table.GetStickerUnlockStatusByEventAndStickerId(1, 11, progression), RewardStatus::Locked);
  EXPECT_EQ(table.GetStickerUnlockStatusByEventAndStickerId(9, 1, progression), RewardStatus::Locked)
      << "an event never played";
}

// Three known events, of which two were played, and one status table that outlives each book.
// Calling table_.Fill before Open stands for the scene start: what is collected after Fill counts
// as new. The first book opened brings the table up to date, so a second book over the same table
// no longer sees the change.
class ScrapbookTest : public viewtest::ViewTest {
 protected:
  void SetUp() override {
    viewtest::ViewTest::SetUp();
    engine::GameObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
    // Three events; the player played 2 and then 1 (never 3).
    for (int id : {3, 1, 2}) {
      Merge::EventMeta meta;
      meta.id = static_cast<uint8_t>(id);
      meta.title = "Event " + std::to_string(id);
      for (int k = 0; k < 3; ++k) {
        Merge::SpecialReward s;
        // Event 2 gets the stickers 20, 21 and 22. The ids have to agree with the lists given to
        // AddNewEvent below.
        s.id = id * 10 + k;
        // The tokens fall as the ids rise (100, 90, 80), so sorting by tokens gives the reverse of
        // the id order.
        s.tokenRequired = 100 - k * 10;
        meta.rewards.special.push_back(s);
      }
      events_.push_back(meta);
    }
    // The order matters, because GetCurrentEventProgression answers for the event added last.
    // Sticker 21 is collected while event 2 is current; after event 1 is added, the tests' later
    // calls reach event 1.
    progression_.AddNewEvent(2, {}, {20, 21, 22});
    progression_.GetCurrentEventProgression()->CollectSpecialReward(21, RewardStatus::Claimed);
    progression_.AddNewEvent(1, {}, {10, 11, 12});
  }
  void TearDown() override {
    // The book holds pointers to progression_ and table_, so it is destroyed, and two frames are
    // run, while the fixture's members still exist.
    if (book_) engine::Destroy(book_->gameObject());
    Step(2);
    viewtest::ViewTest::TearDown();
  }
  mergeviews::ScrapbookView& Open() {
    // At most one book is open at a time. The frame after the destruction comes before the new
    // book is made, as the tests find buttons and texts by name.
    if (book_) engine::Destroy(book_->gameObject());
    Step(1);
    mergeviews::ScrapbookSetup setup;
    setup.progression = &progression_;
    setup.events = events_;
    // The table is shared by pointer, which is how one book's looks carry over to the next.
    setup.statuses = &table_;
    book_ = engine::Ref<mergeviews::ScrapbookView>(mergeviews::OpenScrapbook(std::move(setup)));
    Step(1);
    return *book_;
  }
  static std::vector<int> Ids(const mergeviews::ScrapbookView& book) {
    std::vector<int> ids;
    for (const auto& s : book.Slots()) ids.push_back(s->id);
    return ids;
  }
  // Gives null when the chapter on show has no such sticker. The pointer belongs to the book's
  // slot list, so look it up again after a page turn.
  const mergeviews::ScrapbookSticker* Slot(int id) const {
    for (const auto& s : book_->Slots())
      if (s->id == id) return s.get();
    return nullptr;
  }

  std::vector<Merge::EventMeta> events_;
  Merge::Progression::Modals::MergeEventProgression progression_;
  mergeviews::StickerStatusInfo table_;
  engine::Ref<mergeviews::ScrapbookView> book_;
};

TEST_F(ScrapbookTest, OneChapterPerPlayedEventTurnedByTheArrowsUpToTheComingSoonPage) {
  table_.Fill(progression_);
  auto& book = Open();
  // Event 3 was never played and gets no chapter. The other two come by event id, neither in the
  // order of events_ (3, 1, 2) nor in the order played (2, 1).
  ASSERT_EQ(book.Chapters().size(), 2u);
  EXPECT_EQ(book.Chapters()[0].eventId, 1);
  EXPECT_EQ(book.Chapters()[1].eventId, 2);
  EXPECT_EQ(Ids(book), (std::vector{12, 11, 10})) << "by the tokens they need";
  EXPECT_EQ(engine::ui::UiDriver::TextOf("PageNumber"), "1/2");
  EXPECT_FALSE(engine::ui::UiDriver::Tap("MergeScrapbookPrev")) << "no left arrow on the first chapter";

  ASSERT_TRUE(engine::ui::UiDriver::Tap("MergeScrapbookNext"));
  EXPECT_EQ(book.ChapterIndex(), 1);
  EXPECT_EQ(engine::ui::UiDriver::TextOf("PageNumber"), "2/2");
  EXPECT_EQ(engine::ui::UiDriver::TextOf("Title"), "Event 2");
  ASSERT_NE(Slot(21), nullptr);
  EXPECT_TRUE(Slot(21)->newStatus) << "collected";
  // SetUp collected 21 before Fill ran, so the table already held Claimed and the look finds no
  // change.
  EXPECT_EQ(Slot(21)->unlocking, 0) << "collected before the scene started: no unlock";

  ASSERT_TRUE(engine::ui::UiDriver::Tap("MergeScrapbookNext")) << "the right arrow shows on the last chapter";
  EXPECT_TRUE(book.ComingSoonShown());
  EXPECT_FALSE(engine::ui::UiDriver::Tap("MergeScrapbookNext"));
  // From the coming-soon page the left arrow only closes that page. The chapter index was never
  // moved past 1.
  ASSERT_TRUE(engine::ui::UiDriver::Tap("MergeScrapbookPrev"));
  EXPECT_FALSE(book.ComingSoonShown());
  EXPECT_EQ(book.ChapterIndex(), 1) << "back from the coming-soon page without a turn";
}

TEST_F(ScrapbookTest, AStickerCollectedSinceTheSceneStartedComesInWithItsUnlockEachTimeItShows) {
  table_.Fill(progression_);
  // Collected after Fill: the table still says Locked while the progression says Claimed, and that
  // difference is what starts the unlock.
  progression_.GetCurrentEventProgression()->CollectSpecialReward(10, RewardStatus::Claimed);
  auto& book = Open();
  ASSERT_NE(Slot(10), nullptr);
  EXPECT_GT(Slot(10)->unlocking, 0) << "new since the scene started";
  EXPECT_EQ(Slot(11)->unlocking, 0);
  EXPECT_FALSE(Slot(11)->newStatus) << "still grey";
  // Away to event 2 and back shows the first chapter afresh. The unlock has to survive this,
  // although the change itself happened once.
  book.NextPage();
  book.PrevPage();
  ASSERT_NE(Slot(10), nullptr);
  EXPECT_GT(Slot(10)->unlocking, 0) << "again while the book is open";

  // Open destroys the first book and makes another over the same table_, which by now holds
  // Claimed for sticker 10.
  Open();
  EXPECT_EQ(Slot(10)->unlocking, 0) << "the next book knows it";
}

TEST_F(ScrapbookTest, Pictures) {
  testing_support::TempFolder temp("merge-scrapbook-shot");
  const char* keep = std::getenv("TARVELLO_SCREENSHOT_DIR");
  const std::string folder = keep && *keep ? keep : temp.path();
  table_.Fill(progression_);
  progression_.GetCurrentEventProgression()->CollectSpecialReward(10, RewardStatus::Claimed);
  // Turns to event 2's chapter, where sticker 21 is collected and its neighbours are not. The 120
  // steps then give the page two seconds before the first picture.
  Open().NextPage();
  Step(120, 1.0f / 60);
  for (auto [w, h] : {std::pair{1280, 720}, std::pair{600, 800}}) {
    engine::Screen::SetSize(w, h);
    Step(2);
    engine::ui::UiModule::UpdateLayout();
    const std::string path = folder + "/merge-scrapbook_" + std::to_string(w) + "x" + std::to_string(h) + ".png";
    ASSERT_TRUE(engine::Screenshot::Capture(path)) << path;
  }
  // TearDown still steps frames with the book, so the usual size is put back first.
  engine::Screen::SetSize(1280, 720);
}

}  // namespace
}  // namespace mergeplayer
