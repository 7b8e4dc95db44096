#pragma once
// What order building and the callout art ask of the features built around
// them. They declare no link of their own here; they use, declared by other
// layers for the same features:
//  - CustomerOrderLink (gameplay/customers/handler), which order building
//    answers;
//  - MoveCustomerLink (gameplay/customers/handler): the character's dessert
//    order;
//  - ProductDetails and IngredientDetails (gameplay/kitchen/catalogue): the
//    product id of an item template and the ingredient of each of its parts
//    (a part without one carries no ingredient);
//  - contracts::UpgradeCatalogue: the player's upgrade levels (a record
//    missing: level 0, and a product's highest level counts as 3) and the
//    number of the street's ingredient records, for one diagnostic line of
//    the taco street;
//  - Game::spriteDict (content/bundles): the street bundles' sprites by name.
