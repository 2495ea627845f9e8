#include "screens/Navigation.h"

#include "engine/gui/Button.h"
#include "ui/panels/UIMenuManager.h"

void OpenOnClick(engine::Button& button, PanelType panel) {
    button.onClick.Add(&button, [panel] { UIMenuManager::Instance()->ShowPanel(panel); });
}
