#pragma once

namespace engine {
class Scene;
}

// One page with every piece of the screen kit, and buttons that open the popups and covers that all scenes share.
void BuildKitGallery(engine::Scene& scene);
