#pragma once
// The push-permission question's view, handed to the scene's one
// PNPermissionManager (its popup, buttons and toggle wired to it).

class PNPermissionManager;

namespace startup {

void BuildPermissionPopup(PNPermissionManager& permission);

}  // namespace startup
