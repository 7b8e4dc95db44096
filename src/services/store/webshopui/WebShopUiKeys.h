#pragma once
// The web shop's screens' saved keys: the version of the art bundle on disk.

#include "core/savedkeys/SavedKeys.h"

namespace store::webshopui {

inline constexpr SavedKey kWebShopUiKeyList[] = {
    {"XsollaAssetBundleVersion", SavedKeyScope::DeviceOnly},
};
inline constexpr SavedKeyTable kWebShopUiKeys{"WebShopUi", kWebShopUiKeyList};

}  // namespace store::webshopui
