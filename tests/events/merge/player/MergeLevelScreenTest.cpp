// A merge level on its screen, played by the scripted player through the
// engine's pointer events: won (the tokens reach the event, the result's
// Continue leaves the screen), lost on purpose (the back key leaves the
// result), paused (the clock stands still until the back key resumes), and
// gone with its screen (nothing of the level runs on). Pictures of a level in
// play at 1280 x 720 and 600 x 800.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "../board/BoardTestSupport.h"
#include "MergeScriptedPlayer.h"
#include "engine/core/Engine.h"
#include "engine/render/Image.h"
#include "engine/render/Screen.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Paths.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "events/merge/board/PortLinks.h"
#include "events/merge/flow/FtueSignals.h"
#include "events/merge/port/ViewSignals.h"
#include "scenes/mergeviews/MergeEventManager.h"
#include "scenes/mergeviews/MergeToolTip.h"
#include "support/TempFolder.h"
#include "support/ViewTestSupport.h"
#include "ui/audiomanager/AudioManager.h"

namespace mergeplayer {
namespace {

namespace Merge = Corvane::Modules::MergeEvent;
using Merge::testing_board::Hub;

// The frame length the timed waits below are reckoned in: 300 frames are 10 seconds, 30 are one
// second.
constexpr float kFrame = 1.0f / 30.0f;

// Plays one level on its screen. A test changes event_ as it needs, calls Open, then drives the
// screen through PlayUntil or UiDriver taps and reads the outcome from the counters, the
// progression and the score. The counters are fed by hub signals and by callbacks the fixture puts
// into the setup, so they go on counting after the screen itself is gone.
class MergeLevelScreenTest : public viewtest::ViewTest {
 protected:
  // The hub is one shared object, and the handlers added here capture the fixture. It is reset
  // before subscribing and again at the end of TearDown, so that one test's handlers don't carry
  // over into the next.
  void SetUp() override {
    viewtest::ViewTest::SetUp();
    Hub::ResetForTests();
    engine::GameObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
    progression_.AddNewEvent(7, {}, {});
    Hub::Me().SubscribeSignal<Merge::Kitchen::Signals::LevelFinishSignal>(
        engine::Delegate<const Merge::Kitchen::Signals::LevelFinishSignal&>([this](auto&) { ++won_; }));
    Hub::Me().SubscribeSignal<Merge::Kitchen::Signals::LevelFailSignal>(
        engine::Delegate<const Merge::Kitchen::Signals::LevelFailSignal&>([this](auto&) { ++lost_; }));
    Hub::Me().SubscribeSignal<Merge::Customers::Signals::CustomerEnterSignal>(
        engine::Delegate<const Merge::Customers::Signals::CustomerEnterSignal&>([this](auto&) { ++entered_; }));
  }
  // The screen goes first and two frames let its destruction finish. Only then is levels_
  // released, because the setup handed to the screen carries a raw pointer to it.
  void TearDown() override {
    if (screen_) engine::Destroy(screen_->gameObject());
    Step(2);
    levels_.reset();
    viewtest::ViewTest::TearDown();
    Hub::ResetForTests();
  }

  // Builds a new LevelManager and a setup on the small catalogue, lets the test adjust the setup
  // through `change`, and then moves it into the screen. An earlier screen has to be destroyed and
  // a frame stepped before a second Open, since replacing levels_ frees the manager that screen's
  // setup points at. The two frames at the end let the level start.
  mergeviews::MergeLevelScreen& Open(std::function<void(mergeviews::MergeLevelSetup&)> change = {}) {
    // The callback's flag is ignored: a test asks how often the manager saved, not with what
    // argument.
    levels_ = std::make_unique<Merge::LevelManager>(event_, progression_, scripts_, [this](bool) { ++saves_; });
    mergeviews::MergeLevelSetup setup;
    setup.play.levels = levels_.get();
    setup.play.score = &score_;
    setup.play.grid.catalogue = Merge::testing_board::SmallCatalogue();
    setup.onLeave = [this] { ++left_; };
    if (change) change(setup);
    screen_ = engine::Ref<mergeviews::MergeLevelScreen>(mergeviews::OpenMergeLevel(std::move(setup)));
    Step(2);
    return *screen_;
  }

  // The play's energy drawn from `energy`, one unit a basket tap, the system
  // on while `on` is.
  static void PlayOnEnergy(mergeviews::MergeLevelSetup& s, uint32_t& energy, bool on = true) {
    // `energy` is captured by reference, so a test can change the balance while the level runs and
    // read back what the taps have spent; `on` is copied and stays fixed for the play.
    s.play.energy.isActive = [on] { return on; };
    s.play.energy.balance = [&energy] { return energy; };
    s.play.energy.canConsume = [&energy](uint32_t n) { return energy >= n; };
    // The comma expression subtracts and then yields true, and the check before it short-circuits.
    // With 7 left, consume(1) leaves 6 and returns true; with 0 left it returns false and the
    // unsigned balance does not wrap round.
    s.play.energy.consume = [&energy](uint32_t n) { return energy >= n && (energy -= n, true); };
    s.play.energy.consumption = [] { return 1u; };
  }

  // Frames until `done`, the player acting every quarter second.
  bool PlayUntil(const std::function<bool()>& done, float seconds, bool serve) {
    // Without a screen there is nothing to play, so the answer is simply whether the condition
    // already holds.
    if (!screen_) return done();
    MergeScriptedPlayer player(*screen_);
    float sinceMove = 0;
    // Time here is counted in frames, not by the wall clock: 120 seconds are about 3600 steps,
    // however fast the machine is. `done` is asked before each frame.
    for (float t = 0; t < seconds; t += kFrame) {
      if (done()) return true;
      // The time since the last move is added up first, whatever the rest of the condition says.
      // At 1/30 second a frame, seven frames make 0.233 and eight make 0.267, so the player moves
      // on every eighth frame. Once the result is up it makes no more moves, while the frames
      // still run on.
      if ((sinceMove += kFrame) >= 0.25f && screen_ && !screen_->ResultShown()) {
        sinceMove = 0;
        player = MergeScriptedPlayer(*screen_);
        // Act reports the kind of move it made, and the tally lets a test check how a level was
        // won and not just that it was. With `serve` false the player leaves the orders unserved,
        // which is how the tests lose a level.
        ++moves_[player.Act(serve)];
      }
      Step(1, kFrame);
    }
    // Asked once more because the last frame may have brought the condition about. False therefore
    // means that the time ran out.
    return done();
  }

  // Tests edit this before Open or Manager builds the LevelManager from it.
  Merge::EventMeta event_ = Merge::testing_board::SmallEvent();
  // Empty here, so levels are played without a lesson; MergeLessonTest fills it before Open.
  std::vector<Merge::LevelFtueInfo> scripts_;
  Merge::Progression::Modals::MergeEventProgression progression_;
  // Owned by the fixture, while the setups get a raw pointer. It has to outlive any screen opened
  // with it.
  std::unique_ptr<Merge::LevelManager> levels_;
  Merge::LevelScoreData score_;
  // Turns false once the screen is destroyed, which lets a test check that a level took its screen
  // along and lets TearDown skip a screen that is already gone.
  engine::Ref<mergeviews::MergeLevelScreen> screen_;
  // left_ counts the setup's onLeave after Open, but the host's showHub in the MergeEventManager
  // tests. saves_ counts the calls of the save callback given to LevelManager.
  int won_ = 0, lost_ = 0, entered_ = 0, left_ = 0, saves_ = 0;
  std::map<MergeScriptedPlayer::Move, int> moves_;
};

// The whole path of a win: merges and double taps by the player, the finish signal, two customers
// in the score, ten tokens and the next level in the progression, one save, and then the result,
// whose button leaves the level.
TEST_F(MergeLevelScreenTest, TheScriptedPlayerWinsALevelAndContinueLeavesTheScreen) {
  // Orders of soup at level 2: two merges of basket dishes each.
  event_.levels.levels[0].askProbability[0].level = 2;
  // Equal ends fix the patience at 60 seconds, long enough for the player to merge up to the order
  // before the customer gives up.
  event_.levels.levels[0].customerWaitTime[0].waitTimeRange = {60, 60};
  Open();
  ASSERT_TRUE(PlayUntil([&] { return won_ > 0; }, 120, true)) << "lost " << lost_;
  EXPECT_EQ(lost_, 0);
  EXPECT_GE(moves_[MergeScriptedPlayer::Move::Merge], 2) << "merged by dragging";
  EXPECT_EQ(moves_[MergeScriptedPlayer::Move::Serve], 2) << "served by double taps";
  EXPECT_EQ(score_.customerServed, 2);
  EXPECT_EQ(progression_.GetCurrentEventProgression()->token, 10);
  EXPECT_EQ(progression_.GetCurrentEventProgression()->nextLevel, 2);
  // One win makes one save; the lost level in the next test makes none.
  EXPECT_EQ(saves_, 1);
  Step(2);
  ASSERT_TRUE(screen_->ResultShown());
  EXPECT_TRUE(engine::ui::UiDriver::Tap("ContinueButton"));
  Step(2);
  EXPECT_EQ(left_, 1);
  // The test never destroys the screen itself, so an empty reference shows that leaving did.
  EXPECT_FALSE(screen_) << "the screen goes with the level";
}

// With serving turned off the customers run out of patience, and the level's own rules bring about
// the loss. Nothing is paid or saved for it.
TEST_F(MergeLevelScreenTest, TheScriptedPlayerLosesOnPurposeAndTheBackKeyLeaves) {
  Open();
  ASSERT_TRUE(PlayUntil([&] { return lost_ > 0; }, 120, false));
  EXPECT_EQ(won_, 0);
  EXPECT_EQ(progression_.GetCurrentEventProgression()->token, 0) << "a lost level pays nothing";
  EXPECT_EQ(saves_, 0);
  Step(2);
  ASSERT_TRUE(screen_->ResultShown());
  // With the result on top, closing the top dialog means leaving the level, so onLeave is called
  // just as it is by the Continue button.
  EXPECT_TRUE(screen_->CloseTopDialog());
  Step(2);
  EXPECT_EQ(left_, 1);
}

// The level's music plays as background from the level's start, stops with
// its result and goes with the screen; a level given none is silent.
TEST_F(MergeLevelScreenTest, TheLevelsMusicPlaysUntilItsResultAndGoesWithTheScreen) {
  namespace sounds = Vessik::Engine::Sounds;
  // The audio manager is created before Open so that the level finds it when it starts its music.
  auto* audio = engine::GameObject::Create("AudioManager")->AddComponent<sounds::AudioManager>();
  auto music = std::make_shared<sounds::Modals::SoundInfo>();
  music->id = "level_music";
  music->shouldContinuePlay = true;
  music->destroyAfterSec = 0;
  Open([&](mergeviews::MergeLevelSetup& s) { s.bgSound = music; });
  const int64_t id = screen_->MusicPlayerId();
  ASSERT_GT(id, 0) << "the level started silent";
  // This pointer may be used as long as the level's screen lives: after the loss the player is
  // paused but still there. Once the screen is destroyed the test asks the manager by id instead
  // of touching the pointer.
  sounds::AudioPlayer* player = audio->GetPlayerById(id);
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(player->AudioType(), 1) << "as background";
  EXPECT_EQ(player->State(), sounds::AudioState::Playing);
  ASSERT_TRUE(PlayUntil([&] { return lost_ > 0; }, 120, false));
  Step(2);
  EXPECT_EQ(player->State(), sounds::AudioState::Paused) << "the music went on over the result";
  // Destroyed by hand rather than through the result, so the music has to go with the screen
  // object itself and not with the Continue button. The reference is cleared because the same test
  // opens a second level below.
  engine::Destroy(screen_->gameObject());
  screen_ = {};
  Step(2);
  EXPECT_EQ(audio->GetPlayerById(id), nullptr) << "the music outlived its level";

  // The audio manager is still present for this second play, so an id of 0 comes from the missing
  // sound and not from a missing manager.
  Open();
  EXPECT_EQ(screen_->MusicPlayerId(), 0) << "no music given: none played";
  engine::Destroy(audio->gameObject());
}

// Both drops happen in one play with a single customer at counter 0: first the dish goes to
// counter 1, where no one stands, and then its twin goes to counter 0.
TEST_F(MergeLevelScreenTest, ADishDraggedOntoACustomerIsServedAndOntoAnEmptyCounterComesBack) {
  event_.levels.levels[0].customerWaitTime[0].waitTimeRange = {60, 60};
  // One customer at a time keeps the second counter empty, which the first drag relies on.
  event_.maxCustomerAtTime = 1;
  Open();
  PlayUntil([&] { return entered_ > 0; }, 10, false);
  auto& grid = screen_->Play()->Grid();
  // The dishes are put straight into the grid instead of being merged by play. The frame after
  // that gives them their objects on the screen, whose centres the drags start from.
  grid.GenerateDishOnPlace(*grid.GetCell(2, 3), {"soup", 1});
  grid.GenerateDishOnPlace(*grid.GetCell(2, 2), {"soup", 1});
  Step(1);
  MergeScriptedPlayer player(*screen_);
  // A drag needs points on the screen, so the counter's rectangle is turned into screen bounds and
  // its centre taken.
  auto centreOf = [](engine::GameObject* go) {
    return engine::ui::RectTransformUtility::ScreenBounds(go->GetComponent<engine::ui::RectTransform>(), nullptr)
        .center();
  };
  // The second counter has no one: the dish goes back to its cell.
  const auto* second = grid.GetCell(2, 2)->item;
  ASSERT_TRUE(engine::ui::UiDriver::Drag(*player.Centre(second), centreOf(screen_->CounterObject(1)), 6));
  Step(1);
  // Pointers are compared: the very same item has to be back in the cell, not a new one of the
  // same kind.
  EXPECT_EQ(grid.GetCell(2, 2)->item, second);
  // The reference is taken before the drag and read after it. One frame after being served the
  // customer is still in the list, on the way out, so IsLeaving can be asked.
  const auto& customer = *screen_->Play()->Customers().Customers().front();
  ASSERT_EQ(customer.SlotId, 0);
  ASSERT_TRUE(
      engine::ui::UiDriver::Drag(*player.Centre(grid.GetCell(2, 3)->item), centreOf(screen_->CounterObject(0)), 6));
  Step(1);
  EXPECT_EQ(grid.GetCell(2, 3)->item, nullptr) << "served";
  EXPECT_TRUE(customer.IsLeaving());
}

// A touched dish's merge tip: two of it make the next level; a dish at its
// top level shows one picture; a text tip takes the line from the merge tip.
TEST_F(MergeLevelScreenTest, ATouchedDishShowsWhatTwoOfItMakeOverTheBoard) {
  event_.levels.levels[0].customerWaitTime[0].waitTimeRange = {60, 60};
  Open();
  auto* tip = engine::GameObject::Find("MergeToolTip")->GetComponent<mergeviews::ToolTipView>();
  ASSERT_NE(tip, nullptr);
  EXPECT_FALSE(tip->MergeTipShown()) << "no tip before a touch";
  auto& grid = screen_->Play()->Grid();
  // `pictures` is 3 when the tip shows a merge, the two dishes and what they make, and 1 when the
  // dish has nothing left to merge into.
  struct Case {
    const char* name;
    int level;
    int pictures;
  };
  // A level 1 cake gives three pictures with the plus sign between them. A level 3 cake, the top
  // of its kind, gives one picture and no sign.
  for (const Case& c : {Case{"a level that merges on", 1, 3}, Case{"the top level", 3, 1}}) {
    SCOPED_TRACE(c.name);
    grid.GenerateDishOnPlace(*grid.GetCell(2, 3), {"cake", c.level});
    Step(1);
    MergeScriptedPlayer player(*screen_);
    ASSERT_TRUE(engine::ui::UiDriver::TapAt(*player.Centre(grid.GetCell(2, 3)->item)));
    Step(1);
    EXPECT_TRUE(tip->MergeTipShown());
    EXPECT_EQ(tip->PicturesShown(), c.pictures);
    EXPECT_EQ(engine::GameObject::Find("MergeTipPlus") != nullptr, c.pictures == 3) << "the signs with the three";
    // Emptying the cell in the grid makes room for the next case's dish at the same place.
    grid.GetCell(2, 3)->item = nullptr;
    Step(1);
  }
  // Fired while the merge tip of the last case is still up, so the test sees the text take its
  // place and not merely appear on an empty line.
  Hub::Me().Fire(Merge::Kitchen::Signals::TextToolTipSignal{"The board is full!", "MergeEvent_BoardFull"});
  Step(1);
  EXPECT_FALSE(tip->MergeTipShown()) << "the text tip has the line";
  EXPECT_TRUE(engine::GameObject::Find("Tip")) << "and shows";
}

// The same level is opened twice, with the system off and then on. Off means that no "Energy"
// label can be found at all; on means that it shows the balance and follows it when a basket tap
// spends one unit.
TEST_F(MergeLevelScreenTest, TheHudShowsTheEnergyOnlyWhileTheEnergySystemIsOn) {
  for (bool on : {false, true}) {
    SCOPED_TRACE(on ? "on" : "off");
    uint32_t energy = 7;
    // On the second turn the first screen has to go before Open replaces the level manager it
    // uses. The frame after it lets that happen.
    if (screen_) engine::Destroy(screen_->gameObject());
    Step(1);
    Open([&](mergeviews::MergeLevelSetup& s) { PlayOnEnergy(s, energy, on); });
    EXPECT_EQ(engine::ui::UiDriver::Find<engine::ui::Text>("Energy") != nullptr, on);
    // Without the system there is no figure to read, so the rest is checked only in the second
    // turn.
    if (!on) continue;
    EXPECT_EQ(engine::ui::UiDriver::TextOf("Energy"), "7");
    MergeScriptedPlayer player(*screen_);
    ASSERT_TRUE(engine::ui::UiDriver::TapAt(*player.Centre(screen_->Play()->Grid().Generator())));
    Step(1);
    // One tap costs the single unit that PlayOnEnergy's consumption asks for: 7 becomes 6 in the
    // wallet and, a frame later, on the label.
    EXPECT_EQ(energy, 6u);
    EXPECT_EQ(engine::ui::UiDriver::TextOf("Energy"), "6");
  }
}

// The refill over the level holds the wallet's figure at its last value while
// it is up; the figure catches up once it closes.
TEST_F(MergeLevelScreenTest, TheEnergyRefillHoldsTheWalletsFigureUntilItCloses) {
  // Starting at 0 makes the first basket tap open the refill instead of giving a dish.
  uint32_t energy = 0;
  Open([&](mergeviews::MergeLevelSetup& s) {
    PlayOnEnergy(s, energy);
    mergeviews::EnergyRefillOffer offer;
    offer.refillCount = 5;
    offer.max = 5;
    offer.buy = [] { return mergeviews::EnergyRefillOffer::Answer::NotEnough; };
    offer.online = [] { return true; };
    s.energyRefill = offer;
  });
  MergeScriptedPlayer player(*screen_);
  ASSERT_TRUE(engine::ui::UiDriver::TapAt(*player.Centre(screen_->Play()->Grid().Generator())));
  Step(1);
  ASSERT_TRUE(screen_->EnergyRefillShown());
  energy = 5;  // a unit regenerated, or bought elsewhere, while the refill is up
  // The balance is already 5 during these three frames, yet the label has to keep reading 0; only
  // closing the refill lets the 5 through.
  Step(3);
  EXPECT_EQ(engine::ui::UiDriver::TextOf("Energy"), "0") << "held while the refill is up";
  EXPECT_TRUE(screen_->CloseTopDialog());
  Step(1);
  ASSERT_FALSE(screen_->EnergyRefillShown());
  EXPECT_EQ(engine::ui::UiDriver::TextOf("Energy"), "5") << "caught up once it closed";
}

// The game's coin and gem counters, asked for on the view signals: "+" shown,
// "-" hidden, "$" refreshed after a purchase.
struct HudSignals {
  // The signals in the order they came, one character each, so that a single string comparison
  // checks their number and their order together.
  std::string seen;
  void Enable(const Merge::View::Signals::EnableHudSignal&) { seen += '+'; }
  void Disable(const Merge::View::Signals::DisableHudSignal&) { seen += '-'; }
  void Treasury(const Merge::View::Signals::TreasuryUpdated&) { seen += '$'; }
};

// Follows the counters through a refill covered by the store and uncovered again, one closed
// without a purchase, and one that ends in a purchase. The string collected so far is compared
// after each change, which also catches a signal sent twice.
TEST_F(MergeLevelScreenTest, TheRefillAsksForTheCountersWhileItIsTheTopScreenAndAPurchaseKeepsThemHalfASecond) {
  HudSignals hud;
  Hub::Me().SubscribeSignal(&hud, &HudSignals::Enable);
  Hub::Me().SubscribeSignal(&hud, &HudSignals::Disable);
  Hub::Me().SubscribeSignal(&hud, &HudSignals::Treasury);
  uint32_t energy = 0;
  // storeShown and answer are captured by reference, so changing them later in the test changes
  // what the open level gets to hear.
  bool storeShown = false;
  auto answer = mergeviews::EnergyRefillOffer::Answer::NotEnough;
  Open([&](mergeviews::MergeLevelSetup& s) {
    PlayOnEnergy(s, energy);
    mergeviews::EnergyRefillOffer offer;
    offer.refillCount = 5;
    offer.max = 5;
    offer.buy = [&answer, &energy] {
      if (answer == mergeviews::EnergyRefillOffer::Answer::Bought) energy = 5;
      return answer;
    };
    offer.online = [] { return true; };
    s.energyRefill = offer;
    s.storeShown = [&storeShown] { return storeShown; };
  });
  EXPECT_EQ(hud.seen, "") << "the board alone asks for no counters";
  // Opened by a direct call instead of a basket tap, so that just the refill's own signals are in
  // the string.
  screen_->ShowEnergyRefill();
  Step(1);
  EXPECT_EQ(hud.seen, "+") << "the refill on top";
  storeShown = true;
  // The store's state reaches the level through a callback and not a signal, so frames have to
  // pass before the change is noticed.
  Step(2);
  EXPECT_EQ(hud.seen, "+-") << "the store over it: the refill is no longer the top screen";
  storeShown = false;
  Step(2);
  EXPECT_EQ(hud.seen, "+-+") << "back on top";
  ASSERT_TRUE(screen_->CloseTopDialog());
  Step(1);
  EXPECT_EQ(hud.seen, "+-+-") << "closed without a purchase: at once";

  hud.seen.clear();
  screen_->ShowEnergyRefill();
  Step(1);
  answer = mergeviews::EnergyRefillOffer::Answer::Bought;
  // BuyEnergy closes the refill and sends the refresh within the call, with no frame between. The
  // counters are not hidden yet, so the string reads "+$" and has no "-".
  screen_->BuyEnergy();
  EXPECT_FALSE(screen_->EnergyRefillShown());
  EXPECT_EQ(hud.seen, "+$") << "the counters refresh on the purchase";
  // Twelve frames are 0.4 seconds, still inside the half second. The six after them make it 0.6,
  // and the "-" has come.
  Step(12, kFrame);
  EXPECT_EQ(hud.seen, "+$") << "kept for half a second";
  Step(6, kFrame);
  EXPECT_EQ(hud.seen, "+$-") << "then they go, once";
  // Another six frames show that the delayed hide has run its course and is not repeated.
  Step(6, kFrame);
  EXPECT_EQ(hud.seen, "+$-");
  Hub::Me().UnsubscribeSignal(&hud, &HudSignals::Enable);
  Hub::Me().UnsubscribeSignal(&hud, &HudSignals::Disable);
  Hub::Me().UnsubscribeSignal(&hud, &HudSignals::Treasury);
}

TEST_F(MergeLevelScreenTest, HowToPlayHoldsTheClockUntilATapOrTheBackKey) {
  Open();
  // Both ways of closing are tried on the same screen, so the second turn also shows that the
  // dialog opens again after it was closed.
  for (bool byBackKey : {false, true}) {
    SCOPED_TRACE(byBackKey ? "the back key" : "a tap");
    ASSERT_TRUE(engine::ui::UiDriver::Tap("GameInfoButton"));
    Step(1);
    ASSERT_TRUE(screen_->GameInfoShown());
    EXPECT_FALSE(screen_->Play()->Timer().IsRunning()) << "the level waits";
    // Pausing while the dialog is up has to be ignored. Otherwise closing the dialog would leave a
    // pause behind it and the clock would not run again.
    screen_->Pause();
    EXPECT_FALSE(screen_->Paused()) << "one dialog at a time";
    if (byBackKey)
      EXPECT_TRUE(screen_->CloseTopDialog());
    else
      EXPECT_TRUE(engine::ui::UiDriver::Tap("MergeGameInfo"));
    Step(1);
    EXPECT_FALSE(screen_->GameInfoShown());
    EXPECT_TRUE(screen_->Play()->Timer().IsRunning());
  }
}

// A tap on the basket without energy offers the refill over the held level;
// what the wallet answers decides whether it closes or says why not.
TEST_F(MergeLevelScreenTest, ATapWithoutEnergyOffersTheRefillOverTheHeldLevel) {
  using Answer = mergeviews::EnergyRefillOffer::Answer;
  // `closes` stands for several checks at once: a refill that closes lets the clock run again,
  // while one that stays keeps the level held until the back key. `online` matters when the wallet
  // has too little, as it decides which reason is given.
  struct Case {
    const char* what;
    Answer answer;
    bool online;
    bool closes;
    const char* message;
  };
  // The second and third case get the same answer from the wallet and differ only in being online,
  // so their different messages come from the connection alone.
  for (const Case& c : {Case{"bought", Answer::Bought, true, true, ""},
                        Case{"too little in the wallet", Answer::NotEnough, true, false, "Not enough"},
                        Case{"too little and offline", Answer::NotEnough, false, false, "internet"},
                        Case{"a full wallet of energy", Answer::NothingToBuy, true, false, "full"}}) {
    SCOPED_TRACE(c.what);
    uint32_t energy = 0;
    int bought = 0;
    if (screen_) engine::Destroy(screen_->gameObject());
    Step(1);
    Open([&](mergeviews::MergeLevelSetup& s) {
      PlayOnEnergy(s, energy);
      mergeviews::EnergyRefillOffer offer;
      offer.refillCount = 5;
      offer.refillCost = 300;
      offer.max = 5;
      // The call is counted so that one tap on the button can be shown to ask the wallet once.
      // Energy is added just for Bought; the other answers leave the balance at 0.
      offer.buy = [&, c] {
        ++bought;
        if (c.answer == Answer::Bought) energy += 5;
        return c.answer;
      };
      offer.online = [c] { return c.online; };
      s.energyRefill = offer;
    });
    MergeScriptedPlayer player(*screen_);
    ASSERT_TRUE(engine::ui::UiDriver::TapAt(*player.Centre(screen_->Play()->Grid().Generator())));
    Step(1);
    ASSERT_TRUE(screen_->EnergyRefillShown());
    EXPECT_FALSE(screen_->Play()->Timer().IsRunning());
    // The balance over the offer's maximum, here 0 out of 5.
    EXPECT_EQ(engine::ui::UiDriver::TextOf("EnergyCount"), "0/5");
    ASSERT_TRUE(engine::ui::UiDriver::Tap("MergeEnergyBuyButton"));
    Step(1);
    EXPECT_EQ(bought, 1);
    EXPECT_EQ(screen_->EnergyRefillShown(), !c.closes);
    EXPECT_EQ(screen_->Play()->Timer().IsRunning(), c.closes);
    EXPECT_NE(engine::ui::UiDriver::TextOf("Message").find(c.message), std::string::npos)
        << engine::ui::UiDriver::TextOf("Message");
    // A refused purchase must not trap the player: the back key still closes the refill, and the
    // clock runs again at once.
    if (!c.closes) {
      EXPECT_TRUE(screen_->CloseTopDialog()) << "the back key closes it";
      EXPECT_FALSE(screen_->EnergyRefillShown());
      EXPECT_TRUE(screen_->Play()->Timer().IsRunning());
    }
  }
}

// A customer has to be there before the pause, because it is their patience that shows whether the
// clock stands still.
TEST_F(MergeLevelScreenTest, PauseHoldsTheLevelUntilTheBackKeyResumes) {
  Open();
  PlayUntil([&] { return entered_ > 0; }, 10, false);
  ASSERT_GT(entered_, 0);
  ASSERT_TRUE(engine::ui::UiDriver::Tap("PauseButton"));
  Step(1);
  ASSERT_TRUE(screen_->Paused());
  const auto& customer = *screen_->Play()->Customers().Customers().front();
  const float patience = customer.PatientTimer();
  // Ten seconds of frames: time enough for patience to drop and for another customer to come if
  // the pause let anything through.
  Step(300, kFrame);
  EXPECT_FLOAT_EQ(customer.PatientTimer(), patience);
  EXPECT_EQ(entered_, 1) << "no one comes while paused";
  EXPECT_TRUE(screen_->CloseTopDialog());
  EXPECT_FALSE(screen_->Paused());
  // After one second of play the patience has to be lower. Without this check a clock that stayed
  // stopped would pass the test.
  Step(30, kFrame);
  EXPECT_LT(customer.PatientTimer(), patience);
}

// The hub and the fixture's handlers outlive the screen, so any part of the level that still ran
// would show up in the counters.
TEST_F(MergeLevelScreenTest, NothingOfTheLevelRunsOnOnceItsScreenIsGone) {
  Open();
  PlayUntil([&] { return entered_ > 0; }, 10, true);
  const int seen = entered_;
  engine::Destroy(screen_->gameObject());
  // Twenty seconds without a screen. The sum below is zero only if the level was neither won nor
  // lost in that time.
  Step(600, kFrame);
  EXPECT_EQ(entered_, seen);
  EXPECT_EQ(lost_ + won_, 0);
}

// Each size is set before its level is opened, with the previous level's screen destroyed first.
// The layout is then checked by the bounds of two dishes in outer cells, and by a merge across the
// whole height of the board.
TEST_F(MergeLevelScreenTest, ABigBoardFitsUnderTheCountersOnEveryScreenAndStillTakesDrops) {
  // Seven rows, as the events' boards have, on a landscape and a portrait screen.
  event_.gridSize = {7, 7};
  event_.groceryBasketLocation = {3, 0};
  for (auto [width, height] : {std::pair{1280, 720}, std::pair{600, 800}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    engine::Screen::SetSize(width, height);
    if (screen_) engine::Destroy(screen_->gameObject());
    Step(1);
    Open();
    const auto bounds = [](engine::GameObject* go) {
      return engine::ui::RectTransformUtility::ScreenBounds(go->GetComponent<engine::ui::RectTransform>(), nullptr);
    };
    // The dishes' bounds are held against the first counter's; the board has to keep clear of it
    // on whichever side it lies.
    const engine::Rect counter = bounds(screen_->CounterObject(0));
    MergeScriptedPlayer player(*screen_);
    auto& grid = screen_->Play()->Grid();
    // Two equal soups of level 0 at the far ends of one line of cells. They serve for the bounds
    // and then for the merge, which has to leave one soup of level 1 in the target cell.
    grid.GenerateDishOnPlace(*grid.GetCell(6, 6), {"soup", 0});
    grid.GenerateDishOnPlace(*grid.GetCell(0, 6), {"soup", 0});
    Step(1);
    for (const Merge::CellItem* item : {static_cast<const Merge::CellItem*>(grid.GetCell(6, 6)->item),
                                        static_cast<const Merge::CellItem*>(grid.GetCell(0, 6)->item)}) {
      const engine::Rect r = bounds(screen_->ItemObject(item));
      EXPECT_GE(r.yMin(), 0) << "on the screen";
      EXPECT_GE(r.xMin(), 0);
      EXPECT_LE(r.xMax(), static_cast<float>(width));
      // The screen's y grows downward or upward: either way the dish stays clear of the counter.
      EXPECT_TRUE(r.yMax() <= counter.yMin() || r.yMin() >= counter.yMax()) << "clear of the counters";
      EXPECT_LE(r.yMax(), static_cast<float>(height));
    }
    // A drag from the top corner's dish onto the bottom corner's merges them.
    ASSERT_TRUE(engine::ui::UiDriver::Drag(*player.Centre(grid.GetCell(6, 6)->item),
                                           *player.Centre(grid.GetCell(0, 6)->item), 6));
    Step(1);
    EXPECT_EQ(grid.GetCell(6, 6)->item, nullptr);
    ASSERT_NE(grid.GetCell(0, 6)->item, nullptr);
    EXPECT_EQ(static_cast<const Merge::DishItem*>(grid.GetCell(0, 6)->item)->DishUpgradeLevel(), 1);
  }
  // The screen size is shared by all tests in the program, so the usual one is put back.
  engine::Screen::SetSize(1280, 720);
}

// What a player reads on a level: a dish shows its picture, or without one
// its kind's colour and a pip per level; no label on the board, the counters
// or the orders spells a dish's id.
TEST_F(MergeLevelScreenTest, NoLabelOfALevelInPlayReadsADishsId) {
  event_.levels.levels[0].askProbability[0].level = 2;
  event_.levels.levels[0].customerWaitTime[0].waitTimeRange = {60, 60};
  Open();
  PlayUntil([&] { return entered_ >= 1; }, 20, false);
  MergeScriptedPlayer player(*screen_);
  // Six moves without serving put dishes of the basket on the board, which the checks below need.
  for (int i = 0; i < 6; ++i) {
    player.Act(false);
    Step(3, kFrame);
  }
  const auto& grid = screen_->Play()->Grid();
  // Without this the loop over the dishes could pass by having nothing to look at.
  ASSERT_FALSE(grid.Dishes().empty());
  for (const auto& dish : grid.Dishes()) {
    engine::GameObject* face = screen_->ItemObject(dish.get());
    ASSERT_NE(face, nullptr);
    int pips = 0;
    // The comparison gives 0 or 1, so the sum counts the children named "Pip". Levels start at 0,
    // which is why a level 0 dish has one pip and a level 2 dish three.
    for (int k = 0; k < face->transform()->childCount(); ++k)
      pips += face->transform()->GetChild(k)->gameObject()->name() == "Pip";
    EXPECT_EQ(pips, dish->DishUpgradeLevel() + 1) << "a catalogue without pictures: one pip per level";
  }
  for (const auto* text : screen_->GetComponentsInChildren<engine::ui::Text>(true))
    for (const char* id : {"soup", "cake"})
      EXPECT_EQ(text->text().find(id), std::string::npos) << text->gameObject()->name() << ": " << text->text();
}

// The shipped events' dishes, at every level their levels merge to, and every
// kind of customer have their pictures.
TEST(MergeArtTest, EveryDishOfTheShippedEventsAndEveryCustomerHasItsPicture) {
  std::ifstream in(engine::Paths::assetsPath() + "/content/EventAssets/MergeEvent/Data/v1/MergeEventCoreData.json");
  const std::optional<Merge::EventCoreData> document =
      Merge::ReadEventCoreData(std::string(std::istreambuf_iterator<char>(in), {}));
  // An empty document would let the loops below pass without a single picture checked, and the
  // same goes for the empty catalogue further down.
  ASSERT_TRUE(document && !document->events.empty());
  for (const Merge::EventMeta& event : document->events) {
    const Merge::DishCatalogue catalogue = Merge::DishCatalogueOf(event);
    ASSERT_FALSE(catalogue.spritesData.empty());
    for (const auto& entry : catalogue.spritesData)
      for (const auto& level : entry.dishLevels)
        EXPECT_NE(engine::Sprites::Find(level.sprite), nullptr) << level.sprite;
  }
  // The kinds are listed by hand, so a new kind of customer has to be added here to be checked.
  for (auto type : {Merge::CustomerTypes::Regular, Merge::CustomerTypes::Royal, Merge::CustomerTypes::Loyal,
                    Merge::CustomerTypes::Impatient, Merge::CustomerTypes::Indecisive})
    EXPECT_NE(engine::Sprites::Find(mergeviews::CustomerSprite(type)), nullptr) << mergeviews::CustomerSprite(type);
}

// The level fixture run once for each screen size given at the bottom; the pair is width and
// height.
class MergeLevelShot : public MergeLevelScreenTest, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(MergeLevelShot, ALevelInPlay) {
  const auto [width, height] = GetParam();
  engine::Screen::SetSize(width, height);
  event_.levels.levels[0].askProbability[0].level = 2;
  event_.levels.levels[0].customerWaitTime[0].waitTimeRange = {60, 60};
  // Six customers and six dishes keep the level going while it is set up for the pictures.
  event_.levels.levels[0].customerCount = {6, 6};
  event_.levels.levels[0].maxDishCount = 6;
  Open([](mergeviews::MergeLevelSetup& s) {
    // The soup drawn with the noodles' pictures as far as they go (level 2);
    // its level 3 has none, as a dish of a new event's whose art is missing.
    for (auto& level : s.play.grid.catalogue.spritesData[0].dishLevels)
      level.sprite = "MergeDish_noodle_" + std::to_string(level.level);
    // A wallet that does not run dry: consume agrees but takes nothing, so the figure stays at 12
    // in the pictures and the refill is opened by the test alone.
    s.play.energy.isActive = [] { return true; };
    s.play.energy.balance = [] { return 12u; };
    s.play.energy.canConsume = [](uint32_t) { return true; };
    s.play.energy.consume = [](uint32_t) { return true; };
    // No buy or online callback is set, as the refill is opened to be pictured and its button is
    // not tapped.
    mergeviews::EnergyRefillOffer offer;
    offer.refillCount = 5;
    offer.refillCost = 300;
    offer.dealPercentage = 20;
    offer.max = 5;
    s.energyRefill = offer;
  });
  // The result is not asserted: the pictures are taken with two customers at the counters or,
  // failing that, with whatever twenty seconds have brought.
  PlayUntil([&] { return entered_ >= 2; }, 20, false);
  MergeScriptedPlayer player(*screen_);
  for (int i = 0; i < 8; ++i) {
    player.Act(false);
    Step(3, kFrame);
  }
  Step(3, kFrame);
  engine::ui::UiModule::UpdateLayout();
  testing_support::TempFolder temp("merge-level-shot");
  const char* keep = std::getenv("TARVELLO_SCREENSHOT_DIR");
  // The pictures go to the folder named in the environment when it is set and not empty, and to a
  // temporary one otherwise. The checks are the same in both cases.
  const std::string folder = keep && *keep ? keep : temp.path();
  std::filesystem::create_directories(folder);
  // Saves one picture and reads it back, so the size is checked on the written file. An ASSERT in
  // here ends just this lambda; the test goes on to the next picture. A name comes out as
  // "merge-level_1280x720.png".
  auto shoot = [&](const std::string& name) {
    engine::ui::UiModule::UpdateLayout();
    const std::string path = folder + "/" + name + "_" + std::to_string(width) + "x" + std::to_string(height) + ".png";
    ASSERT_TRUE(engine::Screenshot::Capture(path)) << path;
    engine::Image shot;
    ASSERT_TRUE(engine::Image::LoadPng(path, shot));
    EXPECT_EQ(shot.width(), width);
    EXPECT_EQ(shot.height(), height);
  };
  shoot("merge-level");
  // A dish touched: its merge tip by the board.
  for (const auto& cell : screen_->Play()->Grid().Cells()) {
    // The cast gives null for an empty cell and for an item that is not a dish, such as the
    // basket, so the first dish that may be touched is the one used.
    auto* dish = dynamic_cast<Merge::DishItem*>(cell.item);
    if (!dish || !dish->isInteractionAllowed) continue;
    // The signal is sent directly instead of tapping the dish, which leaves the board as it was in
    // the first picture.
    Hub::Me().Fire(Merge::Kitchen::Signals::UpdateToolTipViewSignal{dish->DishId(), dish->DishUpgradeLevel()});
    break;
  }
  Step(1);
  shoot("merge-level-tip");
  screen_->ShowGameInfo();
  Step(1);
  shoot("merge-level-how-to-play");
  // The dialog is closed before the refill opens, so the last picture has the refill alone over
  // the level.
  screen_->CloseGameInfo();
  screen_->ShowEnergyRefill();
  Step(1);
  shoot("merge-energy-refill");
}

// The sizes become part of the test names, as in "1280x720". They are joined with an "x" because
// googletest allows only letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(Sizes, MergeLevelShot, ::testing::Values(std::pair{1280, 720}, std::pair{600, 800}),
                         [](const auto& p) {
                           return std::to_string(p.param.first) + "x" + std::to_string(p.param.second);
                         });

}  // namespace
}  // namespace mergeplayer

namespace mergeplayer {
namespace {

// Tests the manager that opens and closes level screens in answer to hub signals. The screens
// belong to the manager, so a test that wants PlayUntil has to put manager.Screen() into screen_
// first. The host given to the manager makes the setups and stands in for the hub.
class MergeEventManagerTest : public MergeLevelScreenTest {
 protected:
  // With offerRevive the kitchen holds a loss back for a revive, but the setup made here has no
  // wallet to pay for one. Tests that need a payable offer set a host of their own afterwards.
  mergeviews::MergeEventManager& Manager(bool offerRevive = false) {
    levels_ = std::make_unique<Merge::LevelManager>(event_, progression_, std::vector<Merge::LevelFtueInfo>{},
                                                    [this](bool) { ++saves_; });
    auto* manager = engine::GameObject::Create("MergeEvent")->AddComponent<mergeviews::MergeEventManager>();
    mergeviews::MergeEventManager::Host host;
    // A callback rather than a finished setup, because the manager needs a new one for every board
    // it opens, a restart included.
    host.makeSetup = [this, offerRevive] {
      mergeviews::MergeLevelSetup setup;
      setup.play.levels = levels_.get();
      setup.play.score = &score_;
      setup.play.grid.catalogue = Merge::testing_board::SmallCatalogue();
      setup.play.kitchen.reviveActive = offerRevive;
      return setup;
    };
    host.showHub = [this] { ++left_; };
    manager->SetHost(std::move(host));
    manager_ = engine::Ref<mergeviews::MergeEventManager>(manager);
    return *manager;
  }
  // The manager goes before the base class frees levels_, since the setups it asked for point
  // there. The frames stepped by the base TearDown then finish its destruction.
  void TearDown() override {
    if (manager_) engine::Destroy(manager_->gameObject());
    MergeLevelScreenTest::TearDown();
  }
  engine::Ref<mergeviews::MergeEventManager> manager_;
};

// Follows the manager through play, restart and close. An attempt is counted when a level opens,
// and the restart raises it from 1 to 2 while nextLevel stays at 1.
TEST_F(MergeEventManagerTest, PlayOpensTheLevelInTheNextFrameAndRestartCountsAnotherAttempt) {
  auto& manager = Manager();
  Hub::Me().Fire(Merge::Kitchen::Signals::MergeEventLevelPlaySignal{1});
  // The signal only asks for the level: right after it there is no screen yet, and the board
  // appears with the frames that follow.
  EXPECT_EQ(manager.Screen(), nullptr);
  Step(2);
  ASSERT_NE(manager.Screen(), nullptr);
  EXPECT_EQ(progression_.GetCurrentEventProgression()->levelAttemptCount, 1);
  Hub::Me().Fire(Merge::Kitchen::Signals::RestartSignal{});
  Step(2);
  ASSERT_NE(manager.Screen(), nullptr);
  EXPECT_EQ(progression_.GetCurrentEventProgression()->levelAttemptCount, 2);
  EXPECT_EQ(progression_.GetCurrentEventProgression()->nextLevel, 1);
  Hub::Me().Fire(Merge::Kitchen::Signals::MergeEventLevelPlaySignal{0});
  Step(2);
  EXPECT_EQ(manager.Screen(), nullptr) << "level 0 closes the board and opens none";
}

TEST_F(MergeEventManagerTest, RestartFromThePauseAfterItsConfirmation) {
  auto& manager = Manager();
  Hub::Me().Fire(Merge::Kitchen::Signals::MergeEventLevelPlaySignal{1});
  Step(2);
  // Kept to tell the new screen from the old one by address; it is not used for anything else
  // after the restart.
  auto* first = manager.Screen();
  ASSERT_TRUE(engine::ui::UiDriver::Tap("PauseButton"));
  Step(1);
  ASSERT_TRUE(engine::ui::UiDriver::Tap("PauseRestartButton"));
  Step(1);
  ASSERT_TRUE(engine::ui::UiDriver::Tap("ConfirmButton"));
  Step(2);
  ASSERT_NE(manager.Screen(), nullptr);
  EXPECT_NE(manager.Screen(), first);
  EXPECT_FALSE(manager.Screen()->Paused()) << "the new play runs";
  EXPECT_EQ(progression_.GetCurrentEventProgression()->levelAttemptCount, 2);
}

TEST_F(MergeEventManagerTest, ALostLevelsRestartPlaysItAgain) {
  // With a single customer, one unserved order is enough to lose the level.
  event_.levels.levels[0].customerCount = {1, 1};
  auto& manager = Manager();
  Hub::Me().Fire(Merge::Kitchen::Signals::MergeEventLevelPlaySignal{1});
  Step(2);
  // Hands the manager's screen to the fixture, as PlayUntil plays on screen_ and would otherwise
  // return at once.
  screen_ = engine::Ref<mergeviews::MergeLevelScreen>(manager.Screen());
  ASSERT_TRUE(PlayUntil([&] { return lost_ > 0; }, 60, false));
  Step(2);
  EXPECT_EQ(score_.tokenEarned, 0);
  EXPECT_EQ(score_.levelNo, 0) << "the hub shows no gain after a loss";
  ASSERT_TRUE(engine::ui::UiDriver::Tap("RestartButton"));
  Step(2);
  ASSERT_NE(manager.Screen(), nullptr);
  EXPECT_NE(manager.Screen(), screen_.get());
  EXPECT_EQ(progression_.GetCurrentEventProgression()->levelAttemptCount, 2);
  // Restart opens the next play directly, without passing through the hub.
  EXPECT_EQ(left_, 0);
}

// Quit is asked for three times: refused by the button, refused by the back key, and then
// confirmed. The first two have to leave the pause as it was, and the third has to reach the hub
// once and pay nothing.
TEST_F(MergeEventManagerTest, QuitFromThePauseGoesBackToTheHub) {
  auto& manager = Manager();
  Hub::Me().Fire(Merge::Kitchen::Signals::MergeEventLevelPlaySignal{1});
  Step(2);
  ASSERT_TRUE(engine::ui::UiDriver::Tap("PauseButton"));
  Step(1);
  ASSERT_TRUE(engine::ui::UiDriver::Tap("QuitButton"));
  Step(1);
  EXPECT_EQ(engine::ui::UiDriver::TextOf("MergeConfirm/Panel/Description"),
            "Leave level 1? Its customers will go home.");
  ASSERT_TRUE(engine::ui::UiDriver::Tap("KeepPlayingButton"));
  Step(1);
  EXPECT_EQ(left_, 0) << "keep playing stays in the pause";
  EXPECT_TRUE(manager.Screen()->Paused());
  ASSERT_TRUE(engine::ui::UiDriver::Tap("QuitButton"));
  Step(1);
  // Only the top dialog closes. The pause beneath it stays, which is why its Quit button can be
  // tapped again below.
  EXPECT_TRUE(manager.Screen()->CloseTopDialog()) << "the back key closes the confirmation";
  Step(1);
  EXPECT_EQ(left_, 0);
  ASSERT_TRUE(engine::ui::UiDriver::Tap("QuitButton"));
  Step(1);
  ASSERT_TRUE(engine::ui::UiDriver::Tap("ConfirmButton"));
  Step(2);
  EXPECT_EQ(left_, 1);
  EXPECT_EQ(manager.Screen(), nullptr);
  EXPECT_EQ(progression_.GetCurrentEventProgression()->token, 0);
}

TEST_F(MergeEventManagerTest, ARevivedLossWithNoOfferToShowIsDeclinedNotFrozen) {
  event_.levels.levels[0].customerCount = {1, 1};
  // Revive is active but the setup carries no wallet, so there is no offer to put on the screen.
  auto& manager = Manager(true);
  Hub::Me().Fire(Merge::Kitchen::Signals::MergeEventLevelPlaySignal{1});
  Step(2);
  ASSERT_NE(manager.Screen(), nullptr);
  screen_ = engine::Ref<mergeviews::MergeLevelScreen>(manager.Screen());
  // No button is tapped after the loss: the level has to find its own way back to the hub, and the
  // time limit catches one that waits for an answer no one can give.
  PlayUntil([&] { return left_ > 0; }, 60, false);
  EXPECT_EQ(left_, 1) << "back at the hub";
  EXPECT_EQ(progression_.levelLostCount, 1);
  EXPECT_EQ(progression_.GetCurrentEventProgression()->token, 0);
}

}  // namespace
}  // namespace mergeplayer

namespace mergeplayer {
namespace {

TEST_F(MergeEventManagerTest, ALostLevelIsRevivedForCoinsAndThenWon) {
  // The only customer is lost on purpose so that the revive comes up early; the revive then has to
  // bring another one for the level to be won.
  event_.levels.levels[0].customerCount = {1, 1};
  int64_t coins = 500;
  auto& manager = Manager(true);
  Merge::ReviveOffer::Wallet wallet;
  // Only coins are in the wallet. Any other currency shows a balance of 0.
  wallet.balance = [&](Merge::CostType t) { return t == Merge::CostType::Coins ? coins : 0; };
  wallet.deduct = [&](Merge::CostType, int n) {
    coins -= n;
    return true;
  };
  mergeviews::MergeEventManager::Host host;
  // Replaces the host made by Manager, whose setup has no wallet. The wallet is copied into the
  // callback, but its functions refer to the test's own `coins`, so the payment can be read back
  // below.
  host.makeSetup = [this, wallet] {
    mergeviews::MergeLevelSetup setup;
    setup.play.levels = levels_.get();
    setup.play.score = &score_;
    setup.play.grid.catalogue = Merge::testing_board::SmallCatalogue();
    setup.play.kitchen.reviveActive = true;
    setup.reviveWallet = wallet;
    setup.reviveInfo.primaryOfferInfo = {Merge::CostType::Coins, 300};
    return setup;
  };
  host.showHub = [this] { ++left_; };
  manager.SetHost(std::move(host));
  Hub::Me().Fire(Merge::Kitchen::Signals::MergeEventLevelPlaySignal{1});
  Step(2);
  screen_ = engine::Ref<mergeviews::MergeLevelScreen>(manager.Screen());
  // The wait is for the offer and not for lost_, because a loss with a revive on offer is held
  // back and its fail signal is not sent.
  ASSERT_TRUE(PlayUntil([&] { return screen_->ReviveShown(); }, 60, false));
  EXPECT_FALSE(screen_->Play()->Timer().IsRunning()) << "the board waits, frozen";
  const char* keep = std::getenv("TARVELLO_SCREENSHOT_DIR");
  // Pictures are taken only when a folder is named; without one the test skips this and checks the
  // behaviour alone.
  if (keep && *keep)
    for (auto [w, h] : {std::pair{1280, 720}, std::pair{600, 800}}) {
      engine::Screen::SetSize(w, h);
      Step(2);
      engine::ui::UiModule::UpdateLayout();
      engine::Screenshot::Capture(std::string(keep) + "/merge-revive_" + std::to_string(w) + "x" + std::to_string(h) +
                                  ".png");
    }
  // Back to the usual size, with two frames for the layout, before the button is tapped.
  engine::Screen::SetSize(1280, 720);
  Step(2);
  ASSERT_TRUE(engine::ui::UiDriver::Tap("ReviveButton"));
  Step(1);
  // The offer costs 300, so 500 coins become 200.
  EXPECT_EQ(coins, 200);
  EXPECT_FALSE(screen_->ReviveShown());
  EXPECT_TRUE(screen_->Play()->Timer().IsRunning());
  ASSERT_TRUE(PlayUntil([&] { return won_ > 0; }, 60, true)) << "the added customer is served";
  EXPECT_EQ(lost_, 0);
  // The customer who was lost and the one added by the revive. lost_ stays 0, as the level was
  // never failed.
  EXPECT_EQ(entered_, 2);
}

}  // namespace
}  // namespace mergeplayer

namespace mergeplayer {
namespace {

// The developer panel's Win and Lose end the level in play at once, the way
// the level would end itself: a win pays and moves the level on, a loss
// offers the revive when one is on offer and fails the level otherwise; a
// level that has ended takes neither again.
TEST_F(MergeEventManagerTest, AForcedEndWinsOrLosesTheLevelInPlayOnce) {
  // What a forced end has to leave behind. With a revive on offer a loss counts as neither won nor
  // lost yet: both counters stay 0 and the offer is up in place of the result.
  struct Case {
    const char* name;
    bool win;
    bool offerRevive;
    int won, lost;
    bool reviveShown;
    int nextLevel;
  };
  const Case cases[] = {
      {"won", true, false, 1, 0, false, 2},
      {"won with a revive on offer", true, true, 1, 0, false, 2},
      {"lost", false, false, 0, 1, false, 1},
      {"lost with a revive on offer", false, true, 0, 0, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The old manager and its screen have to be gone before Manager replaces levels_ and before
    // the progression they work on is cleared.
    if (manager_) engine::Destroy(manager_->gameObject());
    Step(2);
    won_ = lost_ = saves_ = 0;
    progression_ = {};
    progression_.AddNewEvent(7, {}, {});
    // Starts at 2 so that the reset to 0 by a win can be seen; starting from 0 it would pass
    // unnoticed.
    progression_.levelLostCount = 2;
    auto& manager = Manager(c.offerRevive);
    int64_t coins = 500;
    Merge::ReviveOffer::Wallet wallet;
    wallet.balance = [&coins](Merge::CostType) { return coins; };
    wallet.deduct = [&coins](Merge::CostType, int n) {
      coins -= n;
      return true;
    };
    mergeviews::MergeEventManager::Host host;
    host.makeSetup = [this, wallet, offer = c.offerRevive] {
      mergeviews::MergeLevelSetup setup;
      setup.play.levels = levels_.get();
      setup.play.score = &score_;
      setup.play.grid.catalogue = Merge::testing_board::SmallCatalogue();
      setup.play.kitchen.reviveActive = offer;
      if (offer) setup.reviveWallet = wallet;
      setup.reviveInfo.primaryOfferInfo = {Merge::CostType::Coins, 300};
      return setup;
    };
    host.showHub = [this] { ++left_; };
    manager.SetHost(std::move(host));
    Hub::Me().Fire(Merge::Kitchen::Signals::MergeEventLevelPlaySignal{1});
    Step(2);
    ASSERT_NE(manager.Screen(), nullptr);
    auto& kitchen = manager.Screen()->Play()->Kitchen();
    // True means that the call ended the level. The signals and the screen are checked after two
    // frames.
    EXPECT_TRUE(c.win ? kitchen.EndLevelWon() : kitchen.EndLevelLost());
    Step(2);
    EXPECT_EQ(won_, c.won);
    EXPECT_EQ(lost_, c.lost);
    EXPECT_EQ(manager.Screen()->ReviveShown(), c.reviveShown);
    // Exactly one of the two is up: the revive offer or the result.
    EXPECT_EQ(manager.Screen()->ResultShown(), !c.reviveShown);
    EXPECT_EQ(progression_.GetCurrentEventProgression()->nextLevel, c.nextLevel);
    EXPECT_EQ(saves_, c.win ? 1 : 0);
    if (c.win) {
      EXPECT_EQ(progression_.levelLostCount, 0) << "a won level holds no loss";
    }
    // Both calls have to be refused, even in the case where the revive is still waiting for an
    // answer. The counters are then read again two frames later, in case a second end were sent
    // late.
    EXPECT_FALSE(kitchen.EndLevelWon()) << "the level has ended";
    EXPECT_FALSE(kitchen.EndLevelLost());
    Step(2);
    EXPECT_EQ(won_, c.won);
    EXPECT_EQ(lost_, c.lost);
  }
}

}  // namespace
}  // namespace mergeplayer

namespace mergeplayer {
namespace {

// The first level's lesson on the small board: the basket at the corner, two
// soups to merge, the customer asking for the merged soup.
Merge::LevelFtueInfo FirstLesson() {
  // The parts of the script depend on one another: the two soups lie where the merge step starts
  // and ends, merging them gives the soup of level 1 the customer asks for, and the serving step
  // points at the cell the merge ends in. Changing a cell or a level in one place means changing
  // it in the others.
  Merge::LevelFtueInfo script;
  script.levelNo = 1;
  script.isActive = true;
  script.maxCustomerAtTime = 1;
  script.dishGeneratorPosition = {0, 0};
  script.ftueDishToGenerate = {{{"soup", 0}, 1, 1}, {{"soup", 0}, 1, 2}};
  script.Customers = {{Merge::CustomerTypes::Regular, {{"soup", 1}}}};
  Merge::LevelFtueStep tap, merge, serve;
  tap.interactionType = Merge::Interaction::TapOnCell;
  tap.clickCell = {0, 0};
  tap.dialog = "Tap the basket";
  merge.interactionType = Merge::Interaction::DragToCell;
  merge.clickCell = {1, 1};
  merge.dragEndCell = {1, 2};
  serve.interactionType = Merge::Interaction::DoubleTapCell;
  serve.clickCell = {1, 2};
  // The order matters: the soup served in the last step exists only after the merge.
  script.ftueSteps = {tap, merge, serve};
  return script;
}

// Plays a level with a lesson on it. Signals that show a step are kept in shown_ and those that
// hide one are counted in hidden_, so a test can check what was pointed at and that each step was
// taken away again.
class MergeLessonTest : public MergeLevelScreenTest {
 protected:
  void SetUp() override {
    MergeLevelScreenTest::SetUp();
    // Set before Open, which passes the scripts on to the LevelManager.
    scripts_ = {FirstLesson()};
    // The lesson is taught from this point of the chain, and finishing it moves the value to 4. At
    // 4 the same level is played without it.
    progression_.completedFtueId = 3;
    Hub::Me().SubscribeSignal<Merge::Signals::FtueSignal>(
        engine::Delegate<const Merge::Signals::FtueSignal&>([this](const auto& s) { shown_.push_back(s); }));
    Hub::Me().SubscribeSignal<Merge::Signals::HideFtueSignal>(
        engine::Delegate<const Merge::Signals::HideFtueSignal&>([this](auto&) { ++hidden_; }));
  }
  Merge::BoardTutorial& Lesson() { return screen_->Play()->Tutorial(); }
  // None stands both for a finished lesson and for a screen that is gone, so callers can ask at
  // any time.
  Merge::Interaction Taught() {
    return screen_ && Lesson().Step() ? Lesson().Step()->interactionType : Merge::Interaction::None;
  }
  const Merge::CellItem* At(int row, int column) { return screen_->Play()->Grid().GetCell(row, column)->item; }
  std::vector<Merge::Signals::FtueSignal> shown_;
  int hidden_ = 0;
};

// At each of the first two steps a wrong gesture is tried first and has to change nothing, and
// then the taught one has to move the lesson on. The board is compared before and after, because
// the gestures go through the real pointer events.
TEST_F(MergeLessonTest, EachStepPointsAtItsCellLetsOnlyItsGestureThroughAndTheLastEndsTheLesson) {
  Open();
  Step(3);
  ASSERT_TRUE(progression_.isFtueRunning);
  ASSERT_EQ(Taught(), Merge::Interaction::TapOnCell);
  MergeScriptedPlayer player(*screen_);
  auto& grid = screen_->Play()->Grid();
  ASSERT_EQ(shown_.size(), 1u);
  EXPECT_EQ(shown_[0].handTapObject.get(), screen_->ItemObject(grid.Generator())) << "the hand on the basket";
  EXPECT_EQ(shown_[0].dialog, "Tap the basket");

  // Gestures the step does not teach change nothing.
  const auto* first = At(1, 1);
  // The result of the drag is not asserted: it is the board that tells whether the gesture was let
  // through.
  engine::ui::UiDriver::Drag(*player.CellCentre({1, 1}), *player.CellCentre({1, 2}), 6);
  Step(2);
  EXPECT_EQ(At(1, 1), first) << "no merge while the basket is taught";
  EXPECT_EQ(Taught(), Merge::Interaction::TapOnCell);
  // Counted after the refused drag, so the basket's new dish makes exactly one more, and the
  // refused basket tap in the next step must leave that number alone.
  const size_t dishes = grid.Dishes().size();
  ASSERT_TRUE(player.DoLessonStep());
  Step(2);
  EXPECT_EQ(grid.Dishes().size(), dishes + 1) << "the basket gave a dish";
  ASSERT_EQ(Taught(), Merge::Interaction::DragToCell) << "the next step a frame later";
  ASSERT_EQ(shown_.size(), 2u);
  EXPECT_EQ(shown_[1].handTapObject.get(), screen_->ItemObject(At(1, 1)));
  ASSERT_EQ(shown_[1].targets.size(), 2u) << "the dish to drag and its twin raised";
  EXPECT_EQ(shown_[1].targets[1].get(), screen_->ItemObject(At(1, 2)));

  engine::ui::UiDriver::TapAt(*player.Centre(grid.Generator()));
  Step(2);
  EXPECT_EQ(grid.Dishes().size(), dishes + 1) << "the basket waits while the merge is taught";
  ASSERT_TRUE(player.DoLessonStep());
  Step(2);
  ASSERT_NE(At(1, 2), nullptr);
  EXPECT_EQ(static_cast<const Merge::DishItem*>(At(1, 2))->Current(), (Merge::Dish{"soup", 1}));
  ASSERT_EQ(Taught(), Merge::Interaction::DoubleTapCell);
  EXPECT_EQ(shown_.back().handTapObject.get(), screen_->ItemObject(At(1, 2)));

  const int savesBefore = saves_;
  ASSERT_TRUE(player.DoLessonStep());
  // Twenty frames rather than two, to give the served dish and the end of the lesson time to
  // settle.
  Step(20);
  EXPECT_EQ(At(1, 2), nullptr) << "served";
  EXPECT_FALSE(Lesson().Running());
  EXPECT_EQ(Lesson().Step(), nullptr);
  // One hide for each of the three steps, matching the three that were shown.
  EXPECT_EQ(hidden_, 3);
  EXPECT_EQ(shown_.size(), 3u);
  EXPECT_EQ(progression_.completedFtueId, 4) << "the chain moves on";
  EXPECT_FALSE(progression_.isFtueRunning) << "patience and the basket run as usual";
  // The end of the lesson is saved once on its own, separately from any save a won level makes.
  EXPECT_EQ(saves_, savesBefore + 1);
}

TEST_F(MergeLessonTest, ARestartTeachesFromTheFirstStepAndADoneLessonPlaysAsANormalLevel) {
  Open();
  Step(3);
  MergeScriptedPlayer player(*screen_);
  ASSERT_TRUE(player.DoLessonStep());
  Step(2);
  ASSERT_EQ(Taught(), Merge::Interaction::DragToCell);
  // Restarted: a new play of the same level.
  engine::Destroy(screen_->gameObject());
  Step(2);
  // The tap step was hidden when it was done. The merge step was still up, and the second hide
  // comes from destroying the screen.
  EXPECT_EQ(hidden_, 2) << "the step on screen went with the screen";
  Open();
  Step(3);
  EXPECT_EQ(Taught(), Merge::Interaction::TapOnCell);
  // A lesson broken off keeps no step: the second play starts at 0, although the first one had
  // reached the merge.
  EXPECT_EQ(progression_.completedGPFtueStepId, 0);

  // Teaches the whole lesson through, at most three steps, so that a lesson that stands still ends
  // the loop and fails at the check below. The player is made anew because the screen is a
  // different one.
  for (int step = 0; step < 3 && Taught() != Merge::Interaction::None; ++step) {
    player = MergeScriptedPlayer(*screen_);
    ASSERT_TRUE(player.DoLessonStep()) << step;
    Step(20);
  }
  ASSERT_EQ(progression_.completedFtueId, 4);
  engine::Destroy(screen_->gameObject());
  Step(2);
  // Cleared so that the check at the end sees the signals of the third play alone.
  shown_.clear();
  Open();
  Step(3);
  EXPECT_FALSE(progression_.isFtueRunning);
  EXPECT_FALSE(Lesson().Running());
  EXPECT_TRUE(shown_.empty());
}

}  // namespace
}  // namespace mergeplayer
