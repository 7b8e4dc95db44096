// What the timed events share, once: a popup made hidden once per scene from
// its template, the kinds that cannot be made (logged, kept by no one, made
// once they can be), the back key in the name table's order, every open
// popup that outlives its scene closed when the scene changes, the popup queue's entry of an
// automatic popup; the countdown alarm that a new start replaces, that ends
// once and not at all when stopped; and the developer page that writes its
// clock at most once a server second.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/popups/PopUp.h"
#include "app/popups/PopupTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "events/kit/EventAlarm.h"
#include "events/kit/EventDevPage.h"
#include "events/kit/EventPopups.h"
#include "events/kit/EventTestKit.h"
#include "events/kit/EventView.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;

// The order matters: the expected log texts count from front as 0, so bar is "kind 4" and absent
// "kind 5", and a kind inserted before them shifts both. absent has no row in kTable on purpose,
// as the kind the popups know nothing about.
enum class ProbeKind { front, back, bundled, noView, bar, absent };

// Counts the popups made: each is a copy of its template's.
struct ProbeView : events::kit::EventView {
  TRV_COMPONENT(ProbeView, "Tests.EventKit.ProbeView")
 public:
  // Static, so the count runs over all views and would carry over from test to test; the fixture's
  // SetUp sets it back to 0.
  static inline int made = 0;
  ProbeView() = default;
  // Only copying counts. A template gets its view through the default constructor, so building the
  // template itself leaves the number alone.
  ProbeView(const ProbeView& other) : EventView(other) { ++made; }
};

// The name is a view and owns nothing; the rows of kTable point at string literals, which live as
// long as the program.
struct ProbeRow {
  ProbeKind kind;
  std::string_view prefabName;
};

// The back key's order: front before back, whichever opened last.
const std::vector<ProbeRow> kTable = {{ProbeKind::front, "Kit/Front"},
                                      {ProbeKind::back, "Kit/Back"},
                                      {ProbeKind::bundled, "Kit/Bundled"},
                                      {ProbeKind::noView, "Kit/NoView"},
                                      {ProbeKind::bar, "Kit/Bar"}};

// Opens up the two refusals a timed event can state itself: a bundle that has not arrived, and a
// kind that has no template to copy.
class ProbePopups final : public events::kit::EventPopups<ProbeKind, ProbeView> {
 public:
  // The member pointer tells the base which field of a row holds the kind. The two names end up in
  // its log lines: "Probe Event popup is not assigned properly" and "the probe bundle is not
  // loaded".
  ProbePopups() : EventPopups(kTable, &ProbeRow::kind, "Probe Event", "probe") {}
  bool bundleLoaded = false;

 private:
  // Reads the flag at each call, so setting bundleLoaded during a test is enough for the next
  // attempt to get through.
  bool TemplatesAvailable(ProbeKind kind) const override { return kind != ProbeKind::bundled || bundleLoaded; }
  bool MadeFromTemplate(ProbeKind kind) const override { return kind != ProbeKind::bar; }
};

class EventPopupsTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    log_ = std::make_unique<engine::LogCapture>();
    for (const ProbeRow& row : kTable) {
      const std::string name(row.prefabName);
      // The factory runs long after this loop turn, so it holds its own copy of the name and of
      // the flag. Kit/Bar does get a view, which leaves MadeFromTemplate as the reason that kind
      // is refused.
      engine::RegisterPrefab(name, [name, withView = row.kind != ProbeKind::noView] {
        GameObject* go = GameObject::Create(name);
        if (withView) go->AddComponent<ProbeView>();
        return go;
      });
    }
    // An empty scene: loading it brings in nothing, so what is left afterwards came from the old
    // scene.
    engine::SceneManager::RegisterScene("Elsewhere", [] {});
    ProbeView::made = 0;
    popups_ = std::make_unique<ProbePopups>();
  }
  void TearDown() override {
    // The popups go while the log capture and the engine are still there; the base class tears the
    // engine side down last.
    popups_.reset();
    log_.reset();
    EngineTest::TearDown();
  }

  std::unique_ptr<engine::LogCapture> log_;
  std::unique_ptr<ProbePopups> popups_;
};

TEST_F(EventPopupsTest, APopupIsMadeHiddenOncePerSceneAndMadeAgainWhenItsObjectIsGone) {
  ProbeView* view = popups_->LoadPopup(ProbeKind::front);
  ASSERT_NE(view, nullptr);
  EXPECT_FALSE(view->IsGameobjectActive()) << "made hidden, though the template's root is active";
  EXPECT_FALSE(popups_->IsAnyPopupActive());
  EXPECT_EQ(popups_->LoadPopup(ProbeKind::front), view);
  EXPECT_TRUE(popups_->ShowMade(ProbeKind::front, nullptr));
  EXPECT_EQ(popups_->GetPopUp(ProbeKind::front), view);
  EXPECT_EQ(ProbeView::made, 1) << "the open popup is shown again, not made twice";

  engine::Destroy(view->gameObject());
  // One frame of zero length lets the destruction take effect without moving time on.
  Step(1, 0.0f);
  EXPECT_FALSE(popups_->HasPopupLoaded(ProbeKind::front));
  EXPECT_EQ(popups_->GetPopUp(ProbeKind::front), nullptr) << "asking never makes one";
  ASSERT_NE(popups_->LoadPopup(ProbeKind::front), nullptr);
  EXPECT_EQ(ProbeView::made, 2);
}

TEST_F(EventPopupsTest, AKindThatCannotBeMadeIsLoggedKeptByNoOneAndMadeOnceItCan) {
  // One case for each way of failing: no row in the table, a row not made from a template, a
  // bundle not loaded, and a template without the view. The first two are reported by number, the
  // others by prefab name.
  const struct {
    ProbeKind kind;
    std::string why;
  } cases[] = {
      {ProbeKind::absent, "kind 5"},
      {ProbeKind::bar, "kind 4"},
      {ProbeKind::bundled, "the probe bundle is not loaded for Kit/Bundled"},
      {ProbeKind::noView, "no probe popup from Kit/NoView"},
  };
  for (const auto& c : cases) {
    // Cleared for each case, so the count of exactly one error below belongs to this kind alone.
    log_->Clear();
    // The close callback must stay silent when nothing was opened; a flow waiting on it would
    // otherwise go on as if the player had closed the popup.
    int answered = 0;
    EXPECT_FALSE(popups_->ShowMade(c.kind, [&] { ++answered; })) << c.why;
    EXPECT_FALSE(popups_->HasPopupLoaded(c.kind)) << c.why;
    EXPECT_EQ(answered, 0) << c.why;
    ASSERT_EQ(log_->Count(engine::LogType::Error), 1u) << c.why;
    EXPECT_EQ(log_->messages().back().text, "Error : Probe Event popup is not assigned properly (" + c.why + ")");
  }
  // The frame gives the discarded Kit/NoView copy time to disappear before it is looked for.
  Step(1, 0.0f);
  EXPECT_EQ(GameObject::Find("Kit/NoView"), nullptr) << "a template without a popup leaves no object behind";

  popups_->bundleLoaded = true;
  EXPECT_NE(popups_->LoadPopup(ProbeKind::bundled), nullptr) << "a refused kind is tried again";
}

TEST_F(EventPopupsTest, TheBackKeyClosesTheFirstOpenPopupInTheTablesOrderNotTheLastOpened) {
  std::vector<std::string> closed;
  popups_->ShowMade(ProbeKind::back, [&] { closed.push_back("back"); });
  popups_->ShowMade(ProbeKind::front, [&] { closed.push_back("front"); });
  EXPECT_TRUE(popups_->IsOpen(ProbeKind::front) && popups_->IsOpen(ProbeKind::back));

  EXPECT_TRUE(popups_->OnBack());
  // Comparing the whole list shows that one press closes one popup and runs only that popup's
  // callback.
  EXPECT_EQ(closed, (std::vector<std::string>{"front"}));
  EXPECT_TRUE(popups_->IsOpen(ProbeKind::back));
  EXPECT_TRUE(popups_->OnBack());
  EXPECT_FALSE(popups_->OnBack()) << "nothing open takes the key";
  EXPECT_EQ(closed, (std::vector<std::string>{"front", "back"}));
  EXPECT_FALSE(popups_->IsAnyPopupActive());
}

TEST_F(EventPopupsTest, ChangingTheSceneClosesEveryOpenPopupThatOutlivesItAndForgetsTheOthers) {
  int kept = 0, gone = 0;
  popups_->ShowMade(ProbeKind::front, [&] { ++kept; });
  // Done after opening, since GetPopUp only finds a popup already made and would give null before
  // ShowMade.
  engine::DontDestroyOnLoad(popups_->GetPopUp(ProbeKind::front)->gameObject());
  popups_->ShowMade(ProbeKind::back, [&] { ++gone; });
  engine::SceneManager::LoadScene("Elsewhere");
  Step(2);
  EXPECT_EQ(kept, 1) << "the popup kept for the run is closed with its callback";
  EXPECT_FALSE(popups_->IsOpen(ProbeKind::front));
  // Closed is not forgotten: the surviving object stays loaded and can be shown again, while the
  // one that died with its scene has to be made anew.
  EXPECT_TRUE(popups_->HasPopupLoaded(ProbeKind::front));
  EXPECT_EQ(gone, 0) << "a popup of the old scene died with it";
  EXPECT_FALSE(popups_->HasPopupLoaded(ProbeKind::back));
  EXPECT_FALSE(popups_->IsAnyPopupActive());
}

TEST_F(EventPopupsTest, AnAutomaticPopupGetsOneQueueEntryForTheMapAndKeepsItsTemplatesOwn) {
  GameObject* plain = popups_->LoadPopup(ProbeKind::front)->gameObject();
  PopUp* entry = events::kit::QueueEntryOf(plain, PopupItemList::RaceEventAnnouncement);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->popUpName, PopupItemList::RaceEventAnnouncement);
  EXPECT_EQ(entry->popupLocation, PopupLocation::CityMapOnLaunchOrCitySelectionOrLevelSelectionFromResult);
  EXPECT_EQ(events::kit::QueueEntryOf(plain, PopupItemList::RaceEventAnnouncement), entry) << "one entry";
  EXPECT_FALSE(popups_->IsAnyPopupActive()) << "the entry does not open its popup";

  GameObject* carried = popups_->LoadPopup(ProbeKind::back)->gameObject();
  // Stands in for a template that carries its own queue entry. Its name and its location both
  // differ from what QueueEntryOf would set, so an overwritten or second entry would show.
  PopUp* own = PopUp::AddTo(carried, PopupItemList::RaceEventLost);
  own->popupLocation = PopupLocation::GameLaunch;
  EXPECT_EQ(events::kit::QueueEntryOf(carried, PopupItemList::RaceEventAnnouncement), own);
  EXPECT_EQ(own->popupLocation, PopupLocation::GameLaunch);
  EXPECT_EQ(events::kit::QueueEntryOf(nullptr, PopupItemList::RaceEventLost), nullptr);
}

// --- The countdown alarm and the developer page, on the server clock ---

class EventClockShapesTest : public event_kit::EventKitTest {
 protected:
  EventClockShapesTest() : EventKitTest("event-kit-shapes") {}
  void SetUp() override {
    EventKitTest::SetUp();
    clocks.SetAll(engine::DateTime(2027, 3, 1, 9, 0, 0));
  }
  // Whole Unix seconds of the server clock, the unit in which the alarm takes its start and end.
  static int64_t Now() { return offer_kit::Clocks::ServerNow().ToUnixTimeSeconds(); }
};

TEST_F(EventClockShapesTest, StartingAnAlarmAgainReplacesTheRunningCountdownWhichEndsOnce) {
  events::kit::EventAlarm alarm;
  int firstEnded = 0, secondEnded = 0, ticks = 0;
  alarm.Start(Now(), Now() + 3600, {}, [&] { ++firstEnded; });
  alarm.Start(
      Now(), Now() + 7200, [&] { ++ticks; }, [&] { ++secondEnded; });
  // 3700 seconds is past the first end (3600) but leaves about 3500 of the second countdown's
  // 7200, so a first countdown still alive would show here.
  Pass(3700);
  EXPECT_EQ(firstEnded, 0) << "the replaced countdown never ends";
  EXPECT_EQ(secondEnded, 0);
  EXPECT_GT(ticks, 0);
  EXPECT_TRUE(alarm.running());
  // Brings the total to about 7300 seconds, just past the second end at 7200.
  Pass(3600);
  EXPECT_EQ(secondEnded, 1);
  EXPECT_FALSE(alarm.running());
  Pass(7200);
  EXPECT_EQ(secondEnded, 1) << "a countdown ends once";
}

TEST_F(EventClockShapesTest, AnAlarmHasStoppedWhenItsEndRunsSoTheEndMayStartTheNextDay) {
  events::kit::EventAlarm alarm;
  std::vector<bool> runningAtEnd;
  // Kept in a named std::function so that it can hand itself to the next Start. It captures
  // itself, the alarm and the list by reference, so all three must outlive every Pass that can end
  // a countdown.
  std::function<void()> ended = [&] {
    runningAtEnd.push_back(alarm.running());
    // Restarts on the first end only; without the condition each end would start another countdown
    // and the list would keep growing.
    if (runningAtEnd.size() == 1) alarm.Start(Now(), Now() + 3600, {}, ended);
  };
  alarm.Start(Now(), Now() + 3600, {}, ended);
  Pass(3700);
  ASSERT_EQ(runningAtEnd, (std::vector<bool>{false}));
  EXPECT_TRUE(alarm.running()) << "the next countdown runs";
  // The second countdown began at about 3700 seconds and lasts 3600, so it ends near 7300; this
  // pass reaches about 7400.
  Pass(3700);
  EXPECT_EQ(runningAtEnd, (std::vector<bool>{false, false}));
}

TEST_F(EventClockShapesTest, AStoppedOrDroppedAlarmNeverEnds) {
  int ended = 0;
  auto alarm = std::make_unique<events::kit::EventAlarm>();
  alarm->Start(Now(), Now() + 60, {}, [&] { ++ended; });
  alarm->Stop();
  EXPECT_FALSE(alarm->running());
  alarm->Start(Now(), Now() + 60, {}, [&] { ++ended; });
  // Dropped while its countdown is still running, unlike the stopped one above. The single Pass
  // below goes beyond both ends, so either callback would be counted.
  alarm.reset();
  Pass(3600);
  EXPECT_EQ(ended, 0);
}

struct ProbePage : events::kit::EventDevPage {
  TRV_COMPONENT(ProbePage, "Tests.EventKit.ProbePage")
  int reads = 0;
  int opened = 0;
  // Counts how often the page asks for its clock. The method is const, hence the cast, which is
  // allowed because the page object itself is not const.
  Clock ReadClock() const override {
    ++const_cast<ProbePage*>(this)->reads;
    return {"Running", "01:02:03", 1'788'253'200};
  }
  void OnOpened() override { ++opened; }
};

TEST_F(EventClockShapesTest, TheDeveloperPageWritesItsClockOnOpeningAndAtMostOnceAServerSecond) {
  GameObject* go = GameObject::Create("Page");
  // Inactive until the four texts are wired, so that SetActive(true) below is the opening, and the
  // first write finds its texts in place.
  go->SetActive(false);
  auto* page = go->AddComponent<ProbePage>();
  const auto text = [go](const char* name) {
    auto* t = GameObject::Create(name, go->transform())->AddComponent<engine::ui::Text>();
    return engine::Ref<engine::ui::Text>(t);
  };
  page->eventState = text("State");
  page->eventTimer = text("Timer");
  page->eventStartTime = text("Start");
  page->serverTimer = text("Server");

  go->SetActive(true);
  EXPECT_EQ(page->opened, 1);
  EXPECT_EQ(page->eventState->text(), "Running");
  EXPECT_EQ(page->eventTimer->text(), "01:02:03");
  // The start and server texts are only checked for being filled; their exact form is not fixed by
  // this test.
  EXPECT_FALSE(page->eventStartTime->text().empty());
  EXPECT_FALSE(page->serverTimer->text().empty());
  Step(1, 0.001f);
  // The baseline is taken after one more frame, so reads belonging to the opening are not counted
  // against the quiet second.
  const int settled = page->reads;
  // A marker the page would overwrite if it wrote again: it must survive the ten short frames, 10
  // ms in all, and give way once the server clock moves on.
  page->eventState->set_text("by hand");
  Step(10, 0.001f);
  EXPECT_EQ(page->reads, settled) << "nothing is read or written within the second";
  EXPECT_EQ(page->eventState->text(), "by hand");

  // Only the server clock jumps, by exactly one second, while the frame lasts 1 ms; the single
  // extra read therefore comes from server time and not from frame time.
  offer_kit::Clocks::SetServer(offer_kit::Clocks::ServerNow().AddSeconds(1));
  Step(1, 0.001f);
  EXPECT_EQ(page->reads, settled + 1);
  EXPECT_EQ(page->eventState->text(), "Running");
}

TEST(EventDevPageDecimal, OnlyAWholeDecimalNumberIsANumber) {
  // Besides plain numbers, the cases cover empty text, trailing characters, a leading space, a
  // fraction and 99999999999, which is above the 2147483647 a 32-bit int can hold. Each of these
  // must give no value, not a partial or cut-off number such as 1 for "1x".
  const struct {
    const char* text;
    std::optional<int> value;
  } cases[] = {{"12", 12},
               {"-3", -3},
               {"0", 0},
               {"", std::nullopt},
               {"1x", std::nullopt},
               {" 1", std::nullopt},
               {"2.5", std::nullopt},
               {"99999999999", std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(events::kit::Decimal(c.text), c.value) << '"' << c.text << '"';
}

}  // namespace
