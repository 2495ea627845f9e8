#include "content/Content.h"

#include "content/battle/Battle.h"
#include "content/combat/Combat.h"
#include "content/heroes/Figure.h"
#include "content/kit/SceneInterface.h"
#include "content/maps/Maps.h"
#include "content/menu/Menu.h"
#include "content/menu/MetaScreens.h"
#include "content/units/Units.h"
#include "engine/runtime/Resources.h"

namespace content {

void RegisterContent(engine::Resources& resources) {
    RegisterMenu(resources);
    RegisterMetaScreens(resources);
    kit::RegisterKit(resources);
    RegisterHeroes(resources);
    RegisterUnits(resources);
    RegisterCombat(resources);
    RegisterMaps(resources);
    RegisterBattle(resources);
}

}  // namespace content
