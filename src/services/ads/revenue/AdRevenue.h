#pragma once
// Ad revenue and ad lifecycle tracking: each paid impression's revenue
// record, the "ad_event" for Facebook and Singular, the impression event and
// the lifetime revenue milestones; the ad requested, loaded and shown steps.

namespace engine {
class Engine;
}

namespace ads::revenue {

// Subscribes to the front's revenue and lifecycle events, once with the ads module.
void InstallForRun(engine::Engine& engine);

}  // namespace ads::revenue
