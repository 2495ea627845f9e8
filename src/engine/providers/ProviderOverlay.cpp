/*
 * Keeps the shown overlay in a slot, so that Prepare can refuse a second one, and passes its
 * result to the stored callback through Close.
 */
#include "engine/providers/ProviderOverlay.h"

#include "engine/runtime/App.h"

namespace engine {
namespace {

struct ShownOverlay {
    Ref<ProviderOverlay> overlay;
};

}  // namespace

bool ProviderOverlay::IsShowing() { return Slot<ShownOverlay>().overlay; }

ProviderOverlay* ProviderOverlay::Prepare(const char* templatePath, Answer answer) {
    Object* root = IsShowing() ? nullptr : BuildInactive(templatePath);
    if (!root) return nullptr;
    ProviderOverlay& overlay = root->Require<ProviderOverlay>();
    overlay.answer = std::move(answer);
    Slot<ShownOverlay>().overlay = overlay;
    return &overlay;
}

void ProviderOverlay::OnCreate() {
    buttonDismiss->onClick.Add(this, [this] { Close(false); });
    // With the answer gone, the destruction at quitting reports nothing.
    App::Current().onQuit.Add(this, [this] { answer = nullptr; });
}

void ProviderOverlay::OnFrame() {
    if (GetInput().WasKeyReleased(Key::Escape)) Close(false);
}

void ProviderOverlay::Close(bool accepted) {
    // Taking the answer first makes later calls harmless: destroying the object leads to
    // OnDestroy, which closes again and finds nothing pending.
    const Answer pending = std::exchange(answer, nullptr);
    if (!pending) return;
    Destroy(object);
    pending(accepted);
}

}  // namespace engine
