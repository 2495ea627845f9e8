/*
 * Keeps colliders' boxes in Bullet's dynamic tree, so that a search skips the branches its volume
 * misses. Place fills in the caller's leaf handle at first and moves that leaf afterwards; the
 * same handle goes to Remove. Query compares boxes alone, so its finds still need an exact test.
 */
#include "engine/physics/BoundsTree.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/physics/BulletMath.h"

namespace engine {
namespace {

// A leaf that has moved is made this much too large, so that the next small moves leave the tree alone.
constexpr float slack = 0.4f;

btDbvtVolume VolumeOf(const Bounds& bounds) { return btDbvtVolume::FromMM(ToBullet(bounds.min), ToBullet(bounds.max)); }

struct Collector final : btDbvt::ICollide {
    std::vector<ColliderProxy*>& found;

    explicit Collector(std::vector<ColliderProxy*>& found) : found(found) {}

    using ICollide::Process;
    void Process(const btDbvtNode* leaf) override { found.push_back(static_cast<ColliderProxy*>(leaf->data)); }
};

}  // namespace

struct BoundsTree::Tree {
    btDbvt nodes;
    btNodeStack searchStack;
};

BoundsTree::BoundsTree() : tree(std::make_unique<Tree>()) {}

BoundsTree::~BoundsTree() = default;

void BoundsTree::Place(Leaf& leaf, ColliderProxy& proxy, const Bounds& bounds) {
    btDbvtVolume volume = VolumeOf(bounds);
    if (leaf) {
        // While the new box fits inside the stored one nothing happens; otherwise it is stored
        // widened by the slack.
        tree->nodes.update(leaf, volume, slack);
    } else {
        leaf = tree->nodes.insert(volume, &proxy);
    }
}

void BoundsTree::Remove(Leaf leaf) {
    if (leaf) tree->nodes.remove(leaf);
}

void BoundsTree::Query(const Bounds& bounds, std::vector<ColliderProxy*>& found) const {
    found.clear();
    Collector collector(found);
    // The stack is reused between queries, so two must not run at once.
    tree->nodes.collideTVNoStackAlloc(tree->nodes.m_root, VolumeOf(bounds), tree->searchStack, collector);
}

}  // namespace engine
