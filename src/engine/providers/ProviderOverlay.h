#pragma once

#include <functional>

#include "engine/gui/Button.h"
#include "engine/gui/Text.h"

namespace engine {

// Base of what a stand-in lays over the whole game, as a phone would. One is shown at a time, and it answers exactly
// once: the back key, or the end of its scene, count as a refusal. Only quitting the game leaves it unanswered.
class ProviderOverlay : public Component {
public:
    using Answer = std::function<void(bool accepted)>;

    Ref<Button> buttonDismiss;

    // Stays true until the end of the frame in which it answers.
    static bool IsShowing();
    // Builds the template and leaves it inactive. Null when another is showing, or nothing has that path.
    static ProviderOverlay* Prepare(const char* templatePath, Answer answer);

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override { Close(false); }
    void Close(bool accepted);

private:
    Answer answer;
};

}  // namespace engine
