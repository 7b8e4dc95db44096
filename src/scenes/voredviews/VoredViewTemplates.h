#pragma once
// The templates of the delivery event's screens, each the root of a popup
// canvas of its own carrying its screen component, kept hidden so a copy made
// by VoredEventUiManager shows only when the manager opens it: for now the
// plain panel of every kind, until each screen's own class takes its
// template. A template already registered under a path is kept. Placeholder
// art.

namespace voredviews {

void RegisterVoredViewTemplates();

}  // namespace voredviews
