#pragma once

#include "engine/runtime/Math.h"
#include "engine/runtime/Ref.h"

namespace engine {

class Object;

// An object's place: local values are relative to its parent, the others are in the world and worked out on demand.
class Transform final : public Tracked {
public:
    Object& object;

    explicit Transform(Object& object) : object(object) {}

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalScale() const { return localScale; }
    Vec3 LocalEulerAngles() const { return engine::EulerAngles(localRotation); }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3{scale}); }
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }

    Vec3 Position() const { return Vec3{Matrix()[3]}; }
    Quat Rotation() const { return World().rotation; }
    // The product of the scales up to the root; exact unless a parent is both stretched and turned.
    Vec3 Scale() const { return World().scale; }
    Vec3 EulerAngles() const { return engine::EulerAngles(Rotation()); }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 degrees) { SetRotation(Euler(degrees)); }

    Vec3 Forward() const { return Rotation() * worldForward; }
    Vec3 Right() const { return Rotation() * worldRight; }
    Vec3 Up() const { return Rotation() * worldUp; }
    void SetForward(Vec3 direction) { SetRotation(LookRotation(direction)); }
    // Keeps its rotation when it stands on the point.
    void LookAt(Vec3 point);
    // By an offset in the world.
    void Move(Vec3 offset) { SetPosition(Position() + offset); }
    // About its own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(glm::normalize(localRotation * Euler(degrees))); }

    const Mat4& Matrix() const { return World().matrix; }
    Vec3 TransformPoint(Vec3 local) const { return Vec3{Matrix() * Vec4{local, 1}}; }
    Vec3 InverseTransformPoint(Vec3 point) const;
    // Differs from an earlier reading if it, or anything above it, has moved since.
    std::uint32_t Version() const { return World().version; }

private:
    friend class Object;
    struct Pose {
        Mat4 matrix;
        Quat rotation;
        Vec3 scale;
        std::uint32_t version = 0;
    };

    const Pose& World() const {
        if (stale) Refresh();
        return world;
    }
    void Refresh() const;
    void Invalidate();

    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale{1};
    mutable Pose world;
    mutable bool stale = true;
};

}  // namespace engine
