/*
 * Finds which colliders touch and tells both sides when a contact begins, lasts or ends. Before a
 * search, watched colliders are compared with their proxies; a difference moves the leaf and puts
 * the proxy on the changed list. A step then searches around the changed proxies, confirms pairs
 * in the contact map, reviews that map for stays and exits, and sends the reports last. A frame
 * without a step only sweeps fast movers for enters. The search number ties the stages together:
 * it shows which contacts were confirmed or begun just now.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <tuple>

#include "engine/physics/RigidBody.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Phase.h"

namespace engine {
namespace {

// A shorter move skips nothing worth finding; a faster one is a leap, and touches nothing on the way.
constexpr float shortestSweep = 0.15f;
constexpr float fastestSweep = 60;

Bounds BoundsOf(const ConvexShape& shape, Vec3 travel = {}) {
    const Vec3 reach = shape.Reach();
    const Vec3 start = shape.center - travel;
    return {glm::min(start, shape.center) - reach, glm::max(start, shape.center) + reach};
}

bool IsRemoved(const ColliderProxy* proxy) { return !proxy->collider; }

}  // namespace

PhysicsWorld::PhysicsWorld() {
    collidingLayers.fill(allLayers);
    OnPhase(Phase::Input, [this] {
        previousFrameSeconds = std::exchange(frameSeconds, DeltaTime());
        const bool stepsThisFrame = GetClock().PhysicsLag() >= Clock::physicsStep;
        if (!stepsThisFrame && frameSeconds > 0) SweepBetweenSteps();
    });
    OnPhase(Phase::Physics, [this] { Step(); });
}

void PhysicsWorld::Add(Collider& collider) {
    auto proxy = std::make_unique<ColliderProxy>();
    proxy->collider = &collider;
    proxy->serial = ++lastSerial;
    watched.push_back(proxy.get());
    proxies[collider.Id()] = std::move(proxy);
}

void PhysicsWorld::Remove(Collider& collider) {
    auto entry = proxies.extract(collider.Id());
    if (!entry) return;
    // The watched and changed lists and the contacts may still point at the proxy, so it is kept
    // until a step has cleared them; the null collider marks it as removed.
    ColliderProxy& proxy = *removed.emplace_back(std::move(entry.mapped()));
    tree.Remove(proxy.leaf);
    proxy.collider = nullptr;
}

void PhysicsWorld::SetLayersCollide(int first, int second, bool collide) {
    if (LayersCollide(first, second) == collide || !LayerBit(first) || !LayerBit(second)) return;
    // The present state differs from the wanted one, so a flip sets it. A layer paired with itself
    // has one bit, which a second flip would undo.
    collidingLayers[first] ^= LayerBit(second);
    if (first != second) collidingLayers[second] ^= LayerBit(first);
    // Contacts at rest are not tested again unless marked. Static colliders have left this list
    // once read, but their contacts are with others that are still on it.
    for (ColliderProxy* proxy : watched) MarkChanged(*proxy);
}

bool PhysicsWorld::LayersCollide(int first, int second) const {
    return LayerBit(first) && (collidingLayers[first] & LayerBit(second));
}

std::vector<Collider*> PhysicsWorld::Overlap(const ConvexShape& shape, LayerMask layers) {
    ReadColliders();
    tree.Query(BoundsOf(shape), candidates);
    std::vector<std::tuple<float, std::uint64_t, Collider*>> hits;
    for (const ColliderProxy* proxy : candidates) {
        if (!(layers & LayerBit(proxy->reading.layer)) || !Touches(shape, proxy->shape)) continue;
        hits.emplace_back(proxy->shape.DistanceTo(shape.center), proxy->serial, proxy->collider);
    }
    std::ranges::sort(hits);

    std::vector<Collider*> colliders;
    colliders.reserve(hits.size());
    for (const auto& hit : hits) colliders.push_back(std::get<Collider*>(hit));
    return colliders;
}

void PhysicsWorld::Step() {
    BeginSearch();
    for (ColliderProxy* proxy : changed) FindContacts(*proxy, true);
    ReviewContacts();
    for (ColliderProxy* proxy : changed) {
        proxy->changed = proxy->changedLayer = false;
        proxy->travel = {};
        proxy->searched = true;
        proxy->searchedLayer = proxy->reading.layer;
    }
    changed.clear();
    removed.clear();
    // Listeners may move, enable or disable colliders, so they are called only once the lists
    // above are done with.
    SendReports();
}

// Above 50 frames a second some frames have no step. A missile that ends its flight in such a frame would take its
// last move with it, so fast movers get their enters now; all else waits for the step.
void PhysicsWorld::SweepBetweenSteps() {
    BeginSearch();
    for (ColliderProxy* proxy : changed) {
        if (proxy->travel != Vec3{}) FindContacts(*proxy, false);
    }
    // The proxies stay on the changed list for the next step, but the travel must go, since
    // MeasureTravel sets it only for a move worth sweeping.
    for (ColliderProxy* proxy : changed) proxy->travel = {};
    SendReports();
}

void PhysicsWorld::BeginSearch() {
    ReadColliders();
    ++search;
    std::erase_if(changed, IsRemoved);
    for (ColliderProxy* proxy : changed) MeasureTravel(*proxy);
}

void PhysicsWorld::ReadColliders() {
    std::erase_if(watched, [this](ColliderProxy* proxy) {
        if (IsRemoved(proxy)) return true;
        Read(*proxy);
        // The proxy's flag is set only by a read that gives it a leaf, so scenery whose shape is
        // not finite yet stays watched.
        return proxy->isStatic;
    });
}

void PhysicsWorld::Read(ColliderProxy& proxy) {
    const Collider& collider = *proxy.collider;
    const ColliderProxy::Reading reading{collider.transform.Version(), collider.object.layer, collider.center,
                                         collider.Dimensions(), collider.isTrigger};
    if (proxy.leaf && reading == proxy.reading) return;

    const ConvexShape shape = collider.WorldShape();
    // The old reading stays as well, so the next pass tries again; meanwhile the collider keeps
    // its last finite place in the tree, or none.
    if (!shape.IsFinite()) return;
    if (!proxy.leaf) {
        const RigidBody* body = collider.object.GetInParents<RigidBody>();
        proxy.body = body ? body->Id() : 0;
        proxy.isStatic = collider.isStatic;
    }
    proxy.reading = reading;
    proxy.shape = shape;
    tree.Place(proxy.leaf, proxy, BoundsOf(shape));
    MarkChanged(proxy);
}

void PhysicsWorld::MarkChanged(ColliderProxy& proxy) {
    if (proxy.leaf && !std::exchange(proxy.changed, true)) changed.push_back(&proxy);
}

void PhysicsWorld::MeasureTravel(ColliderProxy& proxy) {
    proxy.changedLayer = proxy.searched && proxy.searchedLayer != proxy.reading.layer;
    const std::optional<Vec3> start = std::exchange(proxy.searchedCenter, proxy.shape.center);
    if (!start || proxy.changedLayer) return;
    const Vec3 travel = proxy.shape.center - *start;
    const float length = glm::length(travel);
    const float seconds = std::max(previousFrameSeconds, Clock::physicsStep);
    // Bodies move by whole steps, so a shorter frame still counts as one step. After a frame of
    // 0.05 seconds, moves of 0.15 to 3 units are swept.
    if (length >= shortestSweep && length <= fastestSweep * seconds) proxy.travel = travel;
}

void PhysicsWorld::FindContacts(ColliderProxy& proxy, bool withNewcomers) {
    tree.Query(BoundsOf(proxy.shape, proxy.travel), candidates);
    for (ColliderProxy* other : candidates) {
        const bool isNewcomer = !other->searched || other->changedLayer;
        if ((isNewcomer && !withNewcomers) || !MayTouch(proxy, *other)) continue;
        if (Touches(proxy.shape, other->shape)) {
            Confirm(proxy, *other, false);
            continue;
        }
        // Only two that were both there when the move began can have met on the way, and not two that are parting.
        const Vec3 travel = proxy.travel - other->travel;
        if (proxy.travel == Vec3{} || isNewcomer) continue;
        if (contacts.contains(std::minmax(proxy.serial, other->serial))) continue;
        // If one came 2 units forward and the other 2 back, the first is swept over 4 while the
        // second stands still.
        if (Touches(proxy.shape, other->shape, travel)) Confirm(proxy, *other, true);
    }
}

bool PhysicsWorld::MayTouch(const ColliderProxy& first, const ColliderProxy& second) const {
    // A body of 0 means none, so two loose colliders are not taken for parts of one.
    if (&first == &second || (first.body != 0 && first.body == second.body)) return false;
    if (first.isStatic && second.isStatic) return false;
    if (!first.reading.isTrigger && !second.reading.isTrigger) return false;
    return LayersCollide(first.reading.layer, second.reading.layer);
}

void PhysicsWorld::Confirm(ColliderProxy& mover, ColliderProxy& other, bool inPassing) {
    const PairKey pair = std::minmax(mover.serial, other.serial);
    ColliderProxy* first = pair.first == mover.serial ? &mover : &other;
    ColliderProxy* second = first == &mover ? &other : &mover;
    const auto [entry, isNew] = contacts.try_emplace(pair, Contact{first, second});
    Contact& contact = entry->second;
    // Two changed proxies can find each other in the same search, and the second find adds
    // nothing. Searches count from 1, so a new contact, at 0, passes.
    if (std::exchange(contact.confirmedIn, search) == search) return;
    contact.inPassing = inPassing;

    const bool beginsAnew = !isNew && (mover.changedLayer || other.changedLayer);
    if (beginsAnew) reports.push_back({TriggerPhase::Exit, 0, pair, first, second});
    if (isNew || beginsAnew) {
        // Keeps the review in this same search from adding a stay to the enter.
        contact.begunIn = search;
        // Measured between the places where both set out: a mover going from 0 to 1 meets a volume
        // centred at 0.3 before one at 0.7.
        const float distance = glm::distance(mover.shape.center - mover.travel, other.shape.center - other.travel);
        reports.push_back({TriggerPhase::Enter, distance, pair, first, second});
    }
}

void PhysicsWorld::ReviewContacts() {
    std::erase_if(contacts, [this](const auto& entry) {
        const auto& [pair, contact] = entry;
        if (IsRemoved(contact.first) || IsRemoved(contact.second)) return true;
        if (contact.begunIn == search) return false;
        // Two that have not changed still touch and need no test. A pair met in passing is doubted
        // even at rest, so the next step gives it its exit unless the two overlap by then.
        const bool inDoubt = contact.inPassing || contact.first->changed || contact.second->changed;
        const bool ended = inDoubt && contact.confirmedIn != search;
        reports.push_back({ended ? TriggerPhase::Exit : TriggerPhase::Stay, 0, pair, contact.first, contact.second});
        return ended;
    });
}

void PhysicsWorld::SendReports() {
    // Exits first, so that whoever steps from one volume into the next ends up in the new one.
    const auto order = [](const Report& report) {
        // False sorts before true, which puts exits ahead wherever they stand in the enum; the
        // pair breaks ties by serial.
        return std::tuple(report.phase != TriggerPhase::Exit, report.phase, report.distance, report.pair);
    };
    std::ranges::sort(reports, {}, order);
    for (const Report& report : reports) {
        Collider* first = report.first->collider;
        Collider* second = report.second->collider;
        // An earlier listener may have disabled either one, and then neither hears of it.
        if (!first || !second) continue;
        first->object.NotifyTrigger(report.phase, *second);
        // The second hears of it even when the first has just vanished because of it.
        if (!IsRemoved(report.second)) second->object.NotifyTrigger(report.phase, *first);
    }
    reports.clear();
}

}  // namespace engine
