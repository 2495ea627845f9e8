/*
 * Starts the game on its first scene and gives tests short ways to tap, go back and look at the
 * save. A test either adjusts a fresh save before the scene opens or brings files from elsewhere.
 * After each press the helpers wait until animations are over, so the next step meets a screen at
 * rest.
 */
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "content/Content.h"
#include "core/Constants.h"
#include "data/save/BaseRoamingData.h"
#include "engine/gui/GuiQuery.h"
#include "support/TestApp.h"
#include "support/Touches.h"
#include "ui/panels/UIMenuManager.h"

// The whole game on its main menu, for a player who has chosen the Samnite. `prepare` changes the save beforehand.
class MenuApp : public TestApp {
public:
    using Progress = std::function<void(BaseRoamingData&)>;

    explicit MenuApp(const Progress& prepare = {}, std::uint64_t seed = 1) : TestApp(seed) {
        UnitRoamingData& heroes = Save().GetUnitRoamingData();
        heroes.UnlockUnit(UnitType::Samnite);
        heroes.indexUnitSelectBattle = UnitType::Samnite;
        // Runs after the defaults, so it can replace them, and before Start, so the menu opens on
        // the changed save.
        if (prepare) prepare(Save());
        Start();
    }
    // On those files instead: none for a new player, or another App's for a restart.
    explicit MenuApp(std::shared_ptr<engine::MemoryFiles> files, std::uint64_t seed = 1)
        : TestApp(seed, std::move(files)) {
        Start();
    }

    static BaseRoamingData& Save() { return BaseRoamingData::Instance(); }
    static UnitRoamingData& Heroes() { return Save().GetUnitRoamingData(); }
    static EquipmentRoamingData& Equipment() { return Save().GetEquipmentRoamingData(); }
    static CurrencyRoamingData& Wallet() { return Save().GetCurrencyRoamingData(); }
    // What a restart would find.
    static std::shared_ptr<BaseRoamingData> OnDisk() { return BaseRoamingData::LoadOrCreateUserData(); }
    // Grows each time the save file is replaced; compare it before and after a step to see whether
    // that step saved.
    int Writes() const { return memory->replaceCount[BaseRoamingData::FileName]; }

    static bool Shows(std::string_view text) { return engine::FindElementByText(text).has_value(); }
    static bool Has(std::string_view name) { return engine::FindElementByName(name).has_value(); }
    static bool IsOpen(PanelType type) {
        const engine::Object* panel = UIMenuManager::Instance()->GetPanel(type);
        // A panel that does not exist counts as closed.
        return panel && panel->IsActive();
    }
    template <class T>
    T& Shown() {
        // Needs a T in the open scene.
        return *engine::Ref<T>(scene.FindComponent<T>());
    }

    // These wait for whatever then opens or closes.
    void Press(std::string_view nameOrText) {
        Tap(*this, nameOrText);
        Wait(animationSeconds);
    }
    void PressEach(std::initializer_list<std::string_view> namesOrTexts) {
        // Each press settles before the next, so a target may lie on the screen that the one
        // before it opened.
        for (const std::string_view target : namesOrTexts) Press(target);
    }
    void Back() {
        StrikeKey(*this, engine::Key::Escape);
        Wait(animationSeconds);
    }

private:
    static constexpr float animationSeconds = 0.6f;
    static constexpr float coverSeconds = 1.1f;

    void Start() {
        // Must come first: the scene opened below is the first of those registered.
        content::RegisterContent(resources);
        Open(resources.Scenes().front().name);
        // Waits for the cover to lift, so that the first tap reaches the menu.
        Wait(coverSeconds);
    }
};
