#pragma once
// Small helpers the street composition routines share: pieces under a
// plate's holder, pictures by upgrade level, the tutorial and the sound.
// Internal to this folder.

#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

#include "app/sound/SoundState.h"
#include "contracts/Tutorial.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "gameplay/kitchen/composition/CompositionLinks.h"
#include "gameplay/kitchen/plates/ProductManager.h"

namespace composition {

void PlaySFX(SoundState state);

// --- The plate's scene ---------------------------------------------------------------
// The slot's number (PlateDetails.ID); -1 for a plate without a slot.
int SlotId(const ProductManager& plate);
// The object is there and switched on itself.
bool IsShown(const engine::GameObject* object);
engine::GameObject* ChildAt(const engine::GameObject* parent, int index);
engine::GameObject* FirstChild(const engine::GameObject* parent);
engine::GameObject* ChildNamed(const engine::GameObject* parent, std::string_view name);
// The object is there and its name holds `part`.
bool NameContains(const engine::GameObject* object, std::string_view part);
// The ingredient id a piece carries; nothing when it carries none.
std::optional<int> IngredientOf(const engine::GameObject* piece);
// Shows every child of `parent` carrying the id; how many were shown.
int ShowEveryPiece(const engine::GameObject* parent, int ingredientId);
// Shows the first piece carrying the id and that piece's own first child.
engine::GameObject* ShowPieceWithInner(ProductManager& plate, int ingredientId);
bool ContainsAny(const ProductManager& plate, std::initializer_list<int> ids);
// Copies what a stack, slab or bag shows onto the plate: for every shown
// child of `source` its ingredient id goes onto the plate (unless the plate
// holds it already) and the child of the plate's holder with the same name is
// shown.
void CopyShownContent(ProductManager& plate, const engine::GameObject* source);

// --- Pictures ---------------------------------------------------------------------------
// The stored upgrade level of entry `entry` of the current street's
// ingredient list; 0 when there is no such entry.
int StoredLevel(int entry);
// The level a picture of entry `entry` is drawn at on streets 1 to 9: 3 in
// super-chef mode, else the stored level.
int PictureLevel(int entry);
// Gives the piece pictures[level]; leaves it as it is when the piece, its
// sprite renderer or that entry is missing.
void SetPicture(engine::GameObject* piece, const std::vector<engine::SpritePtr>& pictures, int level);
// Switches the piece's sprite renderer on.
void EnablePicture(engine::GameObject* piece);

// The first object of the loaded scenes carrying the holder T; null when none.
template <class T>
T* FindHolder() {
  return engine::FindObjectOfType<T>();
}

// --- One main dish and sides --------------------------------------------------------------
// The tex-mex, oriental and space-street plates: one of three main dishes
// and any sides, in any order.
struct MainAndSides {
  int firstMain;  // the three main dishes: firstMain to firstMain + 2
  int firstSide;  // ids from here on are sides
  int lastId;     // the street's last ingredient
  SoundState sound;
};
// The whole step: guards, sound, acceptance, then the common tail from
// startingPrice (ids firstMain to lastId priced at their own entry, any other
// id like the id before it) and the matcher.
void ComposeMainAndSides(ProductManager& plate, int id, const MainAndSides& street, int startingPrice,
                         ProductManager::Matcher matcher);

// --- The tutorial ------------------------------------------------------------------------
contracts::Tutorial& Tutorial();
bool TutorialPlaying();
// A step is playing and it is `step`.
bool TutorialPlayingAt(InGameBoardingIDs step);
// Hides step `from` and shows step `to`.
void MoveStep(InGameBoardingIDs from, InGameBoardingIDs to);

}  // namespace composition
