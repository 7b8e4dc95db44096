#pragma once
// The common way a street repaints a callout item: each child that carries an
// ingredient id found in the street's table takes the table's art at the
// display level of the record the entry names.

#include <span>

#include "engine/core/Transform.h"
#include "gameplay/customers/orders/CalloutArt.h"

namespace callouts {

struct PartRule {
  int childId;        // IngredientDetails.ID of the child
  Record record;      // whose level it shows; None: always entry 0
  int index;          // the record's entry in the street's list
  const char* field;  // the art table field
  // The child's first child, when it has one, also gets this field: at the
  // same level, or its only sprite when firstChildSingle is set.
  const char* firstChildField = nullptr;
  bool firstChildSingle = false;
};

// The child's ingredient id; false when it carries none.
bool IngredientIdOf(const engine::Transform* child, int& id);
// The rule for an id; null when the table has none.
const PartRule* FindRule(std::span<const PartRule> rules, int id);
// Repaints one child by its rule.
void PaintPart(engine::Transform* child, const PartRule& rule, int street, Override mode);
// Walks the item's children in order and repaints those with a rule; returns
// the number of children visited.
int PaintParts(engine::Transform* item, std::span<const PartRule> rules, int street,
               Override mode = Override::SuperChef);

}  // namespace callouts
