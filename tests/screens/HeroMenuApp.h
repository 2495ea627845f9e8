/*
 * Runs the real menu scene for tests and drives it as a player would, by taps and the back key.
 * The constructors prepare the save or take over existing files, then open the first registered
 * scene and wait for it to settle. After that a test presses by name or text, with a pause after
 * each press, and looks at the screens, the live save or a newly loaded one.
 */
#pragma once

#include <functional>
#include <string>

#include "content/Content.h"
#include "core/Constants.h"
#include "data/save/BaseRoamingData.h"
#include "engine/gui/GuiQuery.h"
#include "screens/showcase/HeroManager.h"
#include "support/TestApp.h"
#include "support/Touches.h"
#include "ui/panels/UIMenuManager.h"

// The whole game, started on its menu scene. Its cover has lifted.
class HeroMenuApp : public TestApp {
public:
    using Progress = std::function<void(BaseRoamingData&)>;

    // For a player who has chosen the Samnite, and has whatever `progress` adds.
    explicit HeroMenuApp(const Progress& progress, std::uint64_t seed = 1) : TestApp(seed) {
        // All of this is saved before Start opens the scene, so the screens begin with it. The
        // progress function comes last and can override the defaults.
        Heroes().UnlockUnit(UnitType::Samnite);
        Heroes().indexUnitSelectBattle = UnitType::Samnite;
        progress(Save());
        Save().SaveData();
        Start();
    }
    // On those files: a new player's, or a restart.
    explicit HeroMenuApp(std::shared_ptr<engine::MemoryFiles> files = std::make_shared<engine::MemoryFiles>(),
                         std::uint64_t seed = 1)
        : TestApp(seed, std::move(files)) {
        Start();
    }

    static BaseRoamingData& Save() { return BaseRoamingData::Instance(); }
    static UnitRoamingData& Heroes() { return Save().GetUnitRoamingData(); }
    static EquipmentRoamingData& Equipment() { return Save().GetEquipmentRoamingData(); }
    static CurrencyRoamingData& Wallet() { return Save().GetCurrencyRoamingData(); }
    // Loads the save anew rather than handing out the live one, so a change that was never saved
    // does not show.
    static std::shared_ptr<BaseRoamingData> OnDisk() { return BaseRoamingData::LoadOrCreateUserData(); }
    int Writes() const { return memory->replaceCount[BaseRoamingData::FileName]; }

    static bool Has(std::string_view name) { return engine::FindElementByName(name).has_value(); }
    static bool Says(std::string_view text) { return engine::FindElementByText(text).has_value(); }
    static bool IsOpen(PanelType type) {
        const engine::Object* panel = UIMenuManager::Instance()->GetPanel(type);
        // A panel that does not exist counts as closed.
        return panel && panel->IsActive();
    }
    template <class T>
    T& Shown() {
        // Dereferenced through Ref, which checks its target, instead of through the bare pointer.
        // Ask for a screen only once it is open.
        return *engine::Ref<T>(scene.FindComponent<T>());
    }

    // Each waits until whatever opens, closes or fills has come to rest.
    void Press(std::initializer_list<std::string_view> namesOrTexts) {
        // Each target is looked up after the one before has settled, so a later name may belong to
        // a screen that an earlier tap opens.
        for (const std::string_view target : namesOrTexts) {
            Tap(*this, target);
            Wait(settleSeconds);
        }
    }
    void Back() {
        StrikeKey(*this, engine::Key::Escape);
        Wait(settleSeconds);
    }

private:
    static constexpr float settleSeconds = 0.7f;

    void Start() {
        // Must come first: the list of scenes, whose front entry is opened next, is filled from
        // here.
        content::RegisterContent(resources);
        Open(resources.Scenes().front().name);
        Wait(1.2f);
    }
};
