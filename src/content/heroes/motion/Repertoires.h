#pragma once

#include "content/heroes/motion/Motion.h"

// Each figure's stance, attacks and skills.
namespace content {

Repertoire SamniteRepertoire();
Repertoire SagittariusRepertoire();
Repertoire ClavamusRepertoire();
Repertoire ChaserRepertoire();
Repertoire BloodaxeRepertoire();
Repertoire HoplomachusRepertoire();
Repertoire BatterRepertoire();
Repertoire ThrowerRepertoire();

}  // namespace content
