// The tap handlers that the event and feature screens call when the player taps what their step
// points at.

#include "progression/tutorial/OnBoarding.h"

void OnBoarding::TappedOnPelbinEventButtonForOnBoarding() {}
void OnBoarding::TappedOnPelbinEventNoBurnButtonForOnBoarding() {}
void OnBoarding::TappedOnPelbinEventevelToPlayButtonForOnBoarding() {}
void OnBoarding::TappedOnSuperChefButtonForOnBoarding() {}
void OnBoarding::TappedOnSuperChefNoBurnButtonForOnBoarding() {}
void OnBoarding::TappedOnSuperChefTicketPressForOnBoarding() {}
void OnBoarding::TappedOnStreakEventForOnBoarding() {}
void OnBoarding::TappedOnRaceEventForOnBoarding() {}
void OnBoarding::TappedOnRidoveForOnBoarding() {}
void OnBoarding::TappedOnXsollaHudIconFtue() {}
void OnBoarding::TappedOnXsollaPackIconFtue() {}
void OnBoarding::TappedOnCollectHeartBlackScreen() {}
void OnBoarding::TappedOnNoBurnBlackScreen() {}
void OnBoarding::TappedOnWelcomeRuvaneBlackScreen() {}
void OnBoarding::TappedOnGoldenKeyBlackScreen() {}
void OnBoarding::TappedOnGoldenKeyPurchaseBtn() {}
void OnBoarding::OpenGoldenKeyDuringOnboarding() {}
void OnBoarding::TappedOnPlayBtn() {}
void OnBoarding::TappedOnFestivalBeginsBlackScreen() {}
void OnBoarding::TappedOnCompleteAllLevelBlackScreen() {}
void OnBoarding::TappedOnEarnKeyRewardsBlackScreen() {}
void OnBoarding::TappedOnRewardToGetStartedBlackScreen() {}
void OnBoarding::TappedOnLevelFailedBlackScreen() {}
