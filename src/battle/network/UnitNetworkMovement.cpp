/*
 * Carries a unit's transform from the client that controls it to the copies elsewhere, by two
 * separate routes. In UnitNetworkMovementNew a packet becomes a keyframe with the time since the
 * one before, and each frame plays the keyframes back and places the copy. UnitNetworkMovement
 * sends position, rotation and scale but keeps only the scale and the packets' times, from which
 * each frame works out how far to blend. Both leave the controlled unit alone and change copies
 * only while the match is playing.
 */
#include "battle/network/UnitNetworkMovement.h"

#include "battle/BattleManager.h"
#include "battle/network/NetworkManager.h"
#include "core/Log.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/rooms/client/RoomClient.h"
#include "engine/runtime/Clock.h"
#include "units/UnitNetwork.h"

using engine::Vec3;

namespace {

constexpr float fullTurn = 360;
// Some thirty seconds' worth. Only a copy that is not being played back collects so many.
constexpr std::size_t mostKeyframes = 512;
// How far a wall may hold a copy from where its controller has it.
constexpr float greatestHoldUp = 0.3f;

void WarnOfBadPose(engine::ViewId view) { Log::Warning("[Network] Dropped a bad pose for unit ", view); }

bool IsStreaming() {
    const NetworkManager* network = NetworkManager::Instance();
    return BattleManager::IsMatchPlaying() || (BattleManager::Instance() && network && network->isConnecting);
}

}  // namespace

void UnitNetworkMovementNew::Restart() {
    motionGenerator = MotionGenerator(engine::Clock::physicsStep + 1 / engine::GetRoomClient().streamRate);
}

engine::NetValues UnitNetworkMovementNew::WriteStream() {
    // The exchange clears the flag as it is sent, so one request makes the copies jump once.
    return engine::Pack(transform.Position(), transform.EulerAngles().y, std::exchange(teleportOnNextSync, false));
}

void UnitNetworkMovementNew::ReadStream(const engine::NetValues& values, const engine::StreamInfo& info) {
    const auto packet = engine::Unpack<Vec3, float, bool>(values);
    if (!packet) return WarnOfBadPose(View().ViewID());
    const auto [position, heading, isTeleport] = *packet;
    // The range is tested in the negative so that a NaN heading, which fails both comparisons, is
    // dropped too.
    if (!UnitNetwork::IsInWorld(position) || !(heading >= 0 && heading <= fullTurn))
        return WarnOfBadPose(View().ViewID());

    // The first packet gets 0. A dropped one never comes this far, so the next interval spans the
    // gap: good packets sent at 10.0 and 10.2 with a bad one at 10.1 give 0.2.
    auto interval = static_cast<float>(info.sentAt - lastReceivedKeyframeTime.value_or(info.sentAt));
    lastReceivedKeyframeTime = info.sentAt;
    if (motionGenerator.KeyframeCount() >= mostKeyframes) Restart();
    // A jump takes two keyframes: the old pose again after the whole interval, then the new one 0
    // seconds later. With the new one alone the copy would be moved across gradually.
    if (isTeleport && motionGenerator.HasKeyframes()) {
        const MotionGenerator::Keyframe last = motionGenerator.LastReceivedKeyframe();
        motionGenerator.AddKeyframe(std::exchange(interval, 0.0f), last.position, last.rotation);
    }
    motionGenerator.AddKeyframe(interval, position, Vec3{}, engine::Euler(0, heading, 0), Vec3{});
}

void UnitNetworkMovementNew::OnFrame() {
    if (!motionGenerator.HasKeyframes() || View().IsMine() || !BattleManager::IsMatchPlaying()) return;
    motionGenerator.UpdatePlayback(engine::DeltaTime());
    Place(motionGenerator.Position());
    transform.SetRotation(motionGenerator.Rotation());
}

// The agent slides a copy along walls. One that it has held back, as after a lost packet at a corner, is put across.
void UnitNetworkMovementNew::Place(Vec3 position) {
    const bool isHeldUp = placedAt && glm::length(engine::Flat(transform.Position() - *placedAt)) > greatestHoldUp;
    auto* agent = isHeldUp ? object.Get<engine::NavMeshAgent>() : nullptr;
    if (agent && agent->IsActiveAndEnabled()) {
        agent->Warp(position);
    } else {
        transform.SetPosition(position);
    }
    // Keeps the spot asked for, not the one reached, so that the next frame can measure how far
    // the copy was held back.
    placedAt = position;
}

// The scale goes last, and ReadStream relies on that when it takes values.back().
engine::NetValues UnitNetworkMovement::Packet() const {
    engine::NetValues values;
    if (synchronizePosition) values.emplace_back(transform.Position());
    if (synchronizeRotation) values.emplace_back(transform.Rotation());
    if (synchronizeScale) values.emplace_back(transform.LocalScale());
    return values;
}

engine::NetValues UnitNetworkMovement::WriteStream() { return IsStreaming() ? Packet() : engine::NetValues{}; }

void UnitNetworkMovement::ReadStream(const engine::NetValues& values, const engine::StreamInfo& info) {
    if (!IsStreaming()) return;
    const auto kind = &engine::NetValue::index;
    // The local packet serves as the pattern for the count and the kinds of values, so the
    // synchronize flags must agree on both ends. Past this check std::get finds the type it
    // expects.
    if (!std::ranges::equal(values, Packet(), {}, kind, kind)) return WarnOfBadPose(View().ViewID());
    if (synchronizeScale) {
        const Vec3 scale = std::get<Vec3>(values.back());
        if (!UnitNetwork::IsInWorld(scale)) return WarnOfBadPose(View().ViewID());
        latestScale = scale;
    }
    currentTime = 0;
    lastPacketTime = std::exchange(currentPacketTime, info.sentAt);
}

void UnitNetworkMovement::OnFrame() {
    if (View().IsMine() || !BattleManager::IsMatchPlaying()) return;
    currentTime += engine::DeltaTime();
    const auto interval = static_cast<float>(currentPacketTime - lastPacketTime);
    // Before the first packet both times are 0, and the check keeps that from becoming a division
    // by zero.
    if (interval != 0) transform.SetLocalScale(engine::Lerp(Vec3{1}, latestScale, currentTime / interval));
}
