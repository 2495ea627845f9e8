#pragma once

#include "combat/bullets/IBullet.h"

// An exp orb lying in the arena.
class ExpBullet final : public IBullet {
public:
    int id = 0;  // the same on every client

    // Whether it can still be taken on this client.
    bool IsAvailable() const { return IsLive(); }
    engine::Vec3 Position() const { return transform.Position(); }
};
