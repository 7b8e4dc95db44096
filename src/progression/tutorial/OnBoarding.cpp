#include "progression/tutorial/OnBoarding.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/MethodRegistry.h"

using engine::GameObject;

// --- The text-refresh lists ---------------------------------------------------------------------

namespace {
constexpr std::array<int, 37> RefreshRow(std::initializer_list<int> listed) {
  std::array<int, 37> row{};
  int i = 0;
  for (int v : listed) row[i++] = v;
  for (int k = 0; k < 6; ++k) row[31 + k] = 197 + k;
  return row;
}
constexpr std::array<int, 37> WaffleRow() {
  std::array<int, 37> row{45, 168, 169, 169};
  for (int i = 4, v = 170; v <= 196; ++i, ++v) row[i] = v;
  for (int k = 0; k < 6; ++k) row[31 + k] = 197 + k;
  return row;
}
constexpr std::array<int, 37> RangeRow(int first, int last) {
  std::array<int, 37> row{45};
  for (int i = 1, v = first; v <= last; ++i, ++v) row[i] = v;
  for (int k = 0; k < 6; ++k) row[31 + k] = 197 + k;
  return row;
}
template <size_t N>
constexpr std::array<int, N> RangeList(int first) {
  std::array<int, N> list{45};
  for (size_t i = 1; i < N; ++i) list[i] = first + static_cast<int>(i) - 1;
  return list;
}
}  // namespace

const std::array<std::array<int, 37>, 9> OnBoarding::onboardingObjectNum{
    RefreshRow({35, 24, 25, 45, 1, 11, 15, 19, 31}),
    RefreshRow({45, 91, 100, 102, 111}),
    RefreshRow({45}),
    RangeRow(147, 167),
    RefreshRow({45}),
    RefreshRow({45}),
    RefreshRow({45, 0, 11, 15}),
    WaffleRow(),
    RangeRow(204, 217),
};
const std::array<int, 16> OnBoarding::city11OnboardingObjectNum = RangeList<16>(218);
const std::array<int, 7> OnBoarding::city12OnboardingObjectNum = RangeList<7>(233);
const std::array<int, 21> OnBoarding::city13OnboardingObjectNum = RangeList<21>(239);

// --- Life cycle ---------------------------------------------------------------------------------

OnBoarding::OnBoarding(const OnBoarding& other) = default;
OnBoarding::~OnBoarding() = default;

OnBoarding* OnBoarding::instance() {
  if (OnBoarding* cached = _instance.get()) return cached;
  if (!engine::Engine::TryCurrent()) return nullptr;
  OnBoarding* found = engine::FindObjectOfType<OnBoarding>(true);
  _instance = found;
  return found;
}

void OnBoarding::Awake() {
  RegisterOnBoardingMethods();
  OnBoarding* cached = _instance.get();
  if (cached && cached != this) {
    engine::Destroy(gameObject());
    return;
  }
  _instance = this;
  currentBoardingID_ = InGameBoardingIDs::defaultID;
  disableTimer_ = false;
  if (dragAnimator) {
    if (auto* holder = dragAnimator->gameObject()->parentObject()) holder->SetActive(false);
  }
  if (auto self = std::dynamic_pointer_cast<OnBoarding>(shared_from_this()))
    own_.installed.Install<contracts::Tutorial>(self);
}

void OnBoarding::OnDestroy() {
  own_.installed.RemoveAll();
  if (mergeCoroutine) StopCoroutine(mergeCoroutine);
  if (_instance.get() == this) _instance = nullptr;
}

void OnBoarding::OnApplicationQuit() { _instance = nullptr; }

// --- The contract -------------------------------------------------------------------------------

GameObject* OnBoarding::StepObject(int index) const {
  if (index < 0 || index >= static_cast<int>(inGameOnBoardingObjs_.size())) return nullptr;
  return inGameOnBoardingObjs_[static_cast<size_t>(index)].get();
}

GameObject* OnBoarding::inGameOnBoardingObj(InGameBoardingIDs id) { return StepObject(static_cast<int>(id)); }

std::vector<GameObject*> OnBoarding::inGameOnBoardingObjs() {
  std::vector<GameObject*> out;
  out.reserve(inGameOnBoardingObjs_.size());
  for (const auto& r : inGameOnBoardingObjs_) out.push_back(r.get());
  return out;
}

bool OnBoarding::IsStepObjectShown(InGameBoardingIDs id) {
  GameObject* go = StepObject(static_cast<int>(id));
  return go && go->activeSelf();
}

void OnBoarding::SetOrderFlag(contracts::OnBoardingOrderFlag flag) {
  using F = contracts::OnBoardingOrderFlag;
  switch (flag) {
    case F::orderedPastaFirstTime:
      orderedPastaFirstTime_ = true;
      break;
    case F::orderedCoffeeFirstTime:
      orderedCoffeeFirstTime_ = true;
      break;
    case F::orderedGarlicBreadFirstTime:
      orderedGarlicBreadFirstTime_ = true;
      break;
    case F::pizzaOrderedFirstTime:
      pizzaOrderedFirstTime_ = true;
      break;
    case F::pizzaBakeWithOliveTutorial:
      pizzaBakeWithOliveTutorial_ = true;
      break;
    case F::orderedMashPotatoFirstTime:
      orderedMashPotatoFirstTime = true;
      break;
    case F::orderedPorkChopsFirstTime:
      orderedPorkChopsFirstTime = true;
      break;
    case F::orderedMacCheeseFirstTime:
      orderedMacCheeseFirstTime = true;
      break;
    case F::orderedCornDogFirstTime:
      orderedCornDogFirstTime = true;
      break;
    case F::orderedSquareCake:
      orderedSquareCake_ = true;
      break;
    case F::orderedGlazedSquareCake:
      orderedGlazedSquareCake_ = true;
      break;
  }
}

// --- Showing and ending steps -------------------------------------------------------------------

void OnBoarding::DisplayInGameOnBoarding(InGameBoardingIDs id) { currentBoardingID_ = id; }

void OnBoarding::HideInGameOnBoarding(InGameBoardingIDs id) {}

void OnBoarding::SwitchOffBoardingAndStartLevel() {
  onBoardingPlaying_ = false;
  if (customerHandler) customerHandler->SetActive(true);
  if (gameManager) gameManager->SetActive(true);
  currentBoardingID_ = InGameBoardingIDs::defaultID;
}

void OnBoarding::CheckForOnboarding() {}
void OnBoarding::MergeEventFtueSignalListener() { CheckForOnboarding(); }
void OnBoarding::CreateHudIconSignalListener() { CheckForOnboarding(); }
engine::Routine OnBoarding::CheckMergeEventOnboarding() { co_return; }
void OnBoarding::OnScreenChanged(int screen) {}
bool OnBoarding::IsAnyPopupActive() { return onBoardingPlaying_; }

void OnBoarding::LocalizeAgainOnboarding() {}

void OnBoarding::DisplayBurntSauceTutorial(int id) {}

void RegisterOnBoardingMethods() {
  using engine::MethodRegistry;
  MethodRegistry::Register<OnBoarding>("ToggleGirlAnimation", &OnBoarding::ToggleGirlAnimation);
  MethodRegistry::Register<OnBoarding>("EnableCookbookIcon", &OnBoarding::EnableCookbookIcon);
  // The overlay buttons of the event and festival steps.
  MethodRegistry::Register<OnBoarding>("TappedOnPelbinEventButtonForOnBoarding",
                                       &OnBoarding::TappedOnPelbinEventButtonForOnBoarding);
  MethodRegistry::Register<OnBoarding>("TappedOnPelbinEventNoBurnButtonForOnBoarding",
                                       &OnBoarding::TappedOnPelbinEventNoBurnButtonForOnBoarding);
  MethodRegistry::Register<OnBoarding>("TappedOnPelbinEventevelToPlayButtonForOnBoarding",
                                       &OnBoarding::TappedOnPelbinEventevelToPlayButtonForOnBoarding);
  MethodRegistry::Register<OnBoarding>("TappedOnSuperChefButtonForOnBoarding",
                                       &OnBoarding::TappedOnSuperChefButtonForOnBoarding);
  MethodRegistry::Register<OnBoarding>("TappedOnSuperChefNoBurnButtonForOnBoarding",
                                       &OnBoarding::TappedOnSuperChefNoBurnButtonForOnBoarding);
  MethodRegistry::Register<OnBoarding>("TappedOnSuperChefTicketPressForOnBoarding",
                                       &OnBoarding::TappedOnSuperChefTicketPressForOnBoarding);
  MethodRegistry::Register<OnBoarding>("TappedOnStreakEventForOnBoarding",
                                       &OnBoarding::TappedOnStreakEventForOnBoarding);
  MethodRegistry::Register<OnBoarding>("TappedOnRaceEventForOnBoarding", &OnBoarding::TappedOnRaceEventForOnBoarding);
  MethodRegistry::Register<OnBoarding>("TappedOnRidoveForOnBoarding", &OnBoarding::TappedOnRidoveForOnBoarding);
  MethodRegistry::Register<OnBoarding>("TappedOnXsollaHudIconFtue", &OnBoarding::TappedOnXsollaHudIconFtue);
  MethodRegistry::Register<OnBoarding>("TappedOnXsollaPackIconFtue", &OnBoarding::TappedOnXsollaPackIconFtue);
  MethodRegistry::Register<OnBoarding>("TappedOnCollectHeartBlackScreen", &OnBoarding::TappedOnCollectHeartBlackScreen);
  MethodRegistry::Register<OnBoarding>("TappedOnNoBurnBlackScreen", &OnBoarding::TappedOnNoBurnBlackScreen);
  MethodRegistry::Register<OnBoarding>("TappedOnWelcomeRuvaneBlackScreen",
                                       &OnBoarding::TappedOnWelcomeRuvaneBlackScreen);
  MethodRegistry::Register<OnBoarding>("TappedOnGoldenKeyBlackScreen", &OnBoarding::TappedOnGoldenKeyBlackScreen);
  MethodRegistry::Register<OnBoarding>("TappedOnGoldenKeyPurchaseBtn", &OnBoarding::TappedOnGoldenKeyPurchaseBtn);
  MethodRegistry::Register<OnBoarding>("OpenGoldenKeyDuringOnboarding", &OnBoarding::OpenGoldenKeyDuringOnboarding);
  MethodRegistry::Register<OnBoarding>("TappedOnPlayBtn", &OnBoarding::TappedOnPlayBtn);
  MethodRegistry::Register<OnBoarding>("TappedOnFestivalBeginsBlackScreen",
                                       &OnBoarding::TappedOnFestivalBeginsBlackScreen);
  MethodRegistry::Register<OnBoarding>("TappedOnCompleteAllLevelBlackScreen",
                                       &OnBoarding::TappedOnCompleteAllLevelBlackScreen);
  MethodRegistry::Register<OnBoarding>("TappedOnEarnKeyRewardsBlackScreen",
                                       &OnBoarding::TappedOnEarnKeyRewardsBlackScreen);
  MethodRegistry::Register<OnBoarding>("TappedOnRewardToGetStartedBlackScreen",
                                       &OnBoarding::TappedOnRewardToGetStartedBlackScreen);
  MethodRegistry::Register<OnBoarding>("TappedOnLevelFailedBlackScreen", &OnBoarding::TappedOnLevelFailedBlackScreen);
}
