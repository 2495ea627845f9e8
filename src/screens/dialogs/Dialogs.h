#pragma once

#include "engine/gui/Button.h"
#include "ui/menus/SimpleMenu.h"

// A result dialog of the older menu stack. Of its buttons only "next level" does anything: it hides the dialog.
class VictoryDialog final : public SimpleDialog<VictoryDialog> {
public:
    engine::Ref<engine::Button> btnPlayNextLevel;

    void OnBtnNextLevelClick() { Hide(); }

private:
    void OnEnable() override;
    void OnDisable() override { btnPlayNextLevel->onClick.RemoveAll(this); }
};

// The frame in which the skill-pick prototype would make its offers.
class PickSkillDialog final : public SimpleDialog<PickSkillDialog> {
public:
    engine::Ref<engine::Button> btnClose;

    void OnBtnCloseClick() { CloseDialog(); }

private:
    void OnEnable() override { btnClose->onClick.Add(this, &PickSkillDialog::OnBtnCloseClick); }
    void OnDisable() override { btnClose->onClick.RemoveAll(this); }
};

// Marks the place of one offer.
class PickSkillButton final : public engine::Component {};
