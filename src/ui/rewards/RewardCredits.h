#pragma once
// The crediting steps of the reward flights, shared by the spawner (launch
// credits, and flights whose object cannot be made) and the collectables
// (arrival credits). Inside the rewards library.

namespace rewards {

// The reward an object carries to its counter.
struct CarriedReward {
  bool isXP = false;
  int achievementId = -1;
  int missionSetID = -1;
  int missionID = -1;
  int questId = -1;
  bool questCreditedAtLaunch = false;
};

// Credits a daily quest's gems (gems) or coins as its flight starts: the
// milestone reward for an id above the number of quests, else the quest's
// own (the wallet redraws the HUD) and reports currency_sourced. Nothing for
// an id that names no quest.
void CreditDailyQuestAtLaunch(int questId, bool gems);

// What the last object of a flight settles. presentOnMenuHUD: it arrived on
// the menu HUD, so a level reached is presented at once; physicsPath: it
// arrived by the physics path, where the daily-quest fall-back applies.
void SettleCarriedReward(const CarriedReward& reward, bool presentOnMenuHUD, bool physicsPath);

// MainMenuState::UpdateTreasury on the main menu, when there is one.
void RefreshTreasury();

// A tutorial step is playing (OnBoarding.onBoardingPlaying).
bool TutorialPlaying();

}  // namespace rewards
