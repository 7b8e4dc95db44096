// The advertising-tracking prompt: ShowIdfaPopup's continuation, the saved
// flag of the pre-prompt, and the pre-prompt's accept and reject.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/popups/IdfaManager.h"
#include "app/popups/IdfaPopup.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "support/EngineTest.h"

namespace {

using engine::PlayerPrefs;

// IdfaManager keeps its continuation in a static, and the tests store lambdas that refer to their
// own local variables. Resetting both before and after each test keeps such a lambda from reaching
// a later test.
class IdfaTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    IdfaManager::ResetForTests();
  }
  void TearDown() override {
    IdfaManager::ResetForTests();
    EngineTest::TearDown();
  }
};

TEST_F(IdfaTest, ShowIdfaPopupRunsEveryContinuationBeforeReturningAndKeepsTheLast) {
  std::vector<std::string> journal;
  for (int call = 0; call < 3; ++call) {
    const std::string name = "ad " + std::to_string(call);
    IdfaManager::ShowIdfaPopup([&journal, name] { journal.push_back(name); });
    // An assertion rather than an expectation, because back() on an empty journal would be
    // undefined.
    ASSERT_EQ(journal.size(), static_cast<size_t>(call + 1)) << "call " << call << " did not go on at once";
    EXPECT_EQ(journal.back(), name);
  }
  // What is kept is the last call's continuation, not an earlier one.
  ASSERT_TRUE(IdfaManager::IdfaPopupClosed);
  // Calling the kept continuation by hand appends its name once more, which is why "ad 2" stands
  // twice in the journal.
  IdfaManager::IdfaPopupClosed();
  EXPECT_EQ(journal, (std::vector<std::string>{"ad 0", "ad 1", "ad 2", "ad 2"}));
}

// The inner call replaces the kept continuation while the outer one is still running. That the
// inner one remains shows that the outer is stored before it runs; stored afterwards, it would
// overwrite the inner.
TEST_F(IdfaTest, AContinuationThatAsksAgainRunsBothAndLeavesTheInnerOneKept) {
  std::vector<std::string> journal;
  IdfaManager::ShowIdfaPopup([&journal] {
    journal.push_back("outer begins");
    IdfaManager::ShowIdfaPopup([&journal] { journal.push_back("inner"); });
    journal.push_back("outer ends");
  });
  EXPECT_EQ(journal, (std::vector<std::string>{"outer begins", "inner", "outer ends"}));
  journal.clear();
  IdfaManager::IdfaPopupClosed();
  EXPECT_EQ(journal, std::vector<std::string>{"inner"});
}

// The count stays at 1: an empty continuation neither runs the earlier one again nor leaves it in
// place.
TEST_F(IdfaTest, AnEmptyContinuationIsKeptEmptyAndReplacesTheEarlierOne) {
  int runs = 0;
  IdfaManager::ShowIdfaPopup([&runs] { ++runs; });
  IdfaManager::ShowIdfaPopup(nullptr);
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(IdfaManager::IdfaPopupClosed);
}

// The flag as stored: only the integer 1 reads as shown.
struct StoredFlagCase {
  const char* name;
  void (*store)();
  bool shown;
};

TEST_F(IdfaTest, TheSavedFlagReadsShownOnlyForOne) {
  const StoredFlagCase cases[] = {
      {"absent", [] {}, false},
      {"zero", [] { PlayerPrefs::SetInt("HasIdfaShownOnce", 0); }, false},
      {"one", [] { PlayerPrefs::SetInt("HasIdfaShownOnce", 1); }, true},
      {"two", [] { PlayerPrefs::SetInt("HasIdfaShownOnce", 2); }, false},
      {"a text", [] { PlayerPrefs::SetString("HasIdfaShownOnce", "1"); }, false},
  };
  for (const StoredFlagCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts without the key, or the value stored by the case before would still be
    // read.
    PlayerPrefs::DeleteKey("HasIdfaShownOnce");
    c.store();
    EXPECT_EQ(IdfaManager::HasIdfaShownOnce(), c.shown);
  }
  IdfaManager::set_HasIdfaShownOnce(true);
  // The default of -1 tells a stored 0 from a missing key.
  EXPECT_EQ(PlayerPrefs::GetInt("HasIdfaShownOnce", -1), 1);
  IdfaManager::set_HasIdfaShownOnce(false);
  EXPECT_EQ(PlayerPrefs::GetInt("HasIdfaShownOnce", -1), 0);
}

class IdfaPopupTest : public IdfaTest {
 protected:
  void SetUp() override {
    IdfaTest::SetUp();
    view = engine::GameObject::Create("IdfaPopup");
    // Hidden before the component is added, so that building the popup does not count as showing
    // it.
    view->SetActive(false);
    popup = view->AddComponent<IdfaPopup>();
  }
  void Open() {
    view->SetActive(true);
    Step();
  }

  engine::GameObject* view = nullptr;
  IdfaPopup* popup = nullptr;
};

TEST_F(IdfaPopupTest, ShowingThePrePromptSavesThatItWasShown) {
  EXPECT_FALSE(PlayerPrefs::HasKey("HasIdfaShownOnce")) << "built hidden, it is not shown yet";
  Open();
  EXPECT_EQ(PlayerPrefs::GetInt("HasIdfaShownOnce", -1), 1);
  EXPECT_TRUE(IdfaManager::HasIdfaShownOnce());
}

TEST_F(IdfaPopupTest, AcceptClosesWithoutGoingOn) {
  int runs = 0;
  Open();
  // Assigned directly rather than through ShowIdfaPopup, which would run it at once and spoil the
  // count.
  IdfaManager::IdfaPopupClosed = [&runs] { ++runs; };
  popup->OnAccept();
  EXPECT_FALSE(view->activeSelf());
  EXPECT_EQ(runs, 0);
}

TEST_F(IdfaPopupTest, RejectGoesOnWhileStillOpenThenCloses) {
  std::vector<bool> openWhenRun;
  Open();
  // Records whether the view is still active at the moment the continuation runs, so the order of
  // going on and closing can be checked afterwards.
  IdfaManager::IdfaPopupClosed = [this, &openWhenRun] { openWhenRun.push_back(view->activeSelf()); };
  popup->OnReject();
  EXPECT_EQ(openWhenRun, std::vector<bool>{true});
  EXPECT_FALSE(view->activeSelf());
}

// No continuation is set here, so OnReject has to cope with an empty one and still hide the view.
TEST_F(IdfaPopupTest, RejectWithNothingKeptOnlyCloses) {
  Open();
  popup->OnReject();
  EXPECT_FALSE(view->activeSelf());
}

TEST_F(IdfaPopupTest, RejectSurvivesAContinuationThatDestroysThePopup) {
  Open();
  // The reference turns false once its object is destroyed, so it can be tested after the raw
  // pointer is no longer usable.
  engine::Ref<engine::GameObject> kept(view);
  IdfaManager::IdfaPopupClosed = [this] { engine::DestroyImmediate(view); };
  popup->OnReject();  // under the sanitizers, a use of the destroyed popup fails here
  Step();
  EXPECT_FALSE(kept);
}

}  // namespace
