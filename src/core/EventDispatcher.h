#pragma once

#include <any>
#include <map>
#include <vector>

#include "core/Singleton.h"

// An event carries no parameter unless one is named here.
enum class EventID {
    UpdateBadge = 0,      // BadgeData
    TimeScaleChange = 5,  // float, the new scale
    InApppPurchased = 6,
    InAppPurchaseFail = 7,
    InputKeyCodeEscape = 8,
    PanelOpen = 9,
    PanelClose = 10,
    StarGame = 14,
    CompleteGame = 15,
    RestartGame = 18,
    QuitGame = 19,
    AdsShowComplete = 21,     // AdsCallbackData
    OnApplicationPause = 22,  // bool
    UnitAttack = 23,
    UnitSkill = 24,
    GemChange = 25,     // int, the new balance
    CashChange = 26,    // int, the new balance
    Ticketchange = 27,  // int, the new balance
    Win = 28,
    DefeatCharacter = 29,
    DefeatCharacterInsideBush = 30,
    StayRound = 31,
    UseHealthKits = 32,
    UseArmorKits = 33,
    UserEnergyDrink = 34,
    OpenMachineCharacter = 35,
    OpenMachineEquipment = 36,
    UpgradeTalent = 37,
    UpgradeEquipment = 38,
    UpgradeTierBattle = 39,  // int, the hero's level in the match
    BattleDisconnect = 40,
};

enum class BadgeType { None };

// The number that a badge of that type should show.
struct BadgeData {
    BadgeType type = BadgeType::None;
    int number = 0;
};

// The bus between the save, the screens and the battle; the first one outlives its scene. A listener takes
// (engine::Component* sender, const std::any& param), or nothing:
//     bus->RegisterListener(EventID::GemChange, {this, &UICurrency::LoadData});
class EventDispatcher final : public SceneSingleton<EventDispatcher> {
public:
    using Listener = engine::Callback<engine::Component*, const std::any&>;

    // One that is registered twice is called twice.
    void RegisterListener(EventID eventID, Listener callback);
    void RemoveListener(EventID eventID, const Listener& callback);

    // Calls the listeners at once, in order; one that throws is logged and the next still runs. The list is walked
    // live: a listener added meanwhile waits for the next post, and one that removes itself makes the post skip its
    // successor. Without a sender the bus itself is named.
    void PostEvent(engine::Component* sender, EventID eventID, const std::any& param = {});

    // Drops the listeners whose target has been destroyed.
    void RemoveRedundancies();
    void ClearAllListener() { listenerDictionary.clear(); }
    // The number of events that have listeners.
    int ListenerCount() const { return static_cast<int>(listenerDictionary.size()); }

private:
    void OnCreate() override;

    std::map<EventID, std::vector<Listener>> listenerDictionary;  // no list is empty
};

// Posting from anywhere. Where there is no bus, nothing is posted.
namespace EventDispatcherExtension {

void PostEvent(engine::Component* sender, EventID eventID, const std::any& param = {});
// With the bus as the sender.
inline void PostEvent(EventID eventID, const std::any& param = {}) { PostEvent(nullptr, eventID, param); }

}  // namespace EventDispatcherExtension
