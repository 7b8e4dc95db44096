/*
 * Repaints callout items from a street's rule table. PaintParts walks an item's children,
 * IngredientIdOf reads each one's id, FindRule looks it up, and PaintPart sets the art; children
 * without an id or a rule keep what they have.
 */
#include "gameplay/customers/orders/CalloutParts.h"

#include "engine/core/GameObject.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"

namespace callouts {

bool IngredientIdOf(const engine::Transform* child, int& id) {
  auto* ingredient = child ? child->GetComponent<IngredientDetails>() : nullptr;
  if (!ingredient) return false;
  // Written only on success, so callers must test the return value; 0 is a real id in the pasta
  // table.
  id = ingredient->ID;
  return true;
}

const PartRule* FindRule(std::span<const PartRule> rules, int id) {
  for (const PartRule& rule : rules)
    if (rule.childId == id) return &rule;
  return nullptr;
}

void PaintPart(engine::Transform* child, const PartRule& rule, int street, Override mode) {
  const int level = rule.record == Record::None ? 0 : DisplayLevel(rule.record, rule.index, mode);
  SetArt(child, street, rule.field, level);
  if (rule.firstChildField)
    if (engine::Transform* first = ChildAt(child, 0))
      SetArt(first, street, rule.firstChildField, rule.firstChildSingle ? 0 : level);
}

int PaintParts(engine::Transform* item, std::span<const PartRule> rules, int street, Override mode) {
  if (!item) return 0;
  const int children = item->childCount();
  for (int i = 0; i < children; ++i) {
    engine::Transform* child = item->GetChild(i);
    int id = 0;
    if (!IngredientIdOf(child, id)) continue;
    if (const PartRule* rule = FindRule(rules, id)) PaintPart(child, *rule, street, mode);
  }
  // Counts the children visited, not those repainted.
  return children;
}

}  // namespace callouts
