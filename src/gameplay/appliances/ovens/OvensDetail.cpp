/*
 * Gives the ovens shared helpers for reading ingredient keys, looking up ingredient records on
 * scene objects, pulsing a glow and passing achievements, missions and analytics on to their
 * contracts. AddKeyIngredients splits a key with KeyPieces, parses the parts with PieceNumber and
 * adds the ids to a product record. The object helpers accept a null or destroyed object and
 * answer with a neutral result, so callers can chain them without checks of their own.
 */
#include "gameplay/appliances/ovens/OvensDetail.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "app/menusystem/MenuSystem.h"
#include "app/sound/SoundManager.h"
#include "contracts/Analytics.h"
#include "contracts/Contract.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/physics/Collider.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/catalogue/UpgradeRecords.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "state/experience/PlayerExperienceLinks.h"
#include "state/global/Global.h"

namespace ovens {

void CheckGPAchievement(contracts::GPAchievementID id) {
  contracts::Get<contracts::Achievements>().CheckGPAchievement(id);
}
void CheckMissions() { contracts::Get<contracts::Missions>().CheckMissions(); }
void SendAnalytics(contracts::AnalyticsEventName eventName) {
  contracts::Get<contracts::Analytics>().SendAnalyticsEvent(eventName);
}

// Empty parts are kept: "3,,7" gives "3", "" and "7", and an empty key gives one empty piece. The
// pieces are views into the key's own characters, so they must not outlive it.
std::vector<std::string_view> KeyPieces(std::string_view key) {
  std::vector<std::string_view> pieces;
  size_t from = 0;
  for (;;) {
    const size_t comma = key.find(',', from);
    if (comma == std::string_view::npos) {
      pieces.push_back(key.substr(from));
      return pieces;
    }
    pieces.push_back(key.substr(from, comma - from));
    from = comma + 1;
  }
}

// The whole piece must be a number that fits an int. "12" gives 12, while "12a", " 12" and an
// overflowing value give nothing; a leading minus is accepted.
std::optional<int> PieceNumber(std::string_view piece) {
  int value = 0;
  const char* begin = piece.data();
  const char* end = piece.data() + piece.size();
  const auto [ptr, ec] = std::from_chars(begin, end, value);
  if (piece.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

void AddKeyIngredients(ProductManager& record, std::string_view key, int slot, std::string_view dish) {
  for (std::string_view piece : KeyPieces(key)) {
    // Empty pieces, as left by a trailing comma, are skipped without a warning.
    if (piece.empty()) continue;
    const std::optional<int> number = PieceNumber(piece);
    if (!number) {
      engine::Log::Warning("[PizzaOven] slot " + std::to_string(slot) + ": \"" + std::string(piece) + "\" in the " +
                           std::string(dish) + " key is not an ingredient id");
      continue;
    }
    // Ids the record already contains are not added again, so a key repeating an id does not
    // double the ingredient.
    if (!record.Contains(*number)) record.ingredientIDs.push_back(*number);
  }
}

bool ActiveInHierarchy(const engine::GameObject* go) { return engine::IsAlive(go) && go->activeInHierarchy(); }
IngredientDetails* DetailsOf(engine::GameObject* go) {
  return engine::IsAlive(go) ? go->GetComponent<IngredientDetails>() : nullptr;
}
// -1 stands for an object that is gone or has no ingredient record.
int IdOf(engine::GameObject* go) {
  IngredientDetails* d = DetailsOf(go);
  return d ? d->ID : -1;
}
// Takes direct children only, active or not. The list is a copy, so a caller may reparent children
// while walking it.
std::vector<engine::GameObject*> Children(engine::GameObject* go) {
  std::vector<engine::GameObject*> out;
  if (!engine::IsAlive(go)) return out;
  for (int i = 0; i < go->transform()->childCount(); ++i) out.push_back(go->transform()->GetChild(i)->gameObject());
  return out;
}
engine::GameObject* FirstChildWithId(engine::GameObject* go, int id) {
  // The record is tested as well as the id, because IdOf gives -1 for a child without one and a
  // search for -1 would otherwise match it.
  for (engine::GameObject* child : Children(go))
    if (DetailsOf(child) && IdOf(child) == id) return child;
  return nullptr;
}
void SetColliderEnabled(engine::GameObject* go, bool on) {
  if (!engine::IsAlive(go)) return;
  if (auto* collider = go->GetComponent<engine::BoxCollider>()) collider->set_enabled(on);
}

void SetPicture(engine::GameObject* go, const std::vector<engine::SpritePtr>& table, int index) {
  // With an empty table the object keeps the picture it has.
  if (table.empty()) return;
  if (engine::SpriteRenderer* r = RendererOf(go)) r->set_sprite(SpriteAt(table, index));
}

// Pulses until *running turns false, then clears both flags and hides the glow. The three flags
// are reached through pointers after every wait, so their owner must outlive the routine. While
// *fadeOut is set the alpha climbs to the peak; while *fadeIn is set it falls to the trough.
engine::Routine PulseGlow(engine::Ref<engine::GameObject> glow, const bool* running, bool* fadeIn, bool* fadeOut,
                          float peak, float trough) {
  constexpr float kStep = 0.1f;
  // Ten float steps of 0.1 do not land exactly on a bound; without the
  // tolerance the glow overshoots by one step (down to nothing at a trough of 0.1).
  constexpr float kTolerance = 0.001f;
  *fadeOut = true;
  SetShown(glow.get(), true);
  // The steps are counted here and the bounds tested on the renderer's colour. The first rising
  // step writes about 0.3, and from then on the two agree unless something else changes the
  // colour.
  float alpha = 0.2f;
  for (;;) {
    co_yield engine::WaitForSeconds(0.1f);
    // Tested right after the wait, so a stop takes effect within about a tenth of a second, before
    // another step is drawn.
    if (!*running) break;
    engine::SpriteRenderer* r = RendererOf(glow.get());
    if (!r) continue;
    const float current = r->color().a;
    if (*fadeOut) {
      if (current < peak - kTolerance) {
        alpha += kStep;
        r->set_color({1, 1, 1, alpha});
      } else {
        *fadeIn = true;
        *fadeOut = false;
      }
    } else if (*fadeIn) {
      if (current > trough + kTolerance) {
        alpha -= kStep;
        r->set_color({1, 1, 1, alpha});
      } else {
        *fadeIn = false;
        *fadeOut = true;
      }
    }
  }
  *fadeIn = false;
  *fadeOut = false;
  SetShown(glow.get(), false);
}

// Changes the alpha alone and keeps the tint, whereas PulseGlow writes white with every step.
void SetGlowAlpha(engine::GameObject* glow, float alpha) {
  if (engine::SpriteRenderer* r = RendererOf(glow)) {
    engine::Color c = r->color();
    c.a = alpha;
    r->set_color(c);
  }
}

}  // namespace ovens
