#pragma once
// The 32 object layers (GameObject::layer) and masks over them. Layer names
// come from one table: the engine's built-in layers plus the game's
// own; a name that is not in the table has no layer (-1).

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

struct LayerMask {
  int value = 0;

  constexpr LayerMask() = default;
  constexpr LayerMask(int v) : value(v) {}  // implicit, so a plain int passes
  constexpr operator int() const { return value; }

  // -1 for a name without a layer.
  static int NameToLayer(std::string_view name);
  // "" for a layer without a name or out of range.
  static std::string LayerToName(int layer);
  // The bits of the named layers; unknown names add nothing.
  static int GetMask(std::initializer_list<std::string_view> names);
  template <class... Names>
  static int GetMask(Names... names) {
    return GetMask({std::string_view(names)...});
  }

  static constexpr int Default = 0;
  static constexpr int TransparentFX = 1;
  static constexpr int IgnoreRaycast = 2;
  static constexpr int Water = 4;
  static constexpr int UI = 5;

  static constexpr int AllLayers = -1;
  // Every layer but "Ignore Raycast": what queries use unless told otherwise.
  static constexpr int DefaultRaycastLayers = ~(1 << IgnoreRaycast);
};

}  // namespace engine
