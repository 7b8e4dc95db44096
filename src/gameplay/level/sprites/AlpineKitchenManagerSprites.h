/*
 * Pairs the alpine street's pictures with the names they are bound from. The sprite handles belong
 * to each component instance, while the name tables are static, so one set of names serves all
 * holders and a change to it is seen by each of them. The class does no lookup of its own: its
 * sprite vectors start empty and hold nothing until the binding has run. ResetForTests puts the
 * names back and leaves handles already bound as they are.
 */
#pragma once
// One street kitchen's sprite holder, as the street sprite binding fills it
// at every level start. How holders keep their sprites and the names they are
// bound from is said in SpriteHolders.h, beside the records and appliance
// holders several streets share.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "gameplay/level/sprites/SpriteHolders.h"

// Street 12, the alpine kitchen (AlpineKitchenManager); built-in names (its
// scene draws its pictures from the same tables), except the two pan records
// (scene). The tray pieces take the black-forest base name of
// the dessert's level followed by the piece's number.
class AlpineKitchenManagerSprites : public engine::Behaviour {
 public:
  // A single handle with a single name, not a table: the potato skins' plate has one picture here,
  // whereas plateSprites below names four.
  engine::SpritePtr potatoSkinsPlateSprite;
  static inline std::string potatoSkinsPlateSpriteName{"Potato Skins_Plate"};
  // Also one picture only, although the fondue itself has four under fondueSpriteName and four
  // more under chocolateFondueDeliverySpriteName.
  engine::SpritePtr fonduePlateSprite;
  static inline std::string fonduePlateSpriteName{"Chocolate fondue_Plate"};
  std::vector<engine::SpritePtr> plateSprites;
  // Static inline gives the whole program one table that is defined here in the header, without a
  // separate definition in a source file. It is not const, so code can replace the names at run
  // time, and ResetForTests exists to undo that.
  static inline std::vector<std::string> plateSpritesName{"AlpinePlate_0", "AlpinePlate_1", "AlpinePlate_2",
                                                          "AlpinePlate_3"};
  std::vector<engine::SpritePtr> potatoDeliverySprites;
  // These four names are listed again in potatoSkinsSpriteName. The two are separate tables, so a
  // renamed picture has to be changed in both, and in both of their lines in ResetForTests.
  static inline std::vector<std::string> potatoDeliverySpritesName{"Potato Skins_Onplat_0", "Potato Skins_Onplat_1",
                                                                   "Potato Skins_Onplat_2", "Potato Skins_Onplat_3"};
  std::vector<engine::SpritePtr> fryingPanSprites;
  // The same four grill pan names also fill sausageRawSpriteName and sausagePanSpriteName. Each
  // table is its own copy, so editing this one leaves the other two as they were.
  static inline std::vector<std::string> fryingPanSpritesName{"Bratwurst grill pan_0", "Bratwurst grill pan_1",
                                                              "Bratwurst grill pan_2", "Bratwurst grill pan_3"};
  std::vector<engine::SpritePtr> pretzelBunTopDeliverySprite;
  // Holds the same names as pretzelBunTopSpriteName, so the bun top is drawn from one set of
  // pictures in both roles while each role keeps its own handles.
  static inline std::vector<std::string> pretzelBunTopDeliverySpriteName{"Pretzel bun_Top_0", "Pretzel bun_Top_1",
                                                                         "Pretzel bun_Top_2", "Pretzel bun_Top_3"};
  std::vector<engine::SpritePtr> pretzelBunBottomDeliverySprite;
  // Matches pretzelBunBottomSpriteName entry for entry. The top and bottom halves are separate
  // tables, and position n in each names the halves numbered n, such as Pretzel bun_Top_2 and
  // Pretzel bun_Bottom_2.
  static inline std::vector<std::string> pretzelBunBottomDeliverySpriteName{
      "Pretzel bun_Bottom_0", "Pretzel bun_Bottom_1", "Pretzel bun_Bottom_2", "Pretzel bun_Bottom_3"};
  std::vector<engine::SpritePtr> rostiDeliverySprite;
  // The delivered rosti uses the cooked pictures, the same four that rostiSpriteName lists; the
  // pan pictures are named apart, in the two rosti pan tables.
  static inline std::vector<std::string> rostiDeliverySpriteName{"Rosti_Cooked_0", "Rosti_Cooked_1", "Rosti_Cooked_2",
                                                                 "Rosti_Cooked_3"};
  std::vector<engine::SpritePtr> ketchupDeliverySprite;
  // One picture is repeated four times, so the table keeps the length of its neighbours and
  // positions 0 to 3 all give Ketchup_Onplate. Shortening it to one entry would leave positions 1
  // to 3 without a name.
  static inline std::vector<std::string> ketchupDeliverySpriteName{"Ketchup_Onplate", "Ketchup_Onplate",
                                                                   "Ketchup_Onplate", "Ketchup_Onplate"};
  std::vector<engine::SpritePtr> mustardSauceDeliverySprite;
  // Repeated like the ketchup above: the mustard on a plate looks the same at each of the four
  // positions, while mustardSpriteName has four different pictures.
  static inline std::vector<std::string> mustardSauceDeliverySpriteName{"Mustard_Onplate", "Mustard_Onplate",
                                                                        "Mustard_Onplate", "Mustard_Onplate"};
  std::vector<engine::SpritePtr> currySauceDeliverySprite;
  // The name starts with Curry sauce, with a space, whereas the tray table below writes
  // CurrySauceOntray as one word. The two forms are different strings and cannot stand in for each
  // other.
  static inline std::vector<std::string> currySauceDeliverySpriteName{"Curry sauce_Onplate", "Curry sauce_Onplate",
                                                                      "Curry sauce_Onplate", "Curry sauce_Onplate"};
  std::vector<engine::SpritePtr> ketchupOnTraySprite;
  // The tray pictures are apart from the plate ones: position 0 is KetchupSauceOntray here and
  // Ketchup_Onplate in ketchupDeliverySpriteName. One name fills the four positions again.
  static inline std::vector<std::string> ketchupOnTraySpriteName{"KetchupSauceOntray", "KetchupSauceOntray",
                                                                 "KetchupSauceOntray", "KetchupSauceOntray"};
  std::vector<engine::SpritePtr> mustardSauceOnTraySprite;
  static inline std::vector<std::string> mustardSauceOnTraySpriteName{"MustardSauceOntray", "MustardSauceOntray",
                                                                      "MustardSauceOntray", "MustardSauceOntray"};
  std::vector<engine::SpritePtr> currySauceOnTraySprite;
  static inline std::vector<std::string> currySauceOnTraySpriteName{"CurrySauceOntray", "CurrySauceOntray",
                                                                    "CurrySauceOntray", "CurrySauceOntray"};
  std::vector<engine::SpritePtr> sauerkrautDeliverySprite;
  // These names have a space before Onplate, not the underscore used by Ketchup_Onplate and
  // Mustard_Onplate, and they carry a number because each position has its own picture.
  static inline std::vector<std::string> sauerkrautDeliverySpriteName{"Sauerkraut Onplate_0", "Sauerkraut Onplate_1",
                                                                      "Sauerkraut Onplate_2", "Sauerkraut Onplate_3"};
  std::vector<engine::SpritePtr> sauerkrautSpoonDeliverySprite;
  static inline std::vector<std::string> sauerkrautSpoonDeliverySpriteName{"Sauerkraut Spoon_0", "Sauerkraut Spoon_1",
                                                                           "Sauerkraut Spoon_2", "Sauerkraut Spoon_3"};
  std::vector<engine::SpritePtr> susageDeliverySprite;
  // The member is spelled susage, and its name table and the line in ResetForTests follow that
  // spelling, so a search for sausage with the usual spelling misses the member. The pictures show
  // the sausage together with cheese.
  static inline std::vector<std::string> susageDeliverySpriteName{"Sausage with cheese_0", "Sausage with cheese_1",
                                                                  "Sausage with cheese_2", "Sausage with cheese_3"};
  std::vector<engine::SpritePtr> chocolateFondueDeliverySprite;
  // The delivery pictures carry the word Delivery before the number; fondueSpriteName further down
  // has the same base without it, so Chocolate fondue_1 and Chocolate fondue_Delivery_1 are
  // different pictures.
  static inline std::vector<std::string> chocolateFondueDeliverySpriteName{
      "Chocolate fondue_Delivery_0", "Chocolate fondue_Delivery_1", "Chocolate fondue_Delivery_2",
      "Chocolate fondue_Delivery_3"};
  // Differs from rostiPanSprite further down by one letter only. Both have the same four names but
  // fill separate vectors, so check which of the two a caller reads before changing either.
  std::vector<engine::SpritePtr> rostiPanSprites;
  static inline std::vector<std::string> rostiPanSpritesName{"Rosti fry pan_0", "Rosti fry pan_1", "Rosti fry pan_2",
                                                             "Rosti fry pan_3"};
  std::vector<engine::SpritePtr> sausageRawSprite;
  // Despite the member's name, these entries name the grill pan pictures; the ones called Sausage
  // raw are listed in sausageSpriteName.
  static inline std::vector<std::string> sausageRawSpriteName{"Bratwurst grill pan_0", "Bratwurst grill pan_1",
                                                              "Bratwurst grill pan_2", "Bratwurst grill pan_3"};
  std::vector<engine::SpritePtr> sausagePanSprite;
  static inline std::vector<std::string> sausagePanSpriteName{"Bratwurst grill pan_0", "Bratwurst grill pan_1",
                                                              "Bratwurst grill pan_2", "Bratwurst grill pan_3"};
  std::vector<engine::SpritePtr> sausageMakerSprite;
  // The sausage maker has one body picture at all four positions, so moving from position 0 to 3
  // changes nothing in what is named.
  static inline std::vector<std::string> sausageMakerSpriteName{"Sausage maker_Body", "Sausage maker_Body",
                                                                "Sausage maker_Body", "Sausage maker_Body"};
  std::vector<engine::SpritePtr> tableTopSprite;
  // The number in the name is not the position here: positions 0 and 1 share TableTop_0, position
  // 2 gives TableTop_1 and position 3 gives TableTop_2. Building the name from the index would go
  // wrong from position 1 on.
  static inline std::vector<std::string> tableTopSpriteName{"TableTop_0", "TableTop_0", "TableTop_1", "TableTop_2"};
  std::vector<engine::SpritePtr> plateStackSprite;
  static inline std::vector<std::string> plateStackSpriteName{"Plate Stack_0", "Plate Stack_1", "Plate Stack_2",
                                                              "Plate Stack_3"};
  std::vector<engine::SpritePtr> rostiPanSprite;
  static inline std::vector<std::string> rostiPanSpriteName{"Rosti fry pan_0", "Rosti fry pan_1", "Rosti fry pan_2",
                                                            "Rosti fry pan_3"};
  std::vector<engine::SpritePtr> sausageSprite;
  // The only table of this holder that names the Sausage raw pictures.
  static inline std::vector<std::string> sausageSpriteName{"Sausage raw_0", "Sausage raw_1", "Sausage raw_2",
                                                           "Sausage raw_3"};
  std::vector<engine::SpritePtr> pretzelBunTopSprite;
  static inline std::vector<std::string> pretzelBunTopSpriteName{"Pretzel bun_Top_0", "Pretzel bun_Top_1",
                                                                 "Pretzel bun_Top_2", "Pretzel bun_Top_3"};
  std::vector<engine::SpritePtr> pretzelBunBottomSprite;
  static inline std::vector<std::string> pretzelBunBottomSpriteName{"Pretzel bun_Bottom_0", "Pretzel bun_Bottom_1",
                                                                    "Pretzel bun_Bottom_2", "Pretzel bun_Bottom_3"};
  std::vector<engine::SpritePtr> potatoSkinsSprite;
  // Spelled Onplat, without the final e that the sauce and cheese names have. The spelling is part
  // of the string and is the same in potatoDeliverySpritesName.
  static inline std::vector<std::string> potatoSkinsSpriteName{"Potato Skins_Onplat_0", "Potato Skins_Onplat_1",
                                                               "Potato Skins_Onplat_2", "Potato Skins_Onplat_3"};
  std::vector<engine::SpritePtr> ketchupSprite;
  static inline std::vector<std::string> ketchupSpriteName{"Ketchup_0", "Ketchup_1", "Ketchup_2", "Ketchup_3"};
  std::vector<engine::SpritePtr> schorleSprite;
  // The drink has a single table, and its pictures are the Delivery ones; there is no second set
  // for it as there is for the fondue.
  static inline std::vector<std::string> schorleSpriteName{"Schorle_Delivery_0", "Schorle_Delivery_1",
                                                           "Schorle_Delivery_2", "Schorle_Delivery_3"};
  std::vector<engine::SpritePtr> mustardSprite;
  static inline std::vector<std::string> mustardSpriteName{"Mustard_0", "Mustard_1", "Mustard_2", "Mustard_3"};
  std::vector<engine::SpritePtr> sauerkrautSprite;
  static inline std::vector<std::string> sauerkrautSpriteName{"Sauerkraut_0", "Sauerkraut_1", "Sauerkraut_2",
                                                              "Sauerkraut_3"};
  std::vector<engine::SpritePtr> rostiSprite;
  static inline std::vector<std::string> rostiSpriteName{"Rosti_Cooked_0", "Rosti_Cooked_1", "Rosti_Cooked_2",
                                                         "Rosti_Cooked_3"};
  std::vector<engine::SpritePtr> cheeseSprite;
  static inline std::vector<std::string> cheeseSpriteName{"Emmental cheese_0", "Emmental cheese_1", "Emmental cheese_2",
                                                          "Emmental cheese_3"};
  std::vector<engine::SpritePtr> cheeseDeliverySprite;
  // All four positions name the picture numbered 1, so the 1 is not a position: position 0 and
  // position 3 both give Emmental cheese_Onplate_1.
  static inline std::vector<std::string> cheeseDeliverySpriteName{
      "Emmental cheese_Onplate_1", "Emmental cheese_Onplate_1", "Emmental cheese_Onplate_1",
      "Emmental cheese_Onplate_1"};
  std::vector<engine::SpritePtr> currySauceSprite;
  static inline std::vector<std::string> currySauceSpriteName{"Curry sauce_0", "Curry sauce_1", "Curry sauce_2",
                                                              "Curry sauce_3"};
  std::vector<engine::SpritePtr> fondueSprite;
  static inline std::vector<std::string> fondueSpriteName{"Chocolate fondue_0", "Chocolate fondue_1",
                                                          "Chocolate fondue_2", "Chocolate fondue_3"};
  // Base names that end in an underscore, ready for the piece's number: the entry at position 1
  // with piece number 2 makes Black forest cake_1_2. No sprite vector stands beside this table,
  // and it has three entries, not four.
  static inline std::vector<std::string> blackForestCakeSpriteName{"Black forest cake_0_", "Black forest cake_1_",
                                                                   "Black forest cake_2_"};
  std::vector<engine::SpritePtr> blackForestDeliverySprite;
  // Three entries, matching the three cake base names above. An index of 3, which fits the tables
  // of four, is out of range here.
  static inline std::vector<std::string> blackForestDeliverySpriteName{
      "Black forest cake_Oncallout_0", "Black forest cake_Oncallout_1", "Black forest cake_Oncallout_2"};
  // The two pan records have no name table beside them, so ResetForTests has nothing to restore
  // for them. They belong to the instance, unlike the static names.
  std::vector<FryingPanIngredientsCombinations> fryingPanSausageCombination;
  std::vector<FryingPanIngredientsCombinations> fryingPanRostiCombination;

  // The built-in tables back to the values above.
  static void ResetForTests() {
    // Each value below repeats the initialiser of its member, so a name changed above must be
    // changed here too; otherwise the tables differ before and after the first reset. A name table
    // added to the class needs its own line here, or a test's change to it carries over into the
    // next test.
    potatoSkinsPlateSpriteName = "Potato Skins_Plate";
    fonduePlateSpriteName = "Chocolate fondue_Plate";
    plateSpritesName = {"AlpinePlate_0", "AlpinePlate_1", "AlpinePlate_2", "AlpinePlate_3"};
    potatoDeliverySpritesName = {"Potato Skins_Onplat_0", "Potato Skins_Onplat_1", "Potato Skins_Onplat_2",
                                 "Potato Skins_Onplat_3"};
    fryingPanSpritesName = {"Bratwurst grill pan_0", "Bratwurst grill pan_1", "Bratwurst grill pan_2",
                            "Bratwurst grill pan_3"};
    pretzelBunTopDeliverySpriteName = {"Pretzel bun_Top_0", "Pretzel bun_Top_1", "Pretzel bun_Top_2",
                                       "Pretzel bun_Top_3"};
    pretzelBunBottomDeliverySpriteName = {"Pretzel bun_Bottom_0", "Pretzel bun_Bottom_1", "Pretzel bun_Bottom_2",
                                          "Pretzel bun_Bottom_3"};
    rostiDeliverySpriteName = {"Rosti_Cooked_0", "Rosti_Cooked_1", "Rosti_Cooked_2", "Rosti_Cooked_3"};
    ketchupDeliverySpriteName = {"Ketchup_Onplate", "Ketchup_Onplate", "Ketchup_Onplate", "Ketchup_Onplate"};
    mustardSauceDeliverySpriteName = {"Mustard_Onplate", "Mustard_Onplate", "Mustard_Onplate", "Mustard_Onplate"};
    currySauceDeliverySpriteName = {"Curry sauce_Onplate", "Curry sauce_Onplate", "Curry sauce_Onplate",
                                    "Curry sauce_Onplate"};
    ketchupOnTraySpriteName = {"KetchupSauceOntray", "KetchupSauceOntray", "KetchupSauceOntray", "KetchupSauceOntray"};
    mustardSauceOnTraySpriteName = {"MustardSauceOntray", "MustardSauceOntray", "MustardSauceOntray",
                                    "MustardSauceOntray"};
    currySauceOnTraySpriteName = {"CurrySauceOntray", "CurrySauceOntray", "CurrySauceOntray", "CurrySauceOntray"};
    sauerkrautDeliverySpriteName = {"Sauerkraut Onplate_0", "Sauerkraut Onplate_1", "Sauerkraut Onplate_2",
                                    "Sauerkraut Onplate_3"};
    sauerkrautSpoonDeliverySpriteName = {"Sauerkraut Spoon_0", "Sauerkraut Spoon_1", "Sauerkraut Spoon_2",
                                         "Sauerkraut Spoon_3"};
    susageDeliverySpriteName = {"Sausage with cheese_0", "Sausage with cheese_1", "Sausage with cheese_2",
                                "Sausage with cheese_3"};
    chocolateFondueDeliverySpriteName = {"Chocolate fondue_Delivery_0", "Chocolate fondue_Delivery_1",
                                         "Chocolate fondue_Delivery_2", "Chocolate fondue_Delivery_3"};
    rostiPanSpritesName = {"Rosti fry pan_0", "Rosti fry pan_1", "Rosti fry pan_2", "Rosti fry pan_3"};
    sausageRawSpriteName = {"Bratwurst grill pan_0", "Bratwurst grill pan_1", "Bratwurst grill pan_2",
                            "Bratwurst grill pan_3"};
    sausagePanSpriteName = {"Bratwurst grill pan_0", "Bratwurst grill pan_1", "Bratwurst grill pan_2",
                            "Bratwurst grill pan_3"};
    sausageMakerSpriteName = {"Sausage maker_Body", "Sausage maker_Body", "Sausage maker_Body", "Sausage maker_Body"};
    // The repeated first entry belongs to the table: dropping it would shift TableTop_1 to
    // position 1 and leave three entries.
    tableTopSpriteName = {"TableTop_0", "TableTop_0", "TableTop_1", "TableTop_2"};
    plateStackSpriteName = {"Plate Stack_0", "Plate Stack_1", "Plate Stack_2", "Plate Stack_3"};
    rostiPanSpriteName = {"Rosti fry pan_0", "Rosti fry pan_1", "Rosti fry pan_2", "Rosti fry pan_3"};
    sausageSpriteName = {"Sausage raw_0", "Sausage raw_1", "Sausage raw_2", "Sausage raw_3"};
    pretzelBunTopSpriteName = {"Pretzel bun_Top_0", "Pretzel bun_Top_1", "Pretzel bun_Top_2", "Pretzel bun_Top_3"};
    pretzelBunBottomSpriteName = {"Pretzel bun_Bottom_0", "Pretzel bun_Bottom_1", "Pretzel bun_Bottom_2",
                                  "Pretzel bun_Bottom_3"};
    potatoSkinsSpriteName = {"Potato Skins_Onplat_0", "Potato Skins_Onplat_1", "Potato Skins_Onplat_2",
                             "Potato Skins_Onplat_3"};
    ketchupSpriteName = {"Ketchup_0", "Ketchup_1", "Ketchup_2", "Ketchup_3"};
    schorleSpriteName = {"Schorle_Delivery_0", "Schorle_Delivery_1", "Schorle_Delivery_2", "Schorle_Delivery_3"};
    mustardSpriteName = {"Mustard_0", "Mustard_1", "Mustard_2", "Mustard_3"};
    sauerkrautSpriteName = {"Sauerkraut_0", "Sauerkraut_1", "Sauerkraut_2", "Sauerkraut_3"};
    rostiSpriteName = {"Rosti_Cooked_0", "Rosti_Cooked_1", "Rosti_Cooked_2", "Rosti_Cooked_3"};
    cheeseSpriteName = {"Emmental cheese_0", "Emmental cheese_1", "Emmental cheese_2", "Emmental cheese_3"};
    cheeseDeliverySpriteName = {"Emmental cheese_Onplate_1", "Emmental cheese_Onplate_1", "Emmental cheese_Onplate_1",
                                "Emmental cheese_Onplate_1"};
    currySauceSpriteName = {"Curry sauce_0", "Curry sauce_1", "Curry sauce_2", "Curry sauce_3"};
    fondueSpriteName = {"Chocolate fondue_0", "Chocolate fondue_1", "Chocolate fondue_2", "Chocolate fondue_3"};
    // Keeps the trailing underscores; without them piece 2 of the first cake would read Black
    // forest cake_02 in place of Black forest cake_0_2.
    blackForestCakeSpriteName = {"Black forest cake_0_", "Black forest cake_1_", "Black forest cake_2_"};
    blackForestDeliverySpriteName = {"Black forest cake_Oncallout_0", "Black forest cake_Oncallout_1",
                                     "Black forest cake_Oncallout_2"};
  }
};
