#pragma once
// Hindi for a renderer that draws code points one after another without
// Indic shaping. The one fault such a renderer makes that breaks reading is
// the short-i vowel sign (U+093F): it is written after its consonant cluster
// but drawn before it. Fix moves it in front of the cluster (consonant, with
// nukta, joined to further consonants by virama).
//
// Conjunct forms and the reph need glyph substitution and are not attempted.
// A rasterizer that shapes Devanagari itself (HarfBuzz with the script set)
// must get the text as it is: after Fix it would move the sign a second time.

#include <string>
#include <string_view>

namespace engine {

class DevanagariText {
 public:
  static std::string Fix(std::string_view utf8);
};

}  // namespace engine
