#pragma once
// Street sprite binding: at every level start the art of the current street's
// kitchen and appliances is looked up by name in the street's sprite map (the
// sprites of its content bundle, Game::spriteDict) and stored into their sprite
// fields (SpriteHolders.h and each kitchen's own holder header), the dessert
// tray gets the pictures of the dessert's stored level, and the sprite swap of
// the street's tagged objects is started (Game::ChangeSprite). Streets 0, 1, 6
// and 21 to 23 bind nothing; the festival street (24) reads map 23.
//
// The in-game screen starts AssignSprites on itself right after it has reset
// the level's counters and before it schedules the goal display. Every
// binding happens inside that call: the routine's first step runs in
// StartCoroutine; it then waits for the end of the frame and finishes.
//
// Deliberate choices:
//  - a name the street map lacks does not stop the binding at that point
//    (everything after it would keep the scene's art with no word in the
//    game's log beyond one failure); each missing name is logged as an error
//    naming the street and the sprite, that field keeps what the scene gave
//    it and the binding goes on. The donut street (20) keeps its own rule: a
//    missing name is recorded in missingSprites and the field is emptied;
//  - a kitchen, appliance or tray a street's list needs but the scene lacks is
//    logged and its bindings skipped, instead of stopping the street;
//  - a name table or sprite array shorter than a loop needs, and a stored
//    level outside a tray's table, are logged and skipped;
//  - a street map that is empty (its bundle not loaded) is logged once and
//    nothing of the street is bound (no flood of one error per name).
// Main thread only.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"

class StreetSpriteBinder {
 public:
  // Prefix of the binding's log lines.
  static constexpr std::string_view kLogTag = "[SpriteBinding]";

  // InGameState.AssignSprites: binds the street Global::cityID names. owner
  // hosts the routine and the sprite swap; missingSprites (may be null)
  // receives the donut street's missing names. Start it with
  // owner->StartCoroutine(StreetSpriteBinder::AssignSprites(owner, &list)).
  static engine::Routine AssignSprites(engine::Behaviour* owner, std::vector<std::string>* missingSprites);

  // InGameState.GetSpriteFromBundle: the sprite of key in the map of cityId
  // (a map index, 0 to 23), or null after appending MissingKeyLine(key).
  static engine::SpritePtr GetSpriteFromBundle(int cityId, std::string_view key,
                                               std::vector<std::string>& missingSprites);
  // "Key <b>" + key + "</b> is not found".
  static std::string MissingKeyLine(std::string_view key);
  // The index of Game::spriteDict a street reads: its id, 23 for the festival
  // street; -1 for an id outside 0 to 24.
  static int SpriteMapIndex(int street);
};
