#pragma once
// The special items' saved keys: for each dessert or special item, whether
// the player has refilled it once (the first refill's price differs); the
// fish-and-chips street's cherry tart keeps the game's older key.

#include "core/savedkeys/SavedKeys.h"

inline constexpr SavedKey kSpecialItemKeyList[] = {
    {"cherryBakewellTarts"},
    {"refilledOnceAsianPudding"},
    {"refilledOnceBBQ_KeyLime"},
    {"refilledOnceBlackForestCake"},
    {"refilledOnceCakePop"},
    {"refilledOnceCaramelBrownie"},
    {"refilledOnceChocolateTruffle"},
    {"refilledOnceChurros"},
    {"refilledOnceCookies"},
    {"refilledOnceCupcake"},
    {"refilledOnceDanishPastry"},
    {"refilledOnceDonuts"},
    {"refilledOnceFortuneCookies"},
    {"refilledOnceRamen_Mochi"},
    {"refilledOnceSI1"},
    {"refilledOnceSI2"},
    {"refilledOnceTaco_Flan"},
    {"refilledOnceTandoor_Halwa"},
    {"refilledOnceTresLechesCake"},
};
inline constexpr SavedKeyTable kSpecialItemKeys{"SpecialItems", kSpecialItemKeyList};
