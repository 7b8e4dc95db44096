// The announcements: which announcement shows and when, what the progress
// keeps, the bundle's states against a scripted content server, the popup
// built once however often the bundle loads, its buttons (https only) and
// their reports, and a record that cannot be read.

#include <gtest/gtest.h>

#include "AnnouncementsTestSupport.h"
#include "app/popups/PopUpManager.h"
#include "engine/json/JsonRecord.h"

namespace announcements_test {
namespace {

using engine::PlayerPrefs;
using Type = an::AnnouncemnentType;
using Repeat = an::AnnouncemnentAutoPopupType;

// Wraps the conversion to a UTC date so that the tables below can give their moments as plain
// seconds around kNow.
engine::DateTime At(int64_t seconds) { return Global::ConvertTimestampToDateTimeUTC(seconds); }

// --- the live window and the repeat rule -------------------------------------------------------

TEST(AnnouncementWindow, TheWindowOpensAfterItsStartAndStillHoldsAtItsEnd) {
  struct Case {
    const char* label;
    int64_t start;
    int64_t end;
    bool live;
  };
  // The two bounds differ: the start is exclusive and the end inclusive, so now equal to the start
  // is not live and now equal to the end still is. A missing bound switches the whole check off,
  // not just its own half: the first row has an end that passed 10 seconds ago and the second a
  // start 10 seconds ahead, and both are live. Zero and negative stamps both count as missing.
  const Case cases[] = {
      {"no start: always live", 0, kNow - 10, true},
      {"no end: always live", kNow + 10, 0, true},
      {"a negative stamp counts as none", -5, kNow - 10, true},
      {"start equal to now: not yet live", kNow, kNow + 100, false},
      {"one second after the start", kNow - 1, kNow + 100, true},
      {"end equal to now: still live", kNow - 100, kNow, true},
      {"one second past the end", kNow - 100, kNow - 1, false},
      {"before the start", kNow + 1, kNow + 100, false},
  };
  for (const Case& c : cases) {
    // Info gives a window of an hour on either side of kNow, so both ends are overwritten to let
    // the row alone decide.
    an::AnnouncementInfo info = Info("a");
    info.startTime = c.start;
    info.endTime = c.end;
    EXPECT_EQ(an::AnnouncementProgressData::IsAnnouncementLive(info, At(kNow)), c.live) << c.label;
  }
}

// The daily repeat needs more than 86400 seconds since the last show: at exactly 86400 the
// announcement is still held back, at 86401 it is due. Once looks at the shown flag, so even a
// week-old show keeps it closed.
TEST(AnnouncementRepeat, OnceShowsUntilShownAndEveryDayAgainAfterADay) {
  struct Case {
    const char* label;
    Repeat repeat;
    bool shown;
    int64_t lastShown;
    bool canShow;
  };
  const Case cases[] = {
      {"once, never shown", Repeat::Once, false, 0, true},
      {"once, shown a week ago", Repeat::Once, true, kNow - 7 * 86400, false},
      {"every day, never shown", Repeat::EveryDay, false, 0, true},
      {"every day, shown an hour ago", Repeat::EveryDay, true, kNow - 3600, false},
      {"every day, shown exactly a day ago", Repeat::EveryDay, true, kNow - 86400, false},
      {"every day, shown a day and a second ago", Repeat::EveryDay, true, kNow - 86401, true},
  };
  for (const Case& c : cases) {
    an::AnnouncementInfo info = Info("a");
    info.autoPopupType = c.repeat;
    // The entry carries the same id as the announcement, so the flag, the time and the repeat type
    // are what differ between rows.
    const an::AnnouncementData entry{.index = 0, .hasShownPopup = c.shown, .saveId = "a", .lastShownTime = c.lastShown};
    EXPECT_EQ(an::AnnouncementProgressData::CanShowPopup(&entry, info, At(kNow)), c.canShow) << c.label;
  }
}

// --- the choice and the progress ---------------------------------------------------------------

TEST_F(AnnouncementsTest, AReorderedListStartsThePositionsEntryOverInsteadOfAddingOne) {
  an::AnnouncementProgressData saved;
  saved.announcementData = {{.index = 0, .hasShownPopup = true, .saveId = "old", .lastShownTime = kNow - 50},
                            {.index = 1, .hasShownPopup = true, .saveId = "kept", .lastShownTime = kNow - 40}};
  // Written before Start, so that the objects built there find this progress as if an earlier run
  // had left it.
  PlayerPrefs::SetString("AnnouncementPopuData", engine::ToJson(saved));
  Start(Record({Info("new"), Info("kept")}));

  // The returned choice is ignored, and no bundle is loaded here. What matters is the progress the
  // call leaves behind: position 0 held "old" and the record now has "new" there, so that entry is
  // reset in place, while position 1 still matches "kept".
  manager->GetAvaiableAnnouncementData();

  const an::AnnouncementProgressData progress = Progress();
  ASSERT_EQ(progress.announcementData.size(), 2u) << "no entry appended for the reordered position";
  const an::AnnouncementData& first = progress.announcementData[0];
  EXPECT_EQ(first.index, 0);
  EXPECT_EQ(first.saveId, "new");
  EXPECT_FALSE(first.hasShownPopup);
  // The time has to go back to 0 together with the flag, or the new announcement would inherit the
  // show of the one that stood here before.
  EXPECT_EQ(first.lastShownTime, 0);
  EXPECT_EQ(progress.announcementData[1].saveId, "kept");
  EXPECT_TRUE(progress.announcementData[1].hasShownPopup) << "an unchanged position keeps its history";
}

TEST_F(AnnouncementsTest, TheFirstAnnouncementInsideItsWindowIsChosen) {
  an::AnnouncementInfo over = Info("over");
  // One second past the end is enough to be skipped, since the end itself still counts as live.
  // The expired entry stands first in the list, so the choice has to move on to the second.
  over.endTime = kNow - 1;
  PutBundleOnDevice();
  Start(Record({over, Info("live")}));
  // The choice depends on a loaded bundle as well as on the window, so the load has to finish
  // before asking.
  ASSERT_TRUE(LoadAndOffer());

  const std::optional<an::AnnouncementInfo> chosen = manager->GetAvaiableAnnouncementData();
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->saveId, "live");
}

TEST_F(AnnouncementsTest, NothingIsChosenOfflineOrBeforeTheServerTimeAndAShowIsNotRecordedThen) {
  PutBundleOnDevice();
  Start(Record({Info("a")}));
  ASSERT_TRUE(LoadAndOffer());
  // The clock's functions read this member when they are called, so a change here takes effect at
  // once, without another Start.
  online = false;
  EXPECT_FALSE(manager->GetAvaiableAnnouncementData()) << "offline";
  online = true;
  timeFetched = false;
  EXPECT_FALSE(manager->GetAvaiableAnnouncementData()) << "no server time in this run";
  // The time of a show comes from the server clock. Without it the show is dropped, and the entry
  // at position 0 exists but stays unshown, which is why the same announcement is offered again
  // below once the time is back.
  manager->SetAnnouncementAsShown(Info("a"));
  EXPECT_FALSE(Progress().announcementData.at(0).hasShownPopup);
  timeFetched = true;
  EXPECT_TRUE(manager->GetAvaiableAnnouncementData());
}

TEST_F(AnnouncementsTest, ARecordSwitchedOffOrAPlayerBelowItsLevelIsLocked) {
  an::AnnouncementFirebaseData off = Record({Info("a")});
  // The fixture's player level is 5, above the record's 2, so the switch is the one thing that can
  // lock the feature here.
  off.enableFeature = false;
  Start(off);
  EXPECT_FALSE(manager->IsUnlocked());
  Start(Record({Info("a")}));
  PlayerExperience::set_PL(1);
  EXPECT_FALSE(manager->IsUnlocked()) << "below unlockAtXp";
  // The level itself is enough: with unlockAtXp at 2, level 1 is locked and level 2 is open.
  PlayerExperience::set_PL(2);
  EXPECT_TRUE(manager->IsUnlocked());
}

TEST_F(AnnouncementsTest, AnUnreadableRecordClosesTheFeatureWithALogLineAndKeepsTheProgress) {
  an::AnnouncementProgressData saved;
  saved.announcementData = {{.index = 0, .hasShownPopup = true, .saveId = "a", .lastShownTime = kNow - 50}};
  const std::string progress = engine::ToJson(saved);
  PlayerPrefs::SetString("AnnouncementPopuData", progress);
  Start(Record({Info("a")}));
  ASSERT_TRUE(manager->IsUnlocked());

  // The text breaks off inside the list, so it cannot be parsed even though enableFeature was
  // already read as true. It arrives after a good record had opened the feature, so the check
  // covers closing an open feature and not just failing to open one.
  data->ReceiveRemoteData("{\"enableFeature\":true, \"announcementInfo\":[");

  EXPECT_TRUE(log().Contains(engine::LogType::Warning, "The announcement record cannot be read"));
  EXPECT_FALSE(manager->IsUnlocked()) << "closed";
  EXPECT_FALSE(manager->GetAvaiableAnnouncementData());
  // Compares the whole stored text, so a rewrite with any changed entry would fail too. The
  // history has to survive, or a once announcement would show again when a readable record
  // returns.
  EXPECT_EQ(PlayerPrefs::GetString("AnnouncementPopuData"), progress) << "the progress is untouched";
}

// --- the bundle's states ----------------------------------------------------------------------

TEST_F(AnnouncementsTest, AMissingBundleIsFetchedStoredWithItsVersionAndItsPopupOffered) {
  // The reply is scripted before the load starts, so the first request already finds it.
  Serve("V_2.0");
  Start(Record({Info("a")}, "V_2.0"));
  ASSERT_TRUE(LoadAndOffer());

  ASSERT_EQ(fake->requests().size(), 1u);
  EXPECT_EQ(fake->requests()[0].url, BundleUrl("V_2.0"));
  EXPECT_TRUE(BundleOnDevice());
  EXPECT_EQ(PlayerPrefs::GetString("AnnouncementAssetBundleVersion"), "V_2.0");
  EXPECT_TRUE(bundles->GetSprite("Announcement_Event"));
  ASSERT_TRUE(Popup()) << "the popup is built from the bundle's template";
  // Being offered and being visible are separate steps: the load builds the popup inactive, and
  // EnablePopup shows it later.
  EXPECT_FALSE(Popup()->activeSelf()) << "hidden until its queue turn";
  EXPECT_TRUE(PopUpManager::IsAnnouncementPopupEnabledForUser()) << "the queue is told an announcement is due";
}

TEST_F(AnnouncementsTest, ABundleOfAnotherVersionStaysWhileTheRecordsVersionIsFetched) {
  // The file's bytes are the same for both versions. The saved version string is what makes this
  // bundle count as an old one.
  PutBundleOnDevice("V_1.0");
  Serve("V_2.0");
  Start(Record({Info("a")}, "V_2.0"));
  // Called directly instead of through LoadAndOffer, because the next two checks need the state
  // before any frame has run and the fetch could finish.
  bundles->LoadEventBundle();
  EXPECT_TRUE(BundleOnDevice()) << "the old file stays until the new one is in place";
  EXPECT_FALSE(manager->GetAvaiableAnnouncementData()) << "nothing shows before the new version is loaded";
  ASSERT_TRUE(Until([&] { return Popup() != nullptr; }));
  ASSERT_EQ(fake->requests().size(), 1u);
  EXPECT_EQ(fake->requests()[0].url, BundleUrl("V_2.0"));
  EXPECT_EQ(PlayerPrefs::GetString("AnnouncementAssetBundleVersion"), "V_2.0");
  EXPECT_TRUE(manager->GetAvaiableAnnouncementData());
}

TEST_F(AnnouncementsTest, ABundleOfTheRecordsVersionOnTheDeviceOpensWithoutAFetch) {
  PutBundleOnDevice("V_1.0");
  Start(Record({Info("a")}));
  EXPECT_FALSE(bundles->IsVersionMismatch());
  ASSERT_TRUE(LoadAndOffer());
  // The saved version equals the record's, V_1.0, so the file on the device is used. No reply is
  // scripted either, so this path has to work without the server.
  EXPECT_TRUE(fake->requests().empty());
  EXPECT_TRUE(bundles->IsBundleLoaded());
  EXPECT_TRUE(Popup());
}

TEST_F(AnnouncementsTest, AFailedFetchLeavesNoFileNoVersionAndNoPopupAndTheNextLoadFetchesAgain) {
  Serve("V_1.0", 500);
  Start(Record({Info("a")}));
  bundles->LoadEventBundle();
  // Waits for the request and its log line together, so the checks below do not run before the
  // failure has been handled.
  ASSERT_TRUE(Until([&] {
    return !fake->requests().empty() && !log().messages().empty() && !BundleOnDevice() &&
           log().Contains("could not be fetched");
  }));
  // A few more frames give a late write or a late popup the chance to appear before their absence
  // is checked.
  Frames(5);
  EXPECT_FALSE(BundleOnDevice());
  EXPECT_FALSE(PlayerPrefs::HasKey("AnnouncementAssetBundleVersion"));
  EXPECT_FALSE(Popup());
  Serve("V_1.0");
  ASSERT_TRUE(LoadAndOffer());
  // One request for the failed load and one for the repeat: a failure is not remembered as final,
  // and it is not retried without a new load either.
  EXPECT_EQ(fake->requests().size(), 2u);
  EXPECT_TRUE(Popup());
}

// --- the popup --------------------------------------------------------------------------------

TEST_F(AnnouncementsTest, TwoBundleLoadsLeaveOnePopup) {
  PutBundleOnDevice();
  Start(Record({Info("a")}));
  ASSERT_TRUE(LoadAndOffer());
  engine::GameObject* first = Popup();
  ASSERT_TRUE(first);

  // A second load of the bundle (a later version arriving in the same run).
  bool offered = false;
  auto done = [&offered] { offered = true; };
  bundles->onPopupOffered += engine::Event<>::Handler(done);
  // Feeds a finished bundle straight into the handler, since another LoadEventBundle would go
  // through the version check first. The handler above is attached beforehand so that the second
  // offer is not missed.
  bundles->OnDone(engine::AssetBundle::LoadFromMemory(std::vector<std::uint8_t>(shipped.begin(), shipped.end())));
  ASSERT_TRUE(Until([&offered] { return offered; }));
  EXPECT_EQ(Popup(), first) << "the popup built before is reused";
  EXPECT_EQ(ui->popupsBuilt(), 1);
  // The argument includes inactive objects. The popup is still hidden here, so a search of active
  // ones could not prove that a duplicate is absent.
  EXPECT_EQ(engine::FindObjectsOfType<an::AnnouncementUIHandler>(true).size(), 1u);
}

TEST_F(AnnouncementsTest, TheOpenPopupShowsTheAnnouncementAndRecordsTheShow) {
  an::AnnouncementInfo info = Info("a");
  info.buttonCount = 1;
  info.urlToRedirect_2 = "https://example.com/second";
  PutBundleOnDevice();
  Start(Record({info}));
  ASSERT_TRUE(LoadAndOffer());
  // Stands in for the popup's turn in the queue. The frame after it lets the popup start before
  // its parts are looked up.
  ui->EnablePopup();
  Frames(1);

  EXPECT_TRUE(Shown("ImageNDescView")) << "the part of the display type";
  EXPECT_FALSE(Shown("ImageView"));
  EXPECT_FALSE(Shown("StreetView"));
  EXPECT_TRUE(Shown("AnnouncementCta1"));
  EXPECT_FALSE(Shown("AnnouncementCta2")) << "one button: the second stays hidden even with an address";
  const an::AnnouncementData entry = Progress().announcementData.at(0);
  EXPECT_TRUE(entry.hasShownPopup);
  // The server clock is fixed, so the stored time can be compared exactly.
  EXPECT_EQ(entry.lastShownTime, kNow);
  EXPECT_EQ(analytics->Actions(), std::vector<std::string>{"announcement_shown"});
  EXPECT_FALSE(manager->GetAvaiableAnnouncementData()) << "a once announcement is not offered again";
}

TEST_F(AnnouncementsTest, TheCallsToActionOpenHttpsAddressesOnlyAndCloseThePopupEitherWay) {
  struct Case {
    const char* url;
    bool opened;
  };
  const Case cases[] = {
      {"https://www.example.com/news", true}, {"HTTPS://example.com/a", true},
      {"http://www.example.com/news", false}, {"market://details?id=com.example", false},
      {"javascript:alert(1)", false},         {"mailto:someone@example.com", false},
      {"file:///etc/passwd", false},          {"https:", false},
  };
  PutBundleOnDevice();
  Start(Record({Info("a")}));
  ASSERT_TRUE(LoadAndOffer());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    an::AnnouncementInfo info = Info("a");
    info.autoPopupType = Repeat::EveryDay;
    info.urlToRedirect = c.url;
    // Replaces the record in the running objects, so one popup serves the whole table and has to
    // pick up the new address at each opening.
    data->ReceiveRemoteData(engine::ToJson(Record({info})));
    // The id stays "a" and the clock stands still, so even a daily announcement would count as
    // shown after the first row. Deleting the progress makes each row a first show.
    PlayerPrefs::DeleteKey("AnnouncementPopuData");
    opener->opened.clear();
    log().Clear();
    ui->EnablePopup();
    Frames(1);
    ASSERT_TRUE(Press("AnnouncementCta1"));
    // The address has to reach the opener unchanged, including the upper-case scheme, and a
    // refused one must not reach it at all.
    EXPECT_EQ(opener->opened, c.opened ? std::vector<std::string>{c.url} : std::vector<std::string>{});
    EXPECT_EQ(log().Contains(engine::LogType::Warning, "only https addresses are opened"), !c.opened);
    EXPECT_FALSE(Popup()->activeSelf()) << "the popup closes";
  }
}

TEST_F(AnnouncementsTest, ACallToActionReportsItsTapTheCloseButtonItsOwnAndTheBackKeyNothing) {
  an::AnnouncementInfo info = Info("a", Type::Street);
  info.autoPopupType = Repeat::EveryDay;
  info.buttonCount = 2;
  info.urlToRedirect_2 = "https://example.com/more";
  PutBundleOnDevice();
  Start(Record({info}));
  ASSERT_TRUE(LoadAndOffer());
  // Puts progress and reports back before each opening, but leaves the opener's list alone, so the
  // last check of the test covers all the rows together.
  auto openFresh = [&] {
    PlayerPrefs::DeleteKey("AnnouncementPopuData");
    analytics->reports.clear();
    ui->EnablePopup();
    Frames(1);
  };
  struct Case {
    const char* label;
    std::function<bool()> close;
    std::vector<std::string> reports;
  };
  // Each closure returns true when the popup really was closed that way: a hidden button gives
  // false from Press, and OnBack gives false when it did not take the key.
  const Case cases[] = {
      {"first call to action", [&] { return Press("AnnouncementCta1"); }, {"announcement_shown", "cta_done"}},
      {"second call to action", [&] { return Press("AnnouncementCta2"); }, {"announcement_shown", "cta_done"}},
      {"close button",
       [&] { return Press("AnnouncementCloseButton"); },
       {"announcement_shown", "close_button_clicked"}},
      {"back key", [&] { return ui->OnBack(); }, {"announcement_shown"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    openFresh();
    ASSERT_TRUE(Shown("StreetView"));
    ASSERT_TRUE(c.close());
    EXPECT_FALSE(Popup()->activeSelf());
    EXPECT_EQ(analytics->Actions(), c.reports);
    // Once closed, the popup has to let the key through, or it would swallow a press meant for
    // something else.
    EXPECT_FALSE(ui->OnBack()) << "a closed popup does not take the back key";
  }
  // Info sets no address for the first button, so its tap reports and closes but opens nothing.
  // The second button's address is the one that arrives, once.
  EXPECT_EQ(opener->opened, std::vector<std::string>{"https://example.com/more"});
}

TEST_F(AnnouncementsTest, AReportNamesThePopupByItsIdAndTitleWithFallbacks) {
  struct Case {
    const char* saveId;
    const char* titleKey;
    const char* id;
    const char* name;
  };
  // The id falls back to "unknown" when saveId is empty. The name tries the title, then the id:
  // with saveId "a" and no title, both are "a"; with neither, both are "unknown".
  const Case cases[] = {{"a", "title", "a", "title"},
                        {"", "title", "unknown", "title"},
                        {"a", "", "a", "a"},
                        {"", "", "unknown", "unknown"}};
  for (const Case& c : cases) {
    an::AnnouncementInfo info;
    info.saveId = c.saveId;
    info.titleKey = c.titleKey;
    analytics->reports.clear();
    an::AnnouncementPopupAnalyticsTracker::TrackShown(info);
    ASSERT_EQ(analytics->reports.size(), 1u);
    EXPECT_EQ(analytics->reports[0].popUpId, c.id);
    EXPECT_EQ(analytics->reports[0].popUpName, c.name);
  }
  analytics->reports.clear();
  // A missing announcement differs from one with empty fields: the last row above still sends a
  // report with fallbacks, while these two calls send nothing.
  an::AnnouncementPopupAnalyticsTracker::TrackShown(std::nullopt);
  an::AnnouncementPopupAnalyticsTracker::Track(Info("a"), "");
  EXPECT_TRUE(analytics->reports.empty()) << "no announcement or no action: no report";
}

}  // namespace
}  // namespace announcements_test
