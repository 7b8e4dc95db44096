#pragma once
// Packs a folder into a content bundle: what the bundle builder runs.
//
// Every file below the folder becomes one entry named by its path relative to
// the folder without its extension ("signs/Board.png" -> "signs/Board"), by
// extension:
//   .png                       Sprite; it must decode. Settings may come from
//                              a side file "<name>.sprite.json" next to it:
//                              {"pixelsPerUnit": 100, "pivot": [0.5, 0.5],
//                               "border": [left, bottom, right, top]}
//                              (every member optional; defaults as SpriteSettings)
//   .txt .json .csv .xml .html .htm .yaml .yml .fnt
//                              Text
//   .bytes                     Data
//   .prefab                    Template; the file holds the name of a prefab
//                              the program registers (blanks around it ignored)
// Names starting with "." (files and folders) are skipped. Any other file is
// an error, so nothing lands in a bundle by accident. Entries are added in
// byte-wise order of their relative paths, and nothing else (no time, no
// owner) goes into the file, so a folder always packs to the same bytes.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/bundle/AssetBundle.h"

namespace engine {

struct BundlePackResult {
  std::vector<std::uint8_t> bytes;       // the bundle; empty on failure
  std::vector<BundleEntryInfo> entries;  // what went in, in file order
  std::string error;                     // empty on success
  bool ok() const { return error.empty(); }
};

BundlePackResult PackFolder(std::string_view folder);

}  // namespace engine
