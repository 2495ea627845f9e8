#pragma once

#include "engine/gui/Text.h"
#include "screens/showcase/Showcase.h"

// The stat box of the hero on show. The "fake" texts preview what the exp items picked for him would add.
class PanelInfoCharacter final : public HeroView {
public:
    using TextRef = engine::Ref<engine::Text>;

    TextRef textNameHero;
    TextRef textLevel;
    TextRef textDMG;
    TextRef textHeath;
    TextRef textSpeed;  // the attack speed
    TextRef textDMGLanguage;
    TextRef textHeathLanguage;
    TextRef textSpeedLanguage;
    TextRef textLevelFake;
    TextRef textDMGFake;
    TextRef textHeathFake;
    TextRef textSpeedFake;
    engine::Ref<engine::Image> imageIcon;

private:
    void OnCreate() override;
    void Show(UnitUserData& hero) override;
};
