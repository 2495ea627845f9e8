#pragma once

#include <string_view>

#include "content/kit/SceneInterface.h"
#include "core/EventDispatcher.h"
#include "core/GameSetup.h"
#include "engine/gui/GuiQuery.h"
#include "support/TestApp.h"
#include "support/Touches.h"
#include "ui/panels/UIMenuManager.h"

// An App in a scene that has the start-up component and the shared interface, but no screens. Its cover has lifted.
class InterfaceApp : public TestApp {
public:
    static constexpr float animationSeconds = 0.6f;  // enough for any screen to open or close

    explicit InterfaceApp(const char* sceneName = NameConstants::Menu) {
        content::kit::RegisterKit(resources);
        resources.AddScene(sceneName, [](engine::Scene& built) {
            built.Create("EventDispatcher").Add<EventDispatcher>();
            built.Create("GameSetup").Add<GameSetup>();
            content::kit::AddSceneInterface();
        });
        Open(sceneName);
        Wait(1.1f);
    }

    UIMenuManager& Manager() const { return *UIMenuManager::Instance(); }
    static bool Shows(std::string_view text) { return engine::FindElementByText(text).has_value(); }
    void Settle() { Wait(animationSeconds); }
    void TapAndSettle(std::string_view nameOrText) {
        Tap(*this, nameOrText);
        Settle();
    }
};
