#pragma once

#include <memory>
#include <vector>

#include "engine/runtime/Math.h"

struct btDbvtNode;

namespace engine {

struct ColliderProxy;

struct Bounds {
    Vec3 min;
    Vec3 max;
};

// Finds the colliders that may touch a volume, without looking at the rest.
class BoundsTree {
public:
    using Leaf = btDbvtNode*;

    BoundsTree();
    ~BoundsTree();

    // Adds a leaf when given none.
    void Place(Leaf& leaf, ColliderProxy& proxy, const Bounds& bounds);
    void Remove(Leaf leaf);
    // Replaces the list's contents, in no meaningful order.
    void Query(const Bounds& bounds, std::vector<ColliderProxy*>& found) const;

private:
    struct Tree;
    std::unique_ptr<Tree> tree;
};

}  // namespace engine
