// The input is the save file. Whatever it holds, the game must load, work out its heroes, and save what it can load.

#include "data/CalculateUnitData.h"
#include "data/save/BaseRoamingData.h"
#include "engine/runtime/App.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto files = std::make_shared<engine::MemoryFiles>();
    files->contents[BaseRoamingData::FileName].assign(data, data + size);
    engine::App app({.virtualDate = 0, .files = files});
    app.log.printLevel = engine::LogLevel::Silent;

    BaseRoamingData& save = BaseRoamingData::Instance();
    BaseRoamingData::TakeProblem();
    UnitRoamingData& heroes = save.GetUnitRoamingData();
    FuzzCheck(heroes.indexUnitSelectBattle == UnitType::None || IsHero(heroes.indexUnitSelectBattle),
              "the choice for battle is a hero or none");
    for (const UnitUserData& hero : heroes.Units()) {
        if (hero.unitType == heroes.indexUnitSelectBattle) hero.GetCalculateUnitData();
    }
    save.GetRankProcessRoamingData().AddScore(1);
    save.SaveData();

    BaseRoamingData::LoadAndSetData();
    FuzzCheck(!BaseRoamingData::TakeProblem(), "what was saved loads");
    return 0;
}
