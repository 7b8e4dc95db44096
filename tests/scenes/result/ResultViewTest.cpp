// The result view: built hidden with every part the result screen names,
// its captions in the text table, and its hand-over to LevelResultState with
// each button bound to its own operation.

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/localisation/Localization.h"
#include "contracts/events/Carnival.h"
#include "engine/core/GameObject.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "progression/results/LevelResultState.h"
#include "progression/results/ResultsLinks.h"
#include "scenes/result/ResultView.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"
#include "support/ViewTestSupport.h"

namespace resultviewtest {
namespace {

// What a list of the screen's handles points at now.
template <class T>
std::vector<T*> Targets(const std::vector<engine::Ref<T>>& refs) {
  // The raw pointers let a list of handles be compared in one EXPECT_EQ with the plain pointer
  // list the view holds. Size and order both count, so two stars handed over in swapped places
  // fail as surely as a missing one.
  std::vector<T*> out;
  for (const auto& r : refs) out.push_back(r.get());
  return out;
}

using engine::GameObject;

// The level map's reward popups: while the carnival's shows, the next button
// claims it and goes no further, which tells the next button's binding apart.
struct RewardPopups : contracts::Carnival {
  // Counts the presses that ended in a claim. Since the popup reports itself shown at every call,
  // a press of next must raise this, while a press of any other button must leave it alone.
  int claims = 0;
  bool IsChallengeRewardPopupShown() override { return true; }
  void ClaimChallangeReward() override { ++claims; }
};

// Gives each test a freshly built view and an unwired state component. Wiring is left to the test
// that checks it, so the other two see the view exactly as it was built.
class ResultViewTest : public viewtest::ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    view = resultscene::BuildResultView();
    // Lives until SetUp returns, so it covers the creation of the state component but not the
    // building of the view above it.
    engine::ConstructionScope scope;
    state = GameObject::Create("MenuSystem")->AddComponent<LevelResultState>();
  }
  void ResetStatics() override {
    // Stored preferences are cleared as well as the statics the base fixture resets, so a value
    // saved by one test does not reach the next.
    engine::PlayerPrefs::ResetForTests();
    ViewTest::ResetStatics();
  }

  resultscene::ResultView view;
  // Null until SetUp has run. The component sits on the MenuSystem object, and the fixture never
  // deletes it.
  LevelResultState* state = nullptr;
};

TEST_F(ResultViewTest, TheViewIsBuiltHiddenWithEveryPartTheResultNames) {
  // activeSelf reads an object's own switch, not its parents'. A part that is merely out of sight
  // under a hidden parent therefore fails here; each one must be switched off itself.
  for (GameObject* hidden : {view.bgOverlay, view.resultScreenParent, view.resultScreen, view.buttonsParent,
                             view.challengeStartTicketDisable, view.ChallengeResultTicketEnb, view.pitchOfferButton,
                             view.city15RewardScreen, view.bonusInfoPopup})
    EXPECT_FALSE(hidden->activeSelf()) << hidden->name();
  // These sizes are asserted, not just expected, because the loop below indexes the lists from 0
  // to 2 and would read past a shorter one.
  ASSERT_EQ(view.resultScreenStars.size(), 3u);
  ASSERT_EQ(view.startDisable.size(), 3u);
  ASSERT_EQ(view.starParticles.size(), 3u);
  ASSERT_EQ(view.redStarSilheoute.size(), 3u);
  // The empty holder is on and the lit star is off, so a star is won by switching on the child
  // alone. As the star is a child of its holder, hiding the holder would hide the lit star too.
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_FALSE(view.resultScreenStars[i]->activeSelf());
    EXPECT_TRUE(view.startDisable[i]->activeSelf());
    EXPECT_EQ(view.resultScreenStars[i]->transform()->parent(), view.startDisable[i]->transform())
        << "a lit star stands in its holder";
    EXPECT_NE(view.startDisable[i]->GetComponent<engine::ui::Image>(), nullptr);
    EXPECT_NE(view.redStarSilheoute[i], nullptr);
  }
  // Both this parent and the screen under it start switched off, so both have to be switched on
  // before anything of the result is seen.
  EXPECT_EQ(view.resultScreenParent, view.resultScreen->transform()->parent()->gameObject());
  // The parts the result finds or walks to by the hierarchy.
  EXPECT_EQ(view.resultScreen->transform()->Find("ChineseEventOfferButton")->gameObject(), view.pitchOfferButton);
  // Only the existence of an object two levels above the mission button is required, not which
  // object it is.
  ASSERT_NE(view.missionButton->transform()->parent()->parent(), nullptr);
  // If the button stood directly under the buttons' parent, hiding the object above it would hide
  // that whole parent.
  EXPECT_NE(view.homeButton->transform()->parent(), view.buttonsParent->transform())
      << "the home button has a holder of its own to hide";
  EXPECT_NE(view.levelStatus->transform()->parent(), view.resultScreen->transform());
  EXPECT_NE(view.resultScreenAnimator, nullptr);
  EXPECT_NE(view.buttonsParentAnimator, nullptr);
  EXPECT_NE(view.challengeStartTicketDisable->GetComponent<engine::ui::Image>(), nullptr);
  for (const engine::SpritePtr& sprite :
       {view.levelRibbenRed, view.redTicketSilheoute, view.greyButton, view.CandyBlank, view.CandyPrize, view.CandyRed})
    EXPECT_NE(sprite, nullptr);

  // Every caption has its row in the text table.
  const std::vector<std::string> keys = LocalisedKeys();
  // Each key is checked from two sides: some label in the view must carry it, and the text table
  // must have a row for it. Either check alone would miss a caption nobody shows or a label with
  // no text.
  for (const char* key : {"retry", "resultNext", "resultHome", "tipAmount", "extraCustomers", "resultCoinsEarned",
                          "claim", "spaceStreetReward"}) {
    EXPECT_NE(std::find(keys.begin(), keys.end(), key), keys.end()) << key;
    EXPECT_TRUE(Localization::Exists(key)) << key;
  }
  // Asked of the table only, as no label of the freshly built view is required to carry this key.
  EXPECT_TRUE(Localization::Exists("levelFailed"));
}

// A lost level must read as lost: the game writes "Level Failed" in pure red
// on the lost ribbon, so the ribbon must not be red itself; and the stars of
// a lost level are empty holders, never filled stars a player counts as won.
TEST_F(ResultViewTest, ALostLevelsRibbonAndStarsReadAsLost) {
  // Samples the single pixel at half the width and half the height, so a 64 by 64 image is read at
  // (32, 32). The sprite and its image must exist, as neither is checked before being
  // dereferenced.
  const auto centre = [](const engine::SpritePtr& sprite) {
    const engine::Image& image = *sprite->image();
    return image.at(image.width() / 2, image.height() / 2);
  };
  // The sum below measures the distance from pure red, leaving alpha out. A ribbon of (100, 60,
  // 60) scores 155 + 60 + 60 = 275 and passes; one of (200, 40, 40) scores 55 + 40 + 40 = 135 and
  // fails.
  const engine::Rgba ribbon = centre(view.levelRibbenRed);
  // Far from the text's (255, 0, 0): the red text shows on it.
  EXPECT_GT(std::abs(255 - ribbon.r) + ribbon.g + ribbon.b, 250)
      << "ribbon " << int(ribbon.r) << "," << int(ribbon.g) << "," << int(ribbon.b);
  // The first lit star speaks for all three. Its object is still switched off, which does not keep
  // its image component from being read.
  const auto* lit = view.resultScreenStars[0]->GetComponent<engine::ui::Image>();
  const engine::Rgba won = centre(lit->sprite());
  for (const engine::SpritePtr& lost : view.redStarSilheoute) {
    const engine::Rgba c = centre(lost);
    EXPECT_LT(c.r + c.g + c.b, 200) << "a lost star's middle is dark, not filled in";
    // The ratio ties the two looks together: a lost centre summing to 70 needs a won centre above
    // 210, and at the darkness limit of 199 the won one must pass 597.
    EXPECT_GT(won.r + won.g + won.b, 3 * (c.r + c.g + c.b)) << "a won star stands out from a lost one";
  }
}

// Compares every handed-over reference first, then presses the buttons and tells the operations
// apart by the traces they leave. The presses share those globals, so their order matters.
TEST_F(ResultViewTest, WiringHandsEveryReferenceOverAndBindsEachButton) {
  resultscene::WireLevelResultState(view, *state);
  EXPECT_EQ(state->bgOverlay, view.bgOverlay);
  EXPECT_EQ(state->resultScreen, view.resultScreen);
  EXPECT_EQ(state->resultScreenAnimator, view.resultScreenAnimator);
  EXPECT_EQ(Targets(state->resultScreenStars), view.resultScreenStars);
  EXPECT_EQ(Targets(state->starParticles), view.starParticles);
  EXPECT_EQ(Targets(state->startDisable), view.startDisable);
  EXPECT_EQ(state->redStarSilheoute, view.redStarSilheoute);
  EXPECT_EQ(state->ChallengeResultTicketEnb, view.ChallengeResultTicketEnb);
  EXPECT_EQ(state->TicketParticles, view.TicketParticles);
  EXPECT_EQ(state->challengeStartTicketDisable, view.challengeStartTicketDisable);
  EXPECT_EQ(state->redTicketSilheoute, view.redTicketSilheoute);
  EXPECT_EQ(state->BlankWinningPrize, view.BlankWinningPrize);
  EXPECT_EQ(state->WinningPrize, view.WinningPrize);
  EXPECT_EQ(state->CandyRed, view.CandyRed);
  // The names are only required to be filled in; a single empty one among the three is enough to
  // fail.
  EXPECT_FALSE(state->CandyBlankName.empty() || state->CandyPrizeName.empty() || state->CandyRedName.empty());
  EXPECT_EQ(state->Bonus, view.Bonus);
  EXPECT_EQ(state->levelStatus, view.levelStatus);
  EXPECT_EQ(state->levelRibben, view.levelRibben);
  EXPECT_EQ(state->levelRibbenRed, view.levelRibbenRed);
  EXPECT_EQ(state->tipsEarned, view.tipsEarned);
  EXPECT_EQ(state->customersServed, view.customersServed);
  EXPECT_EQ(state->buttonsParent, view.buttonsParent);
  EXPECT_EQ(state->buttonsParentAnimator, view.buttonsParentAnimator);
  EXPECT_EQ(state->resultScreenNextButton, view.nextButton);
  EXPECT_EQ(state->missionButton, view.missionButton);
  // The state keeps the retry and home buttons by their images, while the view keeps the buttons,
  // so the image is fetched from the same object before comparing.
  EXPECT_EQ(state->retryButton, view.retryButton->GetComponent<engine::ui::Image>());
  EXPECT_EQ(state->homeButton, view.homeButton->GetComponent<engine::ui::Image>());
  EXPECT_EQ(state->greyButton, view.greyButton);
  EXPECT_EQ(state->bonusHelpButton, view.bonusHelpButton);
  EXPECT_EQ(state->bonusInfoPopup, view.bonusInfoPopup);
  EXPECT_EQ(state->bonusInfoPopupLabel, view.bonusInfoPopupLabel);
  EXPECT_EQ(state->bonusLockImage, view.bonusLockImage);
  EXPECT_EQ(state->city15RewardScreen, view.city15RewardScreen);
  EXPECT_EQ(state->pitchOfferButton, view.pitchOfferButton);
  EXPECT_EQ(state->levelSuccessParticle, view.levelSuccessParticle);
  // Each row pairs the state's handle with the view's label of the same name. A label added to the
  // wiring is checked only once it has a row here.
  for (auto [mine, theirs] : std::vector<std::pair<engine::Ref<engine::ui::Text>, engine::ui::Text*>>{
           {state->scoreLabel, view.scoreLabel},
           {state->scoreText, view.scoreText},
           {state->totalBalanceLabel, view.totalBalanceLabel},
           {state->totalBalanceText, view.totalBalanceText},
           {state->youEarnedText, view.youEarnedText},
           {state->rewardAmount, view.rewardAmount},
           {state->bonusAmountLabel, view.bonusAmountLabel},
           {state->bonusStatusLabel, view.bonusStatusLabel},
           {state->tipsEarnedLable, view.tipsEarnedLable},
           {state->customersServedLable, view.customersServedLable}})
    EXPECT_EQ(mine, theirs);

  // Each button reaches its own operation, once.
  for (engine::ui::Button* button : {view.retryButton, view.nextButton, view.homeButton, view.city15ClaimButton})
    EXPECT_EQ(button->onClick.GetPersistentEventCount(), 1) << button->gameObject()->name();
  // The carnival is registered before the first press, because next is recognised by the claim it
  // makes there.
  auto popups = std::make_shared<RewardPopups>();
  engine().SetService<contracts::Carnival>(popups);
  // City 0 is the one whose scene is named "City1", which the home press below must record.
  Global::cityID = 0;
  // A marker value: it must survive the press of next and be cleared by retry, which separates
  // those two bindings.
  Global::tipEarnedInCurrentLevel = 12;

  // The click event is raised directly, so the screen may stay hidden and no button needs to be
  // reachable by a tap.
  view.nextButton->onClick.Invoke();  // next: claims the shown carnival reward
  EXPECT_EQ(popups->claims, 1);
  EXPECT_EQ(Global::tipEarnedInCurrentLevel, 12);

  view.homeButton->onClick.Invoke();  // the city map
  EXPECT_EQ(Global::previousSceneName, "City1");
  EXPECT_EQ(popups->claims, 1);

  view.retryButton->onClick.Invoke();  // retry clears the level's counts and reloads the street
  EXPECT_EQ(Global::tipEarnedInCurrentLevel, 0);
  EXPECT_EQ(Global::previousSceneName, "");

  // The popup starts hidden, so opening and then closing it shows that the two buttons have
  // opposite effects.
  view.bonusHelpButton->GetComponent<engine::ui::Button>()->onClick.Invoke();
  EXPECT_TRUE(view.bonusInfoPopup->activeSelf()) << "the help button opens the bonus explanation";
  view.bonusInfoCloseButton->onClick.Invoke();
  EXPECT_FALSE(view.bonusInfoPopup->activeSelf());

  // Starting from 3 rather than 0 shows that the claim adds 20 to what is there, giving 23,
  // instead of overwriting it.
  GameManagerWallet::set_TG(3);
  // The reward screen is built hidden. Without showing it first, the last check would pass even if
  // the claim never closed it.
  view.city15RewardScreen->SetActive(true);
  view.city15ClaimButton->onClick.Invoke();
  EXPECT_EQ(GameManagerWallet::TG(), 23);
  EXPECT_FALSE(view.city15RewardScreen->activeSelf());
}

}  // namespace
}  // namespace resultviewtest
