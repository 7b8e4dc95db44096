// What the result screen shows and plays: the status texts of each level
// kind, the star routine over frames with its sounds, the failure sound and
// the red silhouettes, the win and lose streaks behind the holiday offer,
// the back key, the Arabic mirroring, the starter-pack offer after the
// result and the space street's reward.

#include <memory>
#include <string>
#include <vector>

#include "ResultsTestSupport.h"
#include "app/localisation/Localization.h"
#include "app/mainmenu/MainMenuLinks.h"
#include "app/sound/SoundState.h"
#include "contracts/MainMenu.h"
#include "contracts/Quests.h"
#include "contracts/Tutorial.h"
#include "contracts/TutorialSteps.h"
#include "contracts/events/SeasonalEvent.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioService.h"
#include "engine/input/Input.h"
#include "engine/system/Application.h"
#include "state/global/GlobalLinks.h"
#include "state/wallet/GameManagerWallet.h"

namespace results_test {
namespace {

using engine::ui::Image;
using engine::ui::Text;

// The display's later features, noting each call.
struct DisplayRecorder : CallNotes,
                         contracts::Offers,
                         contracts::SeasonalEvent,
                         contracts::MainMenu,
                         contracts::Tutorial {
  bool Exists() override { return true; }
  // Below zero means that no offer is running. Day 0 already counts as running: the streak table
  // shows the button for 0 and for 2, and not for -1.
  int offerDay = -1;
  // Backs both the getter and the setter below, so a test can see whether the result marked a
  // tutorial as running.
  bool playing = false;
  // Null until a test sets it, which makes the sprite lookup below answer null and the result fall
  // back to its built-in candy.
  engine::SpritePtr bundleCandyRed;
  MainMenuStateXpWidgets widgets;

  int GetChineseNewYearOfferDay() override { return offerDay; }
  void DisplayChineseOfferPopUp() override { Note("holiday offer popup"); }
  void TryShowOfferPopupAfterLevelResult() override { Note("starter pack"); }
  bool StarterPackOnBack() override {
    Note("back key");
    return true;
  }
  // Knows one name, the same text AddDisplayWidgets puts into CandyRedName. If the two texts
  // differed, the bundle's sprite would not be found and the built-in one would be shown.
  engine::SpritePtr spriteDictForEvent(const std::string& name) override {
    return name == "CandyRed" ? bundleCandyRed : nullptr;
  }
  // The seasonal event's other answers stay the fixture's recorder's: the
  // event's sprites and its state are one contract.
  contracts::SeasonalEvent* seasonal = nullptr;
  // The forwards from here on dereference seasonal without a check. SetUp therefore points it at
  // the fixture's recorder before this object is installed as the seasonal contract.
  bool EventParticipated() override { return seasonal->EventParticipated(); }
  bool isSeasonalEventRunning() override { return seasonal->isSeasonalEventRunning(); }
  int IsSeasonalEventClicked() override { return seasonal->IsSeasonalEventClicked(); }
  void ResetSeasonalVariable() override { seasonal->ResetSeasonalVariable(); }
  void set_isConflictsWithChallenge(bool value) override { seasonal->set_isConflictsWithChallenge(value); }
  void set_UpdateSenarioConflits(bool value) override { seasonal->set_UpdateSenarioConflits(value); }
  void CallSeasonalEventParticleCoroutine() override { seasonal->CallSeasonalEventParticleCoroutine(); }
  MainMenuStateXpWidgets* xpWidgets() override { return &widgets; }
  void UpdateTreasury() override { Note("treasury"); }
  bool onBoardingPlaying() override { return playing; }
  void set_onBoardingPlaying(bool value) override { playing = value; }
  InGameBoardingIDs currentBoardingID() override { return static_cast<InGameBoardingIDs>(0); }
  // Notes the step by its number, so a test builds the same text from the enum value and counts
  // it, as the quest tutorial test does.
  void DisplayInGameOnBoarding(InGameBoardingIDs step_) override {
    const int id = static_cast<int>(step_);
    Note("step " + std::to_string(id));
  }
  void HideInGameOnBoarding(InGameBoardingIDs) override {}
  // The co_return makes this a coroutine that ends without waiting and shows nothing.
  engine::Routine DisplayOnBoardingAfterDelay(InGameBoardingIDs, float) override { co_return; }
};

// Frames of 1/16 s (exact in binary): a wait of 0.3 s ends on the fifth.
constexpr float kFrame = 0.0625f;

// Adds sound, language and the display's widgets to the shared result fixture. Two recorders work
// side by side: display takes the offers, the seasonal event and the main menu, while the base
// fixture's recorder still serves contracts such as the ads. A test must count a note on the
// recorder that serves the contract in question.
class ResultDisplayTest : public ResultTest {
 protected:
  // The base runs first because the rest builds on its engine, panel, host object and recorder.
  // Several tests call TearDown and SetUp by hand to get a fresh screen for a table row, so the
  // pair must work repeatedly within one test.
  void SetUp() override {
    ResultTest::SetUp();
    audio = std::make_shared<engine::NullAudioBackend>();
    engine::AudioService::Install(engine(), audio);
    GameObject::Create("SoundManager")->AddComponent<SoundManager>()->SetUpDefaults();
    // Tests start offline. A streak case has to ask for the network with Online(true), since
    // without it a run of wins just keeps growing.
    engine::Application::set_internetReachability(engine::NetworkReachability::NotReachable);
    AddDisplayWidgets();
    display = std::make_shared<DisplayRecorder>();
    // One object is installed under three contracts, so its notes land in one list. The tutorial
    // contract is not among them; the quest test installs it itself.
    InstallAs<contracts::Offers>(display);
    display->seasonal = recorder.get();
    InstallAs<contracts::SeasonalEvent>(display);
    InstallAs<contracts::MainMenu>(display);
  }
  // The network state and the language are reset through static calls, so they outlive the fixture
  // object. Without these resets the Arabic test would leave its language to whatever test runs
  // next.
  void TearDown() override {
    ResultTest::TearDown();
    engine::Application::ResetForTests();
    Localization::ResetForTests();
  }

  // The panel's parts the shared tree leaves out: the ribbon and status, the
  // rows, the star and ticket holders with their silhouettes, the holiday
  // offer button and the space street's reward screen.
  void AddDisplayWidgets() {
    LevelResultState& r = *result;
    r.resultScreenAnimator = panel->AddComponent<engine::Animator>();
    r.buttonsParentAnimator = r.buttonsParent->AddComponent<engine::Animator>();
    r.levelRibben = GameObject::Create("Ribbon", panel->transform())->AddComponent<Image>();
    r.levelRibbenRed = engine::Sprite::Placeholder("RibbonRed");
    // An object of its own between the ribbon and the text, because the Arabic layout flips the
    // text's parent and not the text itself.
    GameObject* statusParent = GameObject::Create("StatusParent", r.levelRibben->transform());
    r.levelStatus = GameObject::Create("LevelStatus", statusParent->transform())->AddComponent<Text>();
    // Starts on the left so that the Arabic test's MiddleRight proves a change and not a default.
    r.levelStatus->set_alignment(engine::ui::TextAnchor::MiddleLeft);
    r.tipsEarned = GameObject::Create("Tips", panel->transform())->AddComponent<Text>();
    r.customersServed = GameObject::Create("Customers", panel->transform())->AddComponent<Text>();
    // Holder i and red silhouette i belong together. The failure test compares them by index, so
    // both lists must be filled in the same order.
    for (int i = 0; i < 3; ++i) {
      GameObject* holder = GameObject::Create("Holder" + std::to_string(i), panel->transform());
      holder->AddComponent<Image>();
      r.startDisable.push_back(holder);
      r.redStarSilheoute.push_back(engine::Sprite::Placeholder("RedStar" + std::to_string(i)));
    }
    GameObject* ticketHolder = GameObject::Create("TicketHolder", panel->transform());
    ticketHolder->AddComponent<Image>();
    // Hidden at first, so a test that finds it active knows the entry switched it on.
    ticketHolder->SetActive(false);
    r.challengeStartTicketDisable = ticketHolder;
    r.redTicketSilheoute = engine::Sprite::Placeholder("RedTicket");
    r.CandyRed = engine::Sprite::Placeholder("CandyRedBuiltIn");
    r.CandyRedName = "CandyRed";
    r.Bonus = GameObject::Create("Bonus", panel->transform());
    // Kept in the fixture and not assigned to the result. The streak test expects pitchOfferButton
    // to be this object after the entry, so the screen has to find it in the scene by itself.
    offerButton = GameObject::Create("ChineseEventOfferButton", panel->transform());
    offerButton->AddComponent<engine::ui::Button>();
    offerButton->SetActive(false);
    // Hangs under the host object and not the panel, and starts hidden so that the space street
    // test can see it appear.
    r.city15RewardScreen = GameObject::Create("City15RewardScreen", hostObject->transform());
    r.city15RewardScreen->SetActive(false);
  }

  // Effect clips started since the last ClearSounds, in order.
  std::vector<std::string> Sounds() const {
    std::vector<std::string> played;
    for (const auto& call : audio->calls())
      if (call.op == engine::NullAudioBackend::Op::Play) played.push_back(call.clip);
    return played;
  }
  // Finds the clip through the state's slot, so tests name sounds by state and hold no clip names.
  // Two states that share a slot would give the same name here.
  static std::string Clip(SoundState state) { return std::string(SoundClipName(SoundStateInfoOf(state).slot)); }
  // Counts starts since the last ClearCalls. The comparison is by clip name, so states with a
  // common clip are counted together.
  int Plays(SoundState state) const {
    int n = 0;
    for (const std::string& clip : Sounds()) n += clip == Clip(state) ? 1 : 0;
    return n;
  }
  int StarsShown() const {
    int n = 0;
    for (const auto& star : result->resultScreenStars) n += star->activeSelf() ? 1 : 0;
    return n;
  }
  void Online(bool on) {
    engine::Application::set_internetReachability(on ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                                     : engine::NetworkReachability::NotReachable);
  }
  // A fresh result screen for the next finished level, as the reloaded scene has.
  void FinishLevel(int stars) {
    // The result object stays the same and its entry flags are put back by hand. Streaks, notes
    // and recorded sounds carry on from the level before, so a test that counts afresh must clear
    // them first.
    result->isAnimatedOnce = false;
    // A level counts as failed until the entry finds a star or a ticket, so true is the value to
    // start from.
    result->isLevelFailed = true;
    result->isResultButtonAnimated = false;
    result->isLevelAttemptFired = false;
    result->isResultEntered = false;
    // A static flag, which a reloaded scene would not reset. Left set, it would keep the failure
    // sound of the next lost level from playing.
    LevelResultState::isSoundPlayed = false;
    // Puts the host back on the level screen so that Enter is a real switch to the result. Stars
    // are lit before it because the entry reads them.
    host->changeState(StateID::InGameState, false);
    LightStars(stars);
    Enter();
  }

  std::shared_ptr<engine::NullAudioBackend> audio;
  std::shared_ptr<DisplayRecorder> display;
  GameObject* offerButton = nullptr;
};

// --- Texts -------------------------------------------------------------------------------------

class ResultStatusTextTest : public ResultDisplayTest {
 public:
  // These wrappers give the level kinds one signature, so the table can hold them as member
  // pointers. They are public because a test body, being a derived class, could not form a pointer
  // to a protected member through this class's name.
  void Normal5() { SetNormalLevel(0, 5); }
  void Demo() { SetDemoLevel(); }
  void Carnival7() { SetCarnivalLevel(2, 7); }
  void Seasonal4() { SetSeasonalLevel(3, 4); }
};

TEST_F(ResultStatusTextTest, EachLevelKindShowsItsStatusText) {
  const struct {
    const char* name;
    // The level kind to set up, called on the test object after the fixture has been rebuilt.
    void (ResultStatusTextTest::*kind)();
    bool ticket;
    bool won;
    const char* status;
  } cases[] = {
      {"won level 5", &ResultStatusTextTest::Normal5, false, true, "Level 5 Completed"},
      {"demo level", &ResultStatusTextTest::Demo, false, true, "Tutorial Completed"},
      {"carnival level 7", &ResultStatusTextTest::Carnival7, true, true, "Level 7 Completed"},
      {"seasonal level 4", &ResultStatusTextTest::Seasonal4, true, true, "Level 4 Completed"},
      {"failed level 5", &ResultStatusTextTest::Normal5, false, false, "Level Failed"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The framework has already run SetUp once, so the first pass closes that screen and opens its
    // own. The last screen opened here is closed by the framework's own TearDown.
    TearDown();
    SetUp();
    (this->*c.kind)();
    // Event levels are judged by their ticket and the others by their stars, so each row lights
    // the mark its kind reads. Two stars are enough for a win.
    if (c.ticket)
      LightTicket(c.won);
    else
      LightStars(c.won ? 2 : 0);
    // Set before Enter because the entry writes the texts: 35 in tips gives "35", and 8 of 10
    // customers gives "8/10".
    Global::tipEarnedInCurrentLevel = 35;
    Global::noOfCustomersServedInCurrentLevel = 8;
    Global::totalNoOfCustomers = 10;
    Enter();
    EXPECT_EQ(result->levelStatus->text(), c.status);
    EXPECT_EQ(result->tipsEarned->text(), "35");
    EXPECT_EQ(result->customersServed->text(), "8/10");
    if (!c.won) {
      EXPECT_EQ(result->levelRibben->sprite(), result->levelRibbenRed);
      EXPECT_EQ(result->levelStatus->color(), (engine::Color{1, 0, 0, 1}));
      EXPECT_TRUE(result->buttonsParent->activeSelf()) << "a failure offers retry at once";
    } else {
      EXPECT_NE(result->levelRibben->sprite(), result->levelRibbenRed);
    }
  }
}

// Checks both halves of the right-to-left layout: the text's letters are shaped, and the panel is
// mirrored with its readable parts mirrored back.
TEST_F(ResultDisplayTest, ArabicShapesTheStatusAndMirrorsThePanel) {
  Global::set_oldLanguageSelected("Arabic");
  Localization::set_language("Arabic");
  LightStars(1);
  Enter();
  // Builds the unshaped text as the English one is built, with 5 as the fixture's default level.
  // The inequality below proves that shaping changed something, as the equality would also hold if
  // ArabicFix returned its input.
  const std::string plain = Localization::Get("level") + " 5 " + Localization::Get("completed");
  EXPECT_EQ(result->levelStatus->text(), Localization::ArabicFix(plain, false));
  EXPECT_NE(result->levelStatus->text(), plain);
  EXPECT_EQ(result->levelStatus->alignment(), engine::ui::TextAnchor::MiddleRight);
  // A scale of -1 mirrors the whole panel. The parts checked next are flipped once more, and -1
  // times -1 gives 1, so their text reads the right way round.
  EXPECT_EQ(panel->transform()->localScale().x, -1.0f);
  EXPECT_EQ(result->levelStatus->transform()->parent()->localScale().x, -1.0f);
  EXPECT_EQ(result->tipsEarned->transform()->localScale().x, -1.0f);
  EXPECT_EQ(result->buttonsParent->transform()->localScale().x, -1.0f);
}

// --- Stars and sounds ----------------------------------------------------------------------------

TEST_F(ResultDisplayTest, ThreeStarsAppearOneByOneEachFollowedByItsSound) {
  LightStars(3);
  Enter();
  // Step table: time since the entry, stars shown, effect sounds so far.
  const std::string s1 = Clip(SoundState::SFX_STAR_ACHIEVED_1), s2 = Clip(SoundState::SFX_STAR_ACHIEVED_2),
                    s3 = Clip(SoundState::SFX_STAR_ACHIEVED_3), win = Clip(SoundState::SFX_WIN_3_STARS);
  // A wait of 0.3 s is 4.8 frames and so takes 5. The three waits end at frames 5, 10 and 15, and
  // the rows sit on those frames and on the one before, so a sound that comes a frame early fails
  // too.
  const struct {
    int frames;  // frames of 1/16 s since the entry
    int stars;
    std::vector<std::string> sounds;
    bool buttons;
  } steps[] = {
      {0, 1, {}, false},    // the first star at once
      {4, 1, {}, false},    // 0.25 s: still silent
      {5, 2, {s1}, false},  // 0.3 s gone: its sound, then the second star
      {9, 2, {s1}, false},
      {10, 3, {s1, s2}, false},  // 0.6 s gone
      {14, 3, {s1, s2}, false},
      {15, 3, {s1, s2, s3, win}, true},  // 0.9 s gone: the third sound with the win, then the buttons
      {40, 3, {s1, s2, s3, win}, true},
  };
  // Rows count frames from the entry while Step takes an increment, so the difference is stepped:
  // going from row 5 to row 9 runs 4 frames.
  int at = 0;
  for (const auto& step : steps) {
    Step(step.frames - at, kFrame);
    at = step.frames;
    SCOPED_TRACE("frame " + std::to_string(at));
    EXPECT_EQ(StarsShown(), step.stars);
    EXPECT_EQ(Sounds(), step.sounds);
    EXPECT_EQ(result->buttonsParent->activeSelf(), step.buttons);
  }

  // Back from a screen over the result: the stars stand at once, without the routine's sounds.
  audio->ClearCalls();
  ReEnter();
  EXPECT_EQ(StarsShown(), 3);
  // 30 frames are 1.875 s, twice the routine's length, so a routine wrongly started again would
  // have been heard by now.
  Step(30, kFrame);
  EXPECT_EQ(Plays(SoundState::SFX_STAR_ACHIEVED_1), 0);
  EXPECT_EQ(Plays(SoundState::SFX_WIN_3_STARS), 0);
}

TEST_F(ResultDisplayTest, OneStarPlaysOnlyTheFirstStarSound) {
  LightStars(1);
  Enter();
  Step(30, kFrame);
  EXPECT_EQ(StarsShown(), 1);
  // Comparing the whole list also rules out the win sound, which belongs to a three-star result or
  // a won ticket.
  EXPECT_EQ(Sounds(), std::vector<std::string>{Clip(SoundState::SFX_STAR_ACHIEVED_1)});
  EXPECT_TRUE(result->buttonsParent->activeSelf());
}

TEST_F(ResultDisplayTest, AWonTicketShowsItsMarkThenTheThirdStarAndWinSounds) {
  SetCarnivalLevel(2, 3);
  LightTicket();
  Enter();
  // The won mark and its holder are both shown, while the three star holders are hidden, since an
  // event level has one mark to win.
  EXPECT_TRUE(result->ChallengeResultTicketEnb->activeSelf());
  EXPECT_TRUE(result->challengeStartTicketDisable->activeSelf());
  EXPECT_FALSE(result->Bonus->activeSelf()) << "no earning bonus on event levels";
  for (const auto& holder : result->startDisable) EXPECT_FALSE(holder->activeSelf());
  // The ticket has a single wait of 0.3 s: silent after 4 frames (0.25 s), and the fifth brings
  // both sounds and the buttons.
  Step(4, kFrame);
  EXPECT_TRUE(Sounds().empty());
  EXPECT_FALSE(result->buttonsParent->activeSelf());
  Step(1, kFrame);
  EXPECT_EQ(Sounds(),
            (std::vector<std::string>{Clip(SoundState::SFX_STAR_ACHIEVED_3), Clip(SoundState::SFX_WIN_3_STARS)}));
  EXPECT_TRUE(result->buttonsParent->activeSelf());
}

TEST_F(ResultDisplayTest, TheFailureSoundPlaysOnceAndAWinIsSilent) {
  LightStars(0);
  Enter();
  Step(10, kFrame);
  EXPECT_EQ(Plays(SoundState::SFX_GAMEOVER), 1);
  // The second entry must find isSoundPlayed still set. Ten frames give a repeated sound time to
  // appear.
  ReEnter();
  Step(10, kFrame);
  EXPECT_EQ(Plays(SoundState::SFX_GAMEOVER), 1) << "not again when the result is entered again";

  // Drops the first level's failure sound, so the zero below speaks for the won level alone.
  audio->ClearCalls();
  FinishLevel(2);
  Step(30, kFrame);
  EXPECT_EQ(Plays(SoundState::SFX_GAMEOVER), 0);
  // FinishLevel cleared this flag, so finding it set shows that the check ran and stayed silent
  // because of the win.
  EXPECT_TRUE(LevelResultState::isSoundPlayed) << "the sound check ran for the win too";
}

// --- Failure pictures ------------------------------------------------------------------------------

TEST_F(ResultDisplayTest, AFailedLevelShowsRedSilhouettesOfItsTrack) {
  LightStars(0);
  Enter();
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_TRUE(result->startDisable[i]->activeSelf());
    EXPECT_EQ(result->startDisable[i]->GetComponent<Image>()->sprite(), result->redStarSilheoute[i]) << i;
  }
  EXPECT_FALSE(result->challengeStartTicketDisable->activeSelf());
  EXPECT_EQ(StarsShown(), 0);
}

TEST_F(ResultDisplayTest, AFailedEventLevelShowsItsRedTicket) {
  // Taken before the entry changes the sprite. The pointer belongs to this screen and must be
  // fetched again after each SetUp, which builds new widgets.
  Image* ticketImage = result->challengeStartTicketDisable->GetComponent<Image>();
  SetCarnivalLevel(2, 3);
  LightTicket(false);
  Enter();
  EXPECT_TRUE(result->challengeStartTicketDisable->activeSelf());
  EXPECT_EQ(ticketImage->sprite(), result->redTicketSilheoute);

  // A seasonal level takes the event bundle's red candy, else the built-in one.
  TearDown();
  SetUp();
  ticketImage = result->challengeStartTicketDisable->GetComponent<Image>();
  // Must follow SetUp, which creates a new recorder with no bundle sprite.
  display->bundleCandyRed = engine::Sprite::Placeholder("BundleCandyRed");
  SetSeasonalLevel(3, 2);
  LightTicket(false);
  Enter();
  EXPECT_EQ(ticketImage->sprite(), display->bundleCandyRed);

  TearDown();
  SetUp();
  // The new recorder has no bundle candy, so the lookup answers null and the built-in sprite has
  // to show.
  ticketImage = result->challengeStartTicketDisable->GetComponent<Image>();
  SetSeasonalLevel(3, 2);
  LightTicket(false);
  Enter();
  EXPECT_EQ(ticketImage->sprite(), result->CandyRed);
}

// --- Streaks and the holiday offer ------------------------------------------------------------------

TEST_F(ResultDisplayTest, AFinishedLevelCountsOnceInTheStreaks) {
  // Starts from one loss so that the win has something to reset: losses go from 1 to 0 while wins
  // go from 0 to 1.
  LevelResultState::set_LoseStreak(1);
  LightStars(2);
  Enter();
  EXPECT_EQ(LevelResultState::WinStreak(), 1);
  EXPECT_EQ(LevelResultState::LoseStreak(), 0);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("PitchWinStreak"), 1) << "a plain int in the preference store";
  ReEnter();
  ReEnter();
  EXPECT_EQ(LevelResultState::WinStreak(), 1) << "coming back to the same result is not another win";

  // The other way round: the loss clears the one win and starts a run of losses at 1, which a
  // return to the same screen must not raise.
  FinishLevel(0);
  EXPECT_EQ(LevelResultState::WinStreak(), 0);
  EXPECT_EQ(LevelResultState::LoseStreak(), 1);
  ReEnter();
  EXPECT_EQ(LevelResultState::LoseStreak(), 1);
}

// A new profile reads every streak and the run of failed levels as 0 with
// their keys missing: a result stores only what it changes.
TEST_F(ResultDisplayTest, AFirstResultStoresOnlyTheCountsItChanges) {
  // Stored keys must exist after the result and unstored ones must not. Writing a 0 over a missing
  // count would fail the second list.
  const struct {
    const char* name;
    int stars;
    std::vector<std::string> stored, unstored;
  } cases[] = {
      {"a win", 2, {"PitchWinStreak"}, {"PitchLoseStreak", "totalNoOfTimesLevelFailed"}},
      {"a loss", 0, {"PitchLoseStreak"}, {"PitchWinStreak"}},
  };
  // The loss must stay the last row: the check after the loop continues from its screen and needs
  // its losing streak of 1.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    LightStars(c.stars);
    Enter();
    for (const std::string& key : c.stored) EXPECT_TRUE(engine::PlayerPrefs::HasKey(key)) << key;
    for (const std::string& key : c.unstored) EXPECT_FALSE(engine::PlayerPrefs::HasKey(key)) << key;
  }
  // A streak that counts something is still reset by the other outcome.
  FinishLevel(2);
  // The default of -1 tells a stored 0 from a missing key, so this proves that the reset was
  // written.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("PitchLoseStreak", -1), 0);
  EXPECT_EQ(LevelResultState::WinStreak(), 1);
}

TEST_F(ResultDisplayTest, TheHolidayOfferFollowsARunOfWinsOrLosses) {
  // Online, the fifth win (4 + 1) or the second loss in a row (1 + 1) ends the run and sets it
  // back to 0. The button then shows if an offer day is running. Offline the count stays at 5 and
  // no button shows.
  const struct {
    const char* name;
    int winStreak, loseStreak, stars;
    bool online;
    int offerDay;
    int winAfter, loseAfter;
    bool offerShown;
  } cases[] = {
      {"fifth win online, offer running", 4, 0, 3, true, 2, 0, 0, true},
      {"fifth win online, offer off", 4, 0, 3, true, -1, 0, 0, false},
      {"fifth win offline keeps growing", 4, 0, 3, false, 2, 5, 0, false},
      {"fourth win online", 3, 0, 1, true, 2, 4, 0, false},
      {"second loss online, offer off", 0, 1, 0, true, -1, 0, 0, false},
      {"second loss online, offer running", 0, 1, 0, true, 0, 0, 0, true},
      {"first loss after wins", 4, 0, 0, true, 2, 0, 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    // The streaks are set after SetUp, on the fresh profile, and before Enter, which adds this
    // level's result to them.
    LevelResultState::set_WinStreak(c.winStreak);
    LevelResultState::set_LoseStreak(c.loseStreak);
    Online(c.online);
    display->offerDay = c.offerDay;
    LightStars(c.stars);
    Enter();
    EXPECT_EQ(LevelResultState::WinStreak(), c.winAfter);
    EXPECT_EQ(LevelResultState::LoseStreak(), c.loseAfter);
    EXPECT_EQ(offerButton->activeSelf(), c.offerShown);
    // The result holds the button in every row, including those that keep it hidden.
    EXPECT_EQ(result->pitchOfferButton, offerButton);
  }
}

TEST_F(ResultDisplayTest, TheOfferButtonOpensTheHolidayOfferOncePerTap) {
  LevelResultState::set_WinStreak(4);
  Online(true);
  display->offerDay = 1;
  LightStars(3);
  Enter();
  ASSERT_TRUE(offerButton->activeSelf());
  // A listener added by this second entry would open the popup twice on the single tap below.
  ReEnter();  // nothing more to count; the listener is not added again
  auto* button = offerButton->GetComponent<engine::ui::Button>();
  button->onClick.Invoke();
  EXPECT_EQ(display->Count("holiday offer popup"), 1);

  // The sixth win starts a new run.
  FinishLevel(2);
  // The fifth win set the count to 0, so this one makes it 1 and not 6.
  EXPECT_EQ(LevelResultState::WinStreak(), 1);
}

// --- Each frame: the back key ----------------------------------------------------------------------

TEST_F(ResultDisplayTest, TheBackKeyReachesOnBackWhileTheResultIsCurrent) {
  // Checks a frame without a press first, so that the count of 1 afterwards comes from the key
  // alone.
  LightStars(1);
  Enter();
  Step(1, kFrame);
  EXPECT_EQ(display->Count("back key"), 0);
  engine::InputFeed::KeyDown(engine::KeyCode::Escape);
  Step(1, kFrame);
  EXPECT_EQ(display->Count("back key"), 1) << "the starter-pack popup, first in the back key's order, took it";
  // The key went down once. Three more frames must not see it as pressed again.
  Step(3, kFrame);
  EXPECT_EQ(display->Count("back key"), 1) << "one press, one call";
}

// --- Offers and rewards ----------------------------------------------------------------------------

TEST_F(ResultDisplayTest, TheStarterPackOfferWaitsAfterALevelAndIsAskedOnce) {
  LightStars(2);
  Enter();           // from the level screen
  // The offer's delay is held between two points: 23 frames are 1.4375 s and still too early, 26
  // frames are 1.625 s and late enough.
  Step(23, kFrame);  // 1.44 s
  EXPECT_EQ(display->Count("starter pack"), 0);
  Step(3, kFrame);  // 1.63 s
  EXPECT_EQ(display->Count("starter pack"), 1);
  ReEnter();  // from the screen opened over the result: no second offer
  // 40 frames are 2.5 s, longer than the delay needs, so an offer started by the second entry
  // would have been noted.
  Step(40, kFrame);
  EXPECT_EQ(display->Count("starter pack"), 1);
}

TEST_F(ResultDisplayTest, TheFirstEntryCountsTheSessionAttemptAndPreloadsAnInterstitial) {
  LightStars(1);
  Enter();
  // Both counts below must stay at 1, so the attempt and the ad request belong to the first entry
  // and not to a return.
  ReEnter();
  EXPECT_EQ(Global::LevelAttemptCountInSession(), 1);
  EXPECT_EQ(recorder->Count("load interstitial LevelSelection"), 1);
}

TEST_F(ResultDisplayTest, TheSpaceStreetRewardShowsUntilClaimedAndGrantsTwentyGems) {
  constexpr int kSpaceStreet = 14;
  SetNormalLevel(kSpaceStreet, 30);
  const int first = kSpaceStreet * kStreetLevels;
  // The loop stops one slot short of the street's end, leaving its last level as the one still
  // lacking three stars.
  for (int slot = first; slot < first + Global::numberOfLevelsInSpaceStreet - 1; ++slot)
    Global::starsAchievedPerLevel[static_cast<size_t>(slot)] = 3;
  // The claim must add 20 to these 5 gems and give 25. A second payment would give 45.
  GameManagerWallet::set_TG(5);
  LightStars(2);  // the last level with two stars: one level short of all threes
  Enter();
  EXPECT_FALSE(result->city15RewardScreen->activeSelf());

  FinishLevel(3);
  ASSERT_TRUE(result->city15RewardScreen->activeSelf());
  // The HUD's counters redraw on each change the wallet tells.
  int gemChanges = 0;
  // The listener changes gemChanges by reference, so the counter is declared before the connection
  // and outlives it.
  engine::Connection watch(GameManagerWallet::Changed(),
                           engine::Delegate<contracts::Currency>(
                               [&](contracts::Currency c) { gemChanges += c == contracts::Currency::Gems ? 1 : 0; }));
  result->Claim30GemsReward();
  result->Claim30GemsReward();  // a second tap in the same frame
  EXPECT_EQ(GameManagerWallet::TG(), 25);
  EXPECT_TRUE(Global::IsSpaceStreetAllLevelsCompleted());
  EXPECT_FALSE(result->city15RewardScreen->activeSelf());
  EXPECT_EQ(gemChanges, 1) << "the counters are drawn once, for the one payment";
  // Both taps sound, although just the first one pays.
  EXPECT_EQ(Plays(SoundState::SFX_BUTTON_TAP), 2);

  FinishLevel(3);
  EXPECT_FALSE(result->city15RewardScreen->activeSelf()) << "claimed once, never shown again";
}

TEST_F(ResultDisplayTest, TheFirstQuestTutorialPointsAtTheFirstUnlockedQuest) {
  InstallAs<contracts::Tutorial>(display);
  // Leaves the activation lesson already done, so that the step about the first unlocked quest is
  // next in turn.
  Global::set_IsQuestActivatedOnBoardingDone(true);
  // The first quest is locked and the second open, so the result has to look past index 0 to find
  // one.
  Global::isQuestUnlocked = {false, true, true};
  result->ShowQuestOnboarding();
  EXPECT_EQ(display->Count("step " + std::to_string(static_cast<int>(InGameBoardingIDs::GreatWorkCompletedFirstQuest))),
            0)
      << "without the quest manager there are no quests to look through";

  struct Quests : contracts::Quests {
    // One list serves the integer getters below, as this test does not look at what they hold.
    std::vector<int> v;
    std::vector<bool> b;
    bool isEligibleForQuest() override { return true; }
    std::vector<int>& currentRunningQuests() override { return v; }
    std::vector<int>& currentRunningQuestType() override { return v; }
    std::vector<int>& levelUnlocked() override { return v; }
    std::vector<bool>& locationUnlockedForQuest() override { return b; }
    std::vector<int>& specificQuestLocation() override { return v; }
    std::vector<int>& completedClearCommonQuestID() override { return v; }
    std::vector<int>& completedClearSpecificQuestID() override { return v; }
    std::vector<int>& completedCollectCommonQuestID() override { return v; }
    std::vector<int>& completedCollectSpecificQuestID() override { return v; }
    std::vector<int>& completedServeCommonQuestID() override { return v; }
    std::vector<int>& completedServeSpecificQuestID() override { return v; }
    // Five quests against three flags: a search that ran to the quest count would read past the
    // end of the flags.
    int currentQuestCount() override { return 5; }  // more than the unlock flags
    void ResetCurrentQuest(int) override {}
    void ResetSavedCounters() override {}
  };
  Install<contracts::Quests>(std::make_shared<Quests>());
  result->ShowQuestOnboarding();
  EXPECT_EQ(display->Count("step " + std::to_string(static_cast<int>(InGameBoardingIDs::GreatWorkCompletedFirstQuest))),
            1);
  EXPECT_TRUE(display->playing);

  Global::set_IsQuestClaimedOnBoardingDone(true);
  result->ShowQuestOnboarding();
  // Counts the notes of the whole test, so it also catches a call other than the repeated step.
  EXPECT_EQ(display->calls.size(), 1u) << "claimed once: the step is not shown again";
}

}  // namespace
}  // namespace results_test
