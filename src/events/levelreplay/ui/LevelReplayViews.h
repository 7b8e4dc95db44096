#pragma once
// Level replay's screens that the popup queue opens by itself: the coming-
// soon announcement (the feature is on its way; its first showing starts the
// unlock countdown), the star-levels-unlocked announcement (its text for a
// player who had already finished a street, or for a new one) and the
// postcard-piece screen (a three-star star level's piece, drawn and kept as
// it shows). They come with the event bundle, so LevelReplayabilityUiManager
// makes none before it is in; each is made once per scene, then only shown
// and hidden, and each close or continue button plays the tap and hides it,
// which is also the back key's way.
//
//   LevelReplayabilityUiManager& ui = LevelReplayabilityUiManager::Instance();
//   ui.OpenPostCardEarnScreen(3);  // street 3's next piece
//   if (ui.OnBack()) return;       // the first shown screen took the key

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "contracts/Rewards.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "events/festival/screens/FestivalScreens.h"
#include "events/kit/EventPopups.h"
#include "events/kit/EventView.h"
#include "events/levelreplay/LevelReplayViewsPort.h"

namespace events::levelreplay {
class LevelReplayService;
}

namespace events::levelreplay::ui {

// The run's manager; null without the feature's object.
LevelReplayService* Manager();

class LevelReplayView : public kit::EventView {
 public:
  virtual void OnCloseTap();
};

class ComingSoonAnnouncementScreen : public LevelReplayView {
  TRV_COMPONENT(ComingSoonAnnouncementScreen, "Corvane.Tarvello.LevelReplayability.Ui.ComingSoonAnnouncementScreen")

 public:
  engine::Ref<engine::ui::Text> completeText;

  void OnEnable() override;
  // The first showing starts the countdown towards the star levels.
  void Start() override;
  void OnCloseButtonTap() { OnCloseTap(); }

  // "LR_ComingSoon_Descr_1" followed by "LR_ComingSoon_Descr_2".
  static std::string DescriptionText();
};

class StarLevelAnnouncementScreen : public LevelReplayView {
  TRV_COMPONENT(StarLevelAnnouncementScreen, "Corvane.Tarvello.LevelReplayability.Ui.StarLevelAnnouncementScreen")

 public:
  engine::Ref<engine::ui::Text> completeText;

  void OnEnable() override;
  void OnContinueButtonTap() { OnCloseTap(); }
  void OnCloseButtonTap() { OnCloseTap(); }

  // "LR_Active_Descr_1_OLDUser" for a player who had finished a street when
  // the feature first looked, else "LR_Active_Descr_1_NewUser"; "{1}" and
  // "{3}" open the blue and the green, "{2}" and "{4}" close them.
  static std::string DescriptionText(bool oldUser);
};

class PostCardEarnScreen : public LevelReplayView {
  TRV_COMPONENT(PostCardEarnScreen, "Corvane.Tarvello.LevelReplayability.Ui.PostCardEarnScreen")

 public:
  engine::Ref<engine::ui::Image> postCardPiceseImg;
  int cityIdx = -1;
  // The piece handed over at the last SetData; -1 when none was left.
  int pieceId = -1;

  // Draws the street's next piece, keeps it and shows its picture.
  void SetData(int street);
  // Hides, then tells the maps a piece was collected (they look for the next).
  void OnContinueButtonTap();
  void OnCloseTap() override { OnContinueButtonTap(); }
};

// One street's stamp on the postcard collection: its name, its pieces out
// of ten, a cover while it has none, and once its card is whole the claim
// button (reward not paid) or the completion stamp (paid).
class PostCardUnit : public engine::Behaviour {
  TRV_COMPONENT(PostCardUnit, "Corvane.Tarvello.LevelReplayability.Ui.Component.PostCardUnit")

 public:
  engine::Ref<engine::ui::Text> titleTxt;
  engine::Ref<engine::ui::Image> progressBar;
  engine::Ref<engine::ui::Text> progressBarTxt;
  engine::Ref<engine::ui::Button> claimBtn;
  engine::Ref<engine::GameObject> postCardCompletionStamp;
  engine::Ref<engine::GameObject> postCardLocked;
  engine::Ref<engine::GameObject> notificationIcon;
  int cityIndex = -1;
  bool isPostCardCompleted = false;

  void SetPostCardData(int street, int pieces);
  void SetPostCardProgress(int pieces);
  // Pays the street's whole card once and shows what it paid.
  void OnClaimButtonTap();
  // The stamp: the street's postcard as far as it goes.
  void OnPostCardTap();
  // The cover of a street without a piece: how to get its postcard.
  void OnLockedPostCardTap();
};

// The missing postcard: which street's star levels give its pieces.
class PostCardLockedScreen : public LevelReplayView {
  TRV_COMPONENT(PostCardLockedScreen, "Corvane.Tarvello.LevelReplayability.Ui.PostCardLockedScreen")

 public:
  engine::Ref<engine::ui::Text> completeLevelTxt;

  // "LR_Missing_Descr_1" with "[N]" the street's name ("/n" breaks the line).
  void SetData(int street);
  void OnContinueButtonTap() { OnCloseTap(); }
  static std::string DescriptionText(int street);
};

// The postcard collection: one stamp per street with star levels.
class PostCardCollectionScreen : public LevelReplayView {
  TRV_COMPONENT(PostCardCollectionScreen, "Corvane.Tarvello.LevelReplayability.Ui.PostCardCollectionScreen")

 public:
  // Makes the stamp at `index` (0 = the first street with star levels)
  // under `content`, the stamps' parent.
  std::function<PostCardUnit*(engine::Transform* content, int index)> postCardObj;
  engine::Ref<engine::Transform> content;
  // Shown while no street has a piece.
  engine::Ref<engine::GameObject> postCardFeaturelocked;
  // Shown once a street has a piece: how the postcards work.
  engine::Ref<engine::GameObject> infoIcon;

  void OnEnable() override;
  // Makes the missing stamps and refreshes all of them.
  void CheckPostCardStamps();
  PostCardUnit* StampOf(int street) const;
  void OnCloseButtonTap() { OnCloseTap(); }
  void OnInfoButtonTap();
};

// How level replay works: page 0 the star levels, page 1 the postcards.
class StarLevelInfoScreen : public LevelReplayView {
  TRV_COMPONENT(StarLevelInfoScreen, "Corvane.Tarvello.LevelReplayability.Ui.StarLevelInfoScreen")

 public:
  std::vector<engine::Ref<engine::GameObject>> infoScreenList;
  engine::Ref<engine::ui::Text> infoText3;

  void OnEnable() override;
  void SetData(int page);
  void OnContinueButtonTap();
  void OnCloseTap() override { OnContinueButtonTap(); }
};

// A star level short of its star requirement: the stars it asks for and the
// stars the street holds; continue explains the star levels.
class StarLevelLockedScreen : public LevelReplayView {
  TRV_COMPONENT(StarLevelLockedScreen, "Corvane.Tarvello.LevelReplayability.Ui.StarLevelLockedScreen")

 public:
  engine::Ref<engine::ui::Text> getStartxt;
  engine::Ref<engine::ui::Text> totalStartxt;

  void SetData(int street, int level);
  // The star levels' info page, this screen closed.
  void OnContinueButtonTap();
  void OnCloseButtonTap() { OnCloseTap(); }
};

// The download popup of a postcard bundle the player asked for: its progress
// or, offline, the no-internet panel, headed by the street's name. Its close
// stops the street's download.
class LRCommonPopup : public LevelReplayView {
  TRV_COMPONENT(LRCommonPopup, "Corvane.Tarvello.LevelReplayability.Ui.LRCommonPopup")

 public:
  engine::Ref<engine::ui::Image> progressBar;
  engine::Ref<engine::ui::Text> progressText;
  engine::Ref<engine::ui::Text> headerText;
  engine::Ref<engine::GameObject> downloadPopup;
  engine::Ref<engine::GameObject> noInternetPopup;
  int cityStateID = -1;

  void SetProgress(float fraction);
  void SetHeader(const std::string& text);
  void ShowDownloadPopup();
  void ShowNoInternetPopup();
  void SetCityStateID(int street) { cityStateID = street; }
  void OnCloseButtonTap();
  void OnCloseTap() override { OnCloseButtonTap(); }
};

// A row of reward slots (picture and amount); the shown ones stand centred
// on the row the template lays out.
struct PostCardRewardUI {
  std::vector<engine::Ref<engine::GameObject>> rewardObjs;
  std::vector<engine::Ref<engine::ui::Text>> rewardTxts;
  std::vector<engine::Ref<engine::ui::Image>> rewardIcons;

  // A slot per reward above 0, in the list's order.
  void Fill(const std::vector<contracts::RewardsData>& rewards);
  // The picture of a reward's slot.

 private:
  engine::Vector2 rowStart_;
  float rowStep_ = 0;
  bool rowLaidOut_ = false;
};

// A reward type's effect on the reward screen.
struct RewardsParticleData {
  contracts::RewardDataType rewardDataType = contracts::RewardDataType::Coins;
  engine::Ref<engine::GameObject> particleEffectObj;
};

// What a whole postcard paid (paid already, the HUD's balances held): its
// cards come one by one from a pool of festival reward cards, and collect
// (its button or the back key, once) plays the cards' flashes and each
// reward type's effect, lets the HUD show the new balances and, a moment
// later, leaves the whole card in view.
class StarLevelRewardScreen : public LevelReplayView {
  TRV_COMPONENT(StarLevelRewardScreen, "Corvane.Tarvello.LevelReplayability.Ui.StarLevelRewardScreen")

 public:
  using RewardCard = Corvane::Tarvello::RuvaneFestival::Ui::RewardCard;
  static constexpr float kFirstCardDelay = 0.5f;
  static constexpr float kCardStep = 0.25f;
  static constexpr float kEffectsSeconds = 1.4f;

  engine::Ref<RewardCard> rewardCardTemplate;
  engine::Ref<engine::Transform> holder;
  std::vector<RewardsParticleData> lstRewardEffects;
  // The cards shown now, and every card made (the pool).
  std::vector<engine::Ref<RewardCard>> lstRewardCards;
  std::vector<engine::Ref<RewardCard>> availableRewardCards;
  // The effect of each reward type shown, to play on collect.
  std::map<contracts::RewardDataType, engine::Ref<engine::GameObject>> effectsToEnable;
  std::function<void()> onCollectCallBack;
  bool isClosing = false;
  int cityIndex = -1;

  // Fills the cards anew (a running fill stops), one per reward above 0.
  void SetRewardData(int street, const std::vector<contracts::RewardsData>& rewards, std::function<void()> onCollect);
  RewardCard* GetUnUsedRewardcard();
  void DisableRewards();
  void DisableRewardsEffect();
  void EnableRewardsEffect();
  void AddEffects(contracts::RewardDataType type);
  void OnCollectButtonTap();
  void OnCloseTap() override { OnCollectButtonTap(); }
  // Set by the claim that held the HUD's balances for this screen.
  bool holdsHud = false;

  void OnDisable() override;

 private:
  void ReleaseHud();
  static engine::Routine PopulateRewardData(engine::Ref<StarLevelRewardScreen> self,
                                            std::vector<contracts::RewardsData> rewards);
  static engine::Routine PlayEffectsAndClose(engine::Ref<StarLevelRewardScreen> self);
  engine::Coroutine rewardPopulate_;
};

enum class PostCardState { Incomplete = 0, Complete = 1 };

// One street's postcard: its ten pieces, coloured where collected and grey
// where not, with the count; complete, the whole card over them; and the
// rewards the card pays.
class PostCardScreen : public LevelReplayView {
  TRV_COMPONENT(PostCardScreen, "Corvane.Tarvello.LevelReplayability.Ui.PostCardScreen")

 public:
  engine::Ref<engine::ui::Text> txtTittle;
  std::vector<engine::Ref<engine::ui::Image>> postCardPiecesList;
  engine::Ref<engine::ui::Text> progressText;
  engine::Ref<engine::GameObject> postCardComplete;
  engine::Ref<engine::ui::Image> postCardCompletedImg;
  engine::Ref<engine::ui::Text> rewardText;
  PostCardRewardUI postCardRewardUI;
  int cityIndex = -1;
  PostCardState state = PostCardState::Incomplete;

  void SetData(int street, PostCardState cardState);
  void OnCloseButtonTap() { OnCloseTap(); }

  // "LR_Collect_Pieces_1" with "[N/N]" the pieces collected out of ten.
  static std::string PiecesText(int collected);
};

// The screens, in the order the back key visits them.
enum class LRScreen {
  postCardEarn,
  starLevelInfo,
  postCardView,
  postCardLocked,
  starLevelReward,
  postCardCollection,
  comingSoon,
  starLevelAnnouncement,
  starLevelLocked,
  downloadPopup
};

struct LRPrefabType {
  LRScreen screen;
  std::string_view prefabName;
};
const std::vector<LRPrefabType>& LRPrefabNames();
std::string_view GetPrefabName(LRScreen screen);

class LevelReplayabilityUiManager final : public LevelReplayViewsPort,
                                          public kit::EventPopups<LRScreen, LevelReplayView> {
 public:
  LevelReplayabilityUiManager();

  void OpenComingSoonAnnouncementScreen() override;
  void OpenStarLevelAnnouncementScreen() override;
  void OpenPostCardEarnScreen(int street) override;
  void OpenPostCardCollectionScreen();
  void OpenPostCardLockedScreen(int street);
  void OpenStarLevelInfoScreen(int page);
  void OpenStarLevelLockedScreen(int street, int level);
  void OpenDownloadScreen(int street) override;
  void OpenNoInternetScreen(int street) override;
  void SetDownloadProgress(float fraction) override;
  void CloseDownloadPopup() override;
  // Fills the street's postcard view and shows it when `openPopup`; without
  // its bundle it asks for it (with the download popup) and shows nothing.
  void OpenPostCardScreen(int street, bool openPopup, PostCardState state);
  // The postcard view as last filled.
  void OpenPostCardScreen();
  // Pays the street's complete card (claimed and saved before it is paid)
  // and shows the reward; nothing when the card is not whole or was paid.
  bool OpenStarLevelRewardScreen(int street);
  std::vector<PopUp*> LoadAutoPopups() override;
  bool OnBack() override;
  bool AnyScreenShown() override { return IsAnyPopupActive(); }

  static LevelReplayabilityUiManager& Instance();
  static void InstallForRun();

 protected:
  bool TemplatesAvailable(LRScreen screen) const override;
};

}  // namespace events::levelreplay::ui
