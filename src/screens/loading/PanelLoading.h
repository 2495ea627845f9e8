#pragma once

#include "core/Singleton.h"
#include "engine/runtime/Object.h"

// The full-screen cover of a scene change. It starts with its scene and lifts a second later. Hiding it ends every
// close that is still pending, without its callback; so does leaving the scene.
class PanelLoading final : public SceneSingleton<PanelLoading> {
public:
    void Show() { object.SetActive(true); }
    void Show(float timeDelay, engine::Action callBack = {});
    void Hide(const engine::Action& callback = {});

private:
    void OnCreate() override;
    engine::Routine DelayClose(float timeDelay, engine::Action callback);
};

// The spinner shown while a purchase runs: the first child of its object.
class PanelLoadingSmall final : public SceneSingleton<PanelLoadingSmall> {
public:
    void Show() { Spinner().SetActive(true); }
    void Show(float timeDelayToClose, engine::Action callBack = {});
    void Hide(const engine::Action& callback = {});

private:
    engine::Object& Spinner() const { return *object.Children().at(0); }
    engine::Routine DelayClose(float timeDelay, engine::Action callback);
};
