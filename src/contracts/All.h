#pragma once
// Every contract header, for the registration list and its test.

// ----- analytics, remote configuration, notifications -----

// ----- ads, store and purchases, offers -----

// ----- tutorial, missions, quests and daily rewards, achievements -----
#include "contracts/Achievements.h"
#include "contracts/DailyChallenge.h"
#include "contracts/DailyReward.h"
#include "contracts/Missions.h"
#include "contracts/Quests.h"
#include "contracts/Tutorial.h"

// ----- events and their masters -----

// ----- leagues and leaderboards, level replay, cloud save and login, social, partners -----

// ----- street kitchens -----
