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

// The whole game on its main menu, for a player who has chosen the Samnite. `prepare` changes the save beforehand.
class MenuApp : public TestApp {
public:
    explicit MenuApp(const std::function<void(BaseRoamingData&)>& prepare = {}, std::uint64_t seed = 1)
        : TestApp(seed) {
        constexpr float coverSeconds = 1.1f;
        content::RegisterContent(resources);
        UnitRoamingData& heroes = Save().GetUnitRoamingData();
        heroes.UnlockUnit(UnitType::Samnite);
        heroes.indexUnitSelectBattle = UnitType::Samnite;
        if (prepare) prepare(Save());
        Open(NameConstants::Menu);
        Wait(coverSeconds);
    }

    static BaseRoamingData& Save() { return BaseRoamingData::Instance(); }
    static CurrencyRoamingData& Wallet() { return Save().GetCurrencyRoamingData(); }
    // What a restart would find.
    static std::shared_ptr<BaseRoamingData> OnDisk() { return BaseRoamingData::LoadOrCreateUserData(); }
    int Writes() const { return memory->replaceCount[BaseRoamingData::FileName]; }

    static bool Shows(std::string_view text) { return engine::FindElementByText(text).has_value(); }
    static bool Has(std::string_view name) { return engine::FindElementByName(name).has_value(); }

    // These wait for whatever then opens or closes.
    void Press(std::string_view nameOrText) {
        Tap(*this, nameOrText);
        Wait(animationSeconds);
    }
    void Back() {
        StrikeKey(*this, engine::Key::Escape);
        Wait(animationSeconds);
    }

private:
    static constexpr float animationSeconds = 0.6f;
};
