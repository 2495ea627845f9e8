/*
 * Sets the victory dialog's canvas layer and connects its button on each enabling.
 */
#include "screens/dialogs/Dialogs.h"

void VictoryDialog::OnEnable() {
    constexpr int sortOrder = 5;
    MenuManager::SetCanvasLayer(object.Require<engine::Canvas>(), sortOrder);
    btnPlayNextLevel->onClick.Add(this, &VictoryDialog::OnBtnNextLevelClick);
}
