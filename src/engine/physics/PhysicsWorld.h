#pragma once

#include <array>
#include <map>
#include <optional>
#include <vector>

#include "engine/physics/BoundsTree.h"
#include "engine/physics/ConvexShape.h"
#include "engine/physics/Physics.h"

namespace engine {

// An enabled collider as the world last read it.
struct ColliderProxy {
    // Everything that a change is noticed by.
    struct Reading {
        std::uint32_t transformVersion = 0;
        int layer = 0;
        Vec3 center;
        Vec3 dimensions;
        bool isTrigger = false;

        bool operator==(const Reading&) const = default;
    };

    Collider* collider = nullptr;
    Reading reading;
    // Counts up with each enabling: a collider used again is a new one to its contacts, and all order derives from it.
    std::uint64_t serial = 0;
    std::uint64_t body = 0;  // the id of its RigidBody, or 0
    ConvexShape shape;
    BoundsTree::Leaf leaf = nullptr;
    bool isStatic = false;
    bool changed = false;  // since its contacts were last worked out

    // As of the latest search for contacts.
    bool searched = false;
    int searchedLayer = 0;
    std::optional<Vec3> searchedCenter;
    // During a search.
    Vec3 travel;
    bool changedLayer = false;
};

// An App's colliders and their contacts. Only what has changed is tested again; contacts at rest just carry on.
class PhysicsWorld {
public:
    PhysicsWorld();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void SetLayersCollide(int first, int second, bool collide);
    bool LayersCollide(int first, int second) const;
    std::vector<Collider*> Overlap(const ConvexShape& shape, LayerMask layers);

private:
    using PairKey = std::pair<std::uint64_t, std::uint64_t>;  // of serials, the lower first
    struct Contact {
        ColliderProxy* first;
        ColliderProxy* second;
        std::uint64_t confirmedIn = 0;  // the latest search that found them touching
        std::uint64_t begunIn = 0;
        bool inPassing = false;  // they touched on the way but are apart again
    };
    struct Report {
        TriggerPhase phase;
        float distance;  // from where a mover set out, so that it meets the nearer first
        PairKey pair;
        ColliderProxy* first;
        ColliderProxy* second;
    };

    void Step();
    void SweepBetweenSteps();
    void BeginSearch();
    void ReadColliders();
    void Read(ColliderProxy& proxy);
    void MarkChanged(ColliderProxy& proxy);
    void MeasureTravel(ColliderProxy& proxy);
    void FindContacts(ColliderProxy& proxy, bool withNewcomers);
    bool MayTouch(const ColliderProxy& first, const ColliderProxy& second) const;
    void Confirm(ColliderProxy& mover, ColliderProxy& other, bool inPassing);
    void ReviewContacts();
    void SendReports();

    std::array<LayerMask, layerCount> collidingLayers;
    BoundsTree tree;
    std::map<std::uint64_t, std::unique_ptr<ColliderProxy>> proxies;  // by the collider's id
    std::vector<std::unique_ptr<ColliderProxy>> removed;              // kept until no report can point at them
    std::vector<ColliderProxy*> watched;                              // the new, and all that are not static
    std::vector<ColliderProxy*> changed;
    std::vector<ColliderProxy*> candidates;
    std::map<PairKey, Contact> contacts;
    std::vector<Report> reports;
    std::uint64_t lastSerial = 0;
    std::uint64_t search = 0;
    float previousFrameSeconds = 0;  // the time over which the moves now found were made
    float frameSeconds = 0;
};

}  // namespace engine
