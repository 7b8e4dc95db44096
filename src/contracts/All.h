#pragma once
// Every contract header, for the registration list and its test.

// ----- analytics, remote configuration, notifications -----

// ----- ads, store and purchases, offers -----

// ----- tutorial, missions, quests and daily rewards, achievements -----

// ----- events and their masters -----

// ----- leagues and leaderboards, level replay, cloud save and login, social, partners -----

// ----- street kitchens -----

// ----- upgrade screens -----
#include "contracts/UpgradeScreens.h"
