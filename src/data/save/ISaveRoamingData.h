#pragma once

// The save's root, or one of its seven parts. Changing a record never writes the file: call SaveData afterwards.
class ISaveRoamingData {
public:
    virtual ~ISaveRoamingData() = default;

    // Writes the whole save, whichever part is asked. A write that the disk refuses is told to the player and
    // tried again later (BaseRoamingData::SaveData).
    virtual void SaveData();
    // Fills in the records that are missing.
    virtual void RefreshData() {}
};
