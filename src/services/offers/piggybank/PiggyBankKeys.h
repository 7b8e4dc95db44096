#pragma once
// The piggy bank's saved keys: the gems in the bank, the player level its
// size was chosen at, the moment it became full (and whether that moment is
// written), and the product of the bank last offered, so that a purchase the
// store hands back after a restart is still recognised before remote
// configuration answers.

#include "core/savedkeys/SavedKeys.h"

namespace offers::piggybank {

inline constexpr SavedKey kPiggyBankKeyList[] = {
    {"TotalGemsCollectedInPiggyBank", SavedKeyScope::Progress}, {"XpForCurrentPiggyBank", SavedKeyScope::Progress},
    {"PiggyBankTimerDateSetted", SavedKeyScope::Progress},      {"piggyBankTimerStartTime", SavedKeyScope::Progress},
    {"PiggyBankOfferedProduct", SavedKeyScope::DeviceOnly},
};
inline constexpr SavedKeyTable kPiggyBankKeys{"PiggyBank", kPiggyBankKeyList};

}  // namespace offers::piggybank
