/*
 * Moves agents in two steps a frame: CatchUp brings the agent's place in line with ground changes
 * and with moves by other code, then Update walks it along its corners, pushes it clear of
 * neighbours and writes the transform. The place is where the agent stands on the ground, while
 * written holds what the transform was last left at, so a difference between transform and written
 * reveals an outside move. Corners are stored in reverse, so that reaching one is a pop from the
 * back.
 */
#include "engine/navigation/NavMeshAgent.h"

#include "engine/navigation/NavigationSystem.h"
#include "engine/runtime/Slot.h"

namespace engine {
namespace {

constexpr float shortestLeap = 10;
// An agent that comes down this near to the ground it left returns to it, rather than be stranded beyond a wall.
constexpr float homeGroundReach = 6;
constexpr float arrivalTolerance = 0.001f;
constexpr float lookAheadSeconds = 0.5f;
// The share of an overlap with another agent that is undone in a second.
constexpr float separationRate = 8;
// An agent that gains less than this in that time finds its way anew; the second time running it gives up.
constexpr float leastProgress = 0.05f;
constexpr float patienceSeconds = 0.4f;

NavigationSystem& Navigation() { return Slot<NavigationSystem>(); }

}  // namespace

void NavMeshAgent::OnEnable() {
    justEnabled = true;
    // The place from before a disabling is kept; a place without a written position is how
    // FindLanding knows that the agent was away.
    written.reset();
    Navigation().agents.push_back(this);
}

void NavMeshAgent::OnDisable() {
    ResetPath();
    std::erase(Navigation().agents, this);
}

bool NavMeshAgent::SetDestination(Vec3 point) {
    if (!IsActiveAndEnabled()) return false;
    const Ground& ground = Navigation().CurrentGround();
    // The path must start where the transform is now, which may differ from where the last Update
    // left it.
    CatchUp(ground);
    goal = point;
    // A new order gets its own second try before WatchProgress gives up.
    replanned = false;
    Plan(ground);
    return HasPath();
}

// Adds the way to the next corner, at the back, to the legs between corners: from x 0 with corners
// {10, 4} that is 4 + 6 = 10. A path implies a place, because Plan leaves no corners without one.
float NavMeshAgent::RemainingDistance() const {
    if (!HasPath()) return 0;
    float distance = glm::distance(place->position, corners.back());
    for (std::size_t i = 1; i < corners.size(); ++i) distance += glm::distance(corners[i - 1], corners[i]);
    return distance;
}

void NavMeshAgent::ResetPath() {
    corners.clear();
    velocity = {};
}

bool NavMeshAgent::Warp(Vec3 point) {
    if (!IsFinite(point)) return false;
    ResetPath();
    const Ground& ground = Navigation().CurrentGround();
    place = ground.Nearest(point, Ground::anyDistance);
    // Read after CurrentGround, which may itself patch the ground and raise the version.
    groundVersion = Navigation().GroundVersion();
    // The point goes in first because WriteTransform overrides it only when there is a place;
    // without ground the agent stays at the point.
    transform.SetPosition(point);
    WriteTransform(ground.StandingHeight(point));
    requested = *written;
    return place.has_value();
}

// Takes in what has happened without it: changes to the ground, and moves of the transform by other code.
void NavMeshAgent::CatchUp(const Ground& ground) {
    const Vec3 position = Flat(transform.Position());
    const unsigned version = Navigation().GroundVersion();
    const bool groundChanged = std::exchange(groundVersion, version) != version;
    if (position == written && !groundChanged) return;
    // The old polygon is no longer good, so the place is looked up again by its position before
    // Slide can use it.
    if (groundChanged && place) place = ground.Nearest(place->position, Ground::anyDistance);

    bool leapt = false;
    if (position != written || !place) {
        // A dash that a wall holds back is asked for ever further away, but only a little further each time.
        const float step = glm::distance(position, std::exchange(requested, position));
        // Both distances must exceed ten for a leap. An agent held at x 0 that was asked for x 15
        // last time and x 16 now has a step of 1, so it slides.
        leapt = !place || justEnabled || std::min(step, glm::distance(position, place->position)) > shortestLeap;
        place = leapt ? FindLanding(ground, position) : ground.Slide(*place, position);
        moved = !leapt;
    }
    // A slide keeps the corners; they are found anew only after a leap or a change of ground.
    if (HasPath() && (groundChanged || leapt)) Plan(ground);
    // The first write after enabling sets the standing height; later ones keep the height that
    // other code gave.
    WriteTransform(written ? transform.Position().y : ground.StandingHeight(transform.Position()));
}

std::optional<GroundPoint> NavMeshAgent::FindLanding(const Ground& ground, Vec3 point) const {
    const bool wasDisabled = place && !written;
    // Ground connected to the old place wins over nearer ground elsewhere: landing on an island
    // with home ground 3 units away, the agent goes home.
    const std::optional<GroundPoint> home =
        wasDisabled ? ground.Nearest(point, homeGroundReach, &*place) : std::nullopt;
    return home ? home : ground.Nearest(point, Ground::anyDistance);
}

void NavMeshAgent::Plan(const Ground& ground) {
    corners = place ? ground.PathToward(*place, goal) : std::vector<Vec3>{};
    // A failed plan stops the agent but leaves the destination of the path before.
    if (!HasPath()) return ResetPath();
    std::ranges::reverse(corners);
    destination = corners.front();
    // A new path can be longer than the old one, so progress is measured against its own length.
    leastRemaining = RemainingDistance();
    stalledSeconds = 0;
}

void NavMeshAgent::Update(const Ground& ground, float seconds, Crowd crowd) {
    // Cleared here and not in CatchUp, which SetDestination can also call earlier in the same
    // frame.
    justEnabled = false;
    if (!place || seconds <= 0) return;
    const bool walks = HasPath() && !isStopped;
    if (walks) {
        Walk(ground, seconds, crowd);
    } else {
        velocity = {};
    }
    // The exchange stands first so that the flag is cleared for walking agents too. An agent that
    // neither walks nor was moved stops here, so others do not push it.
    if (!std::exchange(moved, false) && !walks) return;

    if (walks && RemainingDistance() <= stoppingDistance + arrivalTolerance) {
        ResetPath();
    } else {
        KeepApart(ground, seconds, crowd);
        if (walks && speed > 0) WatchProgress(ground, seconds);
    }
    WriteTransform(transform.Position().y);
}

void NavMeshAgent::Walk(const Ground& ground, float seconds, Crowd crowd) {
    // A path through a mesh bends at corners that are not in the way, and making way for others misses some.
    if (corners.size() > 1 && ground.Raycast(*place, corners[corners.size() - 2]) == 1) corners.pop_back();

    // With acceleration 60 and frames of 0.05 seconds the pace gains up to 3 a frame, going 0, 3,
    // 3.5 at the default speed.
    const float pace = MoveTowards(glm::length(velocity), std::max(speed, 0.0f), acceleration * seconds);
    // Zero or less when the agent is already within stoppingDistance, which skips the loop.
    float stride = std::min(pace * seconds, RemainingDistance() - stoppingDistance);
    Vec3 direction;
    // Spends the stride corner by corner: with a stride of 1 and a corner 0.4 away, 0.6 is left
    // for the next. A corner out of reach takes the stride below zero and ends the loop.
    while (stride > 0 && HasPath()) {
        const Vec3 offset = corners.back() - place->position;
        const float distance = glm::length(offset);
        if (distance <= stride) {
            place = ground.Slide(*place, corners.back());
            corners.pop_back();
            // An offset shorter than the tolerance is mostly rounding and would give a random
            // heading.
            if (distance > arrivalTolerance) direction = offset / distance;
        } else {
            direction = SteerRound(offset / distance, crowd);
            place = ground.Slide(*place, place->position + direction * stride);
        }
        stride -= distance;
    }

    velocity = direction * pace;
    if (angularSpeed > 0 && velocity != Vec3{}) {
        transform.SetRotation(RotateTowards(transform.Rotation(), LookRotation(direction), angularSpeed * seconds));
    }
}

// Adds up a sideways pull for agents in the way. With room 1, one that is 2 ahead and 0.5 to the
// right gives -0.5 / 2 = -0.25, a slight turn left. The floor of half the room under the divisor
// bounds the pull at close range.
Vec3 NavMeshAgent::SteerRound(Vec3 direction, Crowd crowd) const {
    const Vec3 right{direction.z, 0, -direction.x};
    float swerve = 0;
    for (const NavMeshAgent* other : crowd) {
        const float room = RoomFrom(*other);
        if (room <= 0) continue;
        const Vec3 offset = other->place->position - place->position;
        const float ahead = glm::dot(offset, direction);
        const float aside = glm::dot(offset, right);
        // Two agents of radius 0.5 at speed 3.5 look 1 + 1.75 = 2.75 units ahead.
        const float horizon = room + speed * lookAheadSeconds;
        if (ahead <= 0 || ahead >= horizon || std::abs(aside) >= room) continue;
        // There is no way round one that stands at the destination.
        if (glm::distance(other->place->position, destination) < room || ahead > RemainingDistance()) continue;
        // Head on, both keep right.
        swerve += (aside > 0 ? -1.0f : 1.0f) * (room - std::abs(aside)) / std::max(ahead, room / 2);
    }
    return swerve == 0 ? direction : Normalized(direction + right * swerve);
}

void NavMeshAgent::KeepApart(const Ground& ground, float seconds, Crowd crowd) {
    Vec3 push;
    for (const NavMeshAgent* other : crowd) {
        const float room = RoomFrom(*other);
        if (room <= 0) continue;
        const Vec3 away = place->position - other->place->position;
        push += Normalized(away) * std::max(0.0f, room - glm::length(away));
    }
    // The clamp keeps a long frame from undoing more than the whole overlap. An overlap of 0.2 in
    // a frame of 0.025 seconds moves the agent 0.2 * 0.2 = 0.04.
    if (push != Vec3{}) place = ground.Slide(*place, place->position + push * Clamp01(separationRate * seconds));
}

// Zero means that the two ignore each other. Callers must check for it before they read the
// other's place, which may be empty.
float NavMeshAgent::RoomFrom(const NavMeshAgent& other) const {
    return &other != this && other.place && radius > 0 && other.radius > 0 ? radius + other.radius : 0;
}

// Compares with the shortest remaining distance recorded so far, so swaying back and forth does
// not count as progress. A fully blocked agent plans again after about 0.4 seconds and drops its
// path after about 0.8.
void NavMeshAgent::WatchProgress(const Ground& ground, float seconds) {
    const float remaining = RemainingDistance();
    stalledSeconds += seconds;
    if (remaining < leastRemaining - leastProgress) {
        leastRemaining = remaining;
        stalledSeconds = 0;
        replanned = false;
    } else if (stalledSeconds >= patienceSeconds) {
        if (std::exchange(replanned, true)) return ResetPath();
        Plan(ground);
    }
}

void NavMeshAgent::WriteTransform(float height) {
    if (place) transform.SetPosition(place->position + worldUp * height);
    // Read back from the transform rather than taken from the place, so that rounding there does
    // not look like a move by other code.
    written = Flat(transform.Position());
}

}  // namespace engine
