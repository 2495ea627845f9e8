#pragma once

#include "combat/bullets/IBullet.h"

// An exp orb lying in the arena.
class ExpBullet final : public IBullet {
public:
    int id = 0;  // the same on every client

    engine::Vec3 Position() const { return transform.Position(); }
};
