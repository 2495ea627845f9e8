#pragma once

#include <optional>

#include "battle/network/MotionGenerator.h"
#include "engine/rooms/client/NetworkView.h"

// Streams a unit's position and heading from its controller, and plays them back smoothly on the copies while the
// match is on. A packet that cannot be right is dropped with a warning.
class UnitNetworkMovementNew final : public engine::NetworkBehaviour, public engine::IObserved {
public:
    bool teleportOnNextSync = false;  // has the copies jump to the next pose rather than move there

    engine::NetValues WriteStream() override;
    void ReadStream(const engine::NetValues& values, const engine::StreamInfo& info) override;

private:
    void OnCreate() override { Restart(); }
    void OnFrame() override;
    void Restart();
    void Place(engine::Vec3 position);

    MotionGenerator motionGenerator;
    std::optional<double> lastReceivedKeyframeTime;  // on the server's clock
    std::optional<engine::Vec3> placedAt;
};

// Streams a whole transform, of which the copies follow only the scale.
class UnitNetworkMovement final : public engine::NetworkBehaviour, public engine::IObserved {
public:
    bool synchronizePosition = true;
    bool synchronizeRotation = true;
    bool synchronizeScale = true;

    engine::NetValues WriteStream() override;
    void ReadStream(const engine::NetValues& values, const engine::StreamInfo& info) override;

private:
    void OnFrame() override;
    engine::NetValues Packet() const;

    engine::Vec3 latestScale{1};
    float currentTime = 0;  // since the latest packet
    double currentPacketTime = 0;
    double lastPacketTime = 0;
};
