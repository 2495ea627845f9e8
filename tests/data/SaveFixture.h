#pragma once

#include "data/save/BaseRoamingData.h"
#include "support/TestApp.h"

// An App whose save file the test can write, read and count the writes of.
class SaveFixture : public testing::Test {
protected:
    static BaseRoamingData& Save() { return BaseRoamingData::Instance(); }
    static CurrencyRoamingData& Wallet() { return Save().GetCurrencyRoamingData(); }
    std::string& File() { return app.memory->contents[BaseRoamingData::FileName]; }
    int Writes() { return app.memory->replaceCount[BaseRoamingData::FileName]; }
    // What a restart would find.
    static BaseRoamingData OnDisk() { return *BaseRoamingData::LoadOrCreateUserData(); }

    TestApp app;
};
