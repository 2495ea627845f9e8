#pragma once

#include <vector>

#include "core/BaseItem.h"
#include "engine/gui/Button.h"
#include "engine/gui/Text.h"

struct BoxStore;

namespace engine {
class ClipPlayer;
}

// The drop rates of a box, by kind of item.
class PanelStoreRightHelp final : public engine::Component {
public:
    std::vector<engine::Ref<engine::Text>> texts;  // in pairs: the name, then the rate

    void SetData(bool isCharacterBox);
};

// The store's box tab. A box is paid for when its opening ends, so leaving the tab before that costs and gives nothing.
class PanelStoreRightHero final : public engine::Component {
public:
    static constexpr int gemPrice = 100;
    static constexpr int ticketPrice = 1;
    static constexpr float spinSeconds = 4;
    static constexpr char spinClip[] = "quay";
    static constexpr char idleClip[] = "idle";

    engine::Ref<engine::Button> buttonCharacterBoxFree;
    engine::Ref<engine::Button> buttonCharacterBoxGem;
    engine::Ref<engine::Button> buttonEquipmentBoxFree;
    engine::Ref<engine::Button> buttonEquipmentBoxGem;
    engine::Ref<engine::Text> textbuttonCharacterBoxFree;
    engine::Ref<engine::Text> textbuttonEquipmentBoxFree;
    engine::Ref<engine::Button> buttonHelpCharacterBox;
    engine::Ref<engine::Button> buttonHelpEquipmentBox;
    engine::Ref<PanelStoreRightHelp> panelStoreRightHelpCharacterBox;
    engine::Ref<PanelStoreRightHelp> panelStoreRightHelpEquipmentBox;
    engine::Ref<engine::ClipPlayer> skeletonAnimationCharacter;
    engine::Ref<engine::ClipPlayer> skeletonAnimationEquipment;
    bool canOpenBox = true;  // false while either box is opening

    static const std::vector<BoxStore>& BoxStores();
    static const BoxStore& Box(bool isCharacterBox);
    // Whether the player owns that hero or piece of equipment.
    static bool IsUnlockItem(const BaseItem& item);

    void Refresh();
    void OpenHelp(bool isCharacterBox);
    // Closes an open list of drop rates; false when none was open.
    bool CloseHelp();
    // These do not check the balance. A free opening takes a ticket.
    void OpenCharacterBox(bool isFree) { StartOpening(true, isFree); }
    void OpenEquipmentBox(bool isFree) { StartOpening(false, isFree); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { RestBoxes(); }

    void AskToOpen(bool isCharacterBox, bool isFree);
    void StartOpening(bool isCharacterBox, bool isFree);
    void FinishOpening(bool isCharacterBox, bool isFree);
    void RestBoxes();
};
