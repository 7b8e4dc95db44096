#pragma once
// The street ids the game's rules name, read from the street list
// (contracts/Streets.def) so a row's id is written in one place.

#include <string_view>

namespace contracts {

namespace street_ids_detail {
constexpr int RowOfKitchen(std::string_view kitchen) {
#define TARVELLO_STREET(id, folder, builder, botName, scene, kitchenKind, reader, art) \
  if (kitchen == #kitchenKind) return id;
#include "contracts/Streets.def"
#undef TARVELLO_STREET
  return -1;
}
}  // namespace street_ids_detail

// Where a street's art comes from (the street list's art column): inside the
// app, or with the street's content bundle; None for an id with no row.
enum class StreetArt { None, Shipped, Bundled };

constexpr StreetArt ArtOfStreet(int street) {
#define TARVELLO_STREET(id, folder, builder, botName, scene, kitchenKind, reader, art) \
  if (street == (id)) return StreetArt::art;
#include "contracts/Streets.def"
#undef TARVELLO_STREET
  return StreetArt::None;
}

// The street whose scene library lives in src/scenes/<folder>/ (the street
// list's folder column); -1 for a folder with no row.
constexpr int StreetOfFolder(std::string_view folder) {
#define TARVELLO_STREET(id, folderName, builder, botName, scene, kitchenKind, reader, art) \
  if (folder == #folderName) return id;
#include "contracts/Streets.def"
#undef TARVELLO_STREET
  return -1;
}

// A street's scene name with the scene manager (as "City19"); empty for an id
// with no row.
constexpr const char* SceneOfStreet(int street) {
#define TARVELLO_STREET(id, folder, builder, botName, scene, kitchenKind, reader, art) \
  if (street == (id)) return scene;
#include "contracts/Streets.def"
#undef TARVELLO_STREET
  return "";
}

// The festival truck's street: the streets before it are the city's.
inline constexpr int kFestivalStreet = street_ids_detail::RowOfKitchen("RVFCaribbeanKitchenManager");
static_assert(kFestivalStreet > 0, "the street list has no festival truck row");

}  // namespace contracts
