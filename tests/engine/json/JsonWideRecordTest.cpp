/*
 * Round-trips a 150-member record through the engine's JSON layer, to check that a very long
 * TRV_JSON_FIELDS list is still handled from its first name to its last. ToJsonNode turns the
 * record into a node whose keys can be counted and read by position, while ToJson and FromJson
 * carry the same record through text and back. The member defaults and the one value the test
 * changes are picked so that a dropped or shifted end of the list shows up in the checks.
 */
#include <gtest/gtest.h>

#include "engine/json/JsonRecord.h"

// As wide as the game's widest saved record (the 144-member snapshot).
namespace {

// Each default equals the member's own index, so a value that lands under the wrong name can be
// told from the right one. A new member needs its name in the macro list too, and the count and
// last index in the test must follow.
struct Wide {
  // The order of this list is the key order the test expects: position 0 is m0 and position 149 is
  // m149.
  TRV_JSON_FIELDS(Wide, m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17, m18, m19, m20,
                  m21, m22, m23, m24, m25, m26, m27, m28, m29, m30, m31, m32, m33, m34, m35, m36, m37, m38, m39, m40,
                  m41, m42, m43, m44, m45, m46, m47, m48, m49, m50, m51, m52, m53, m54, m55, m56, m57, m58, m59, m60,
                  m61, m62, m63, m64, m65, m66, m67, m68, m69, m70, m71, m72, m73, m74, m75, m76, m77, m78, m79, m80,
                  m81, m82, m83, m84, m85, m86, m87, m88, m89, m90, m91, m92, m93, m94, m95, m96, m97, m98, m99, m100,
                  m101, m102, m103, m104, m105, m106, m107, m108, m109, m110, m111, m112, m113, m114, m115, m116, m117,
                  m118, m119, m120, m121, m122, m123, m124, m125, m126, m127, m128, m129, m130, m131, m132, m133, m134,
                  m135, m136, m137, m138, m139, m140, m141, m142, m143, m144, m145, m146, m147, m148, m149)
  int m0 = 0;
  int m1 = 1;
  int m2 = 2;
  int m3 = 3;
  int m4 = 4;
  int m5 = 5;
  int m6 = 6;
  int m7 = 7;
  int m8 = 8;
  int m9 = 9;
  int m10 = 10;
  int m11 = 11;
  int m12 = 12;
  int m13 = 13;
  int m14 = 14;
  int m15 = 15;
  int m16 = 16;
  int m17 = 17;
  int m18 = 18;
  int m19 = 19;
  int m20 = 20;
  int m21 = 21;
  int m22 = 22;
  int m23 = 23;
  int m24 = 24;
  int m25 = 25;
  int m26 = 26;
  int m27 = 27;
  int m28 = 28;
  int m29 = 29;
  int m30 = 30;
  int m31 = 31;
  int m32 = 32;
  int m33 = 33;
  int m34 = 34;
  int m35 = 35;
  int m36 = 36;
  int m37 = 37;
  int m38 = 38;
  int m39 = 39;
  int m40 = 40;
  int m41 = 41;
  int m42 = 42;
  int m43 = 43;
  int m44 = 44;
  int m45 = 45;
  int m46 = 46;
  int m47 = 47;
  int m48 = 48;
  int m49 = 49;
  int m50 = 50;
  int m51 = 51;
  int m52 = 52;
  int m53 = 53;
  int m54 = 54;
  int m55 = 55;
  int m56 = 56;
  int m57 = 57;
  int m58 = 58;
  int m59 = 59;
  int m60 = 60;
  int m61 = 61;
  int m62 = 62;
  int m63 = 63;
  int m64 = 64;
  int m65 = 65;
  int m66 = 66;
  int m67 = 67;
  int m68 = 68;
  int m69 = 69;
  int m70 = 70;
  int m71 = 71;
  int m72 = 72;
  int m73 = 73;
  int m74 = 74;
  int m75 = 75;
  int m76 = 76;
  int m77 = 77;
  int m78 = 78;
  int m79 = 79;
  int m80 = 80;
  int m81 = 81;
  int m82 = 82;
  int m83 = 83;
  int m84 = 84;
  int m85 = 85;
  int m86 = 86;
  int m87 = 87;
  int m88 = 88;
  int m89 = 89;
  int m90 = 90;
  int m91 = 91;
  int m92 = 92;
  int m93 = 93;
  int m94 = 94;
  int m95 = 95;
  int m96 = 96;
  int m97 = 97;
  int m98 = 98;
  int m99 = 99;
  int m100 = 100;
  int m101 = 101;
  int m102 = 102;
  int m103 = 103;
  int m104 = 104;
  int m105 = 105;
  int m106 = 106;
  int m107 = 107;
  int m108 = 108;
  int m109 = 109;
  int m110 = 110;
  int m111 = 111;
  int m112 = 112;
  int m113 = 113;
  int m114 = 114;
  int m115 = 115;
  int m116 = 116;
  int m117 = 117;
  int m118 = 118;
  int m119 = 119;
  int m120 = 120;
  int m121 = 121;
  int m122 = 122;
  int m123 = 123;
  int m124 = 124;
  int m125 = 125;
  int m126 = 126;
  int m127 = 127;
  int m128 = 128;
  int m129 = 129;
  int m130 = 130;
  int m131 = 131;
  int m132 = 132;
  int m133 = 133;
  int m134 = 134;
  int m135 = 135;
  int m136 = 136;
  int m137 = 137;
  int m138 = 138;
  int m139 = 139;
  int m140 = 140;
  int m141 = 141;
  int m142 = 142;
  int m143 = 143;
  int m144 = 144;
  int m145 = 145;
  int m146 = 146;
  int m147 = 147;
  int m148 = 148;
  int m149 = 149;
};

TEST(JsonRecordTest, WideRecordKeepsAllMembersInOrder) {
  Wide w;
  // Differs from the default of 149, so the check after the round trip passes only if the value
  // really travelled through the text.
  w.m149 = -1;
  const engine::JsonNode n = engine::ToJsonNode(w);
  // m0 to m149 makes 150 keys. A wrong count stops the test here, because KeyAt(149) below relies
  // on it.
  ASSERT_EQ(n.Count(), 150u);
  EXPECT_EQ(n.KeyAt(0), "m0");
  EXPECT_EQ(n.KeyAt(149), "m149");
  auto back = engine::FromJson<Wide>(engine::ToJson(w));
  // Stops before an empty parse result would be dereferenced.
  ASSERT_TRUE(back);
  EXPECT_EQ(back->m149, -1);
  EXPECT_EQ(back->m77, 77);
}

}  // namespace
