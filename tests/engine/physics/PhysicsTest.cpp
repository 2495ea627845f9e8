/*
 * Sets colliders in place, steps the app and compares what each side's Probe heard; further tests
 * cover overlap queries and a thrown body. Every test starts with the capsule "Unit" at the
 * origin, and contacts change only when a frame is stepped. The expected results rest on the
 * default shapes: the capsule and spheres have a radius of 0.5 and boxes are one unit wide.
 * TakeHeard empties the record, so each check covers only what happened since the last one.
 */
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "support/TestApp.h"

using namespace engine;

namespace {

class Probe final : public Component {
public:
    std::string heard;  // "+Name " for an enter, "-Name " for an exit
    int stays = 0;
    bool vanishOnEnter = false;

private:
    // Switching the object off in the middle of a contact tests that nothing further is reported
    // for it in the same frame.
    void OnTriggerEnter(Collider& other) override {
        heard += "+" + other.object.name + " ";
        if (vanishOnEnter) object.SetActive(false);
    }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override { heard += "-" + other.object.name + " "; }
};

// Flies along x, and vanishes in the frame after it has passed its range.
class Arrow final : public Component {
public:
    float range = 10;

private:
    void OnFrame() override {
        // Checking before moving leaves one full frame beyond the range in which contacts can
        // still be found.
        if (transform.Position().x >= range) return object.SetActive(false);
        transform.Move(worldRight * 25.0f * DeltaTime());
    }
};

template <class Shape>
Shape& MakeTrigger(const std::string& name, Vec3 position) {
    Object& object = CreateObject(name);
    object.transform.SetPosition(position);
    // The Probe is there before the collider, and ProbeOf relies on each collider made here having
    // one.
    object.Add<Probe>();
    Shape& collider = object.Add<Shape>();
    collider.isTrigger = true;
    return collider;
}

Probe& ProbeOf(const Collider& collider) { return collider.object.Require<Probe>(); }

std::string TakeHeard(const Collider& collider) { return std::exchange(ProbeOf(collider).heard, {}); }

class Physics : public testing::Test {
protected:
    TestApp app;
    CapsuleCollider& unit = MakeTrigger<CapsuleCollider>("Unit", {});
};

TEST_F(Physics, BothSidesHearEnterStayAndExit) {
    // The box begins at x 0.4 and the capsule ends at 0.5, so they overlap by 0.1. Moving the unit
    // to -0.2 parts them.
    auto& grass = MakeTrigger<BoxCollider>("Grass", {0.9f, 0, 0});
    grass.isStatic = true;
    app.StepFrames(4);
    unit.transform.SetPosition({-0.2f, 0, 0});
    app.StepFrames(2);
    EXPECT_EQ(TakeHeard(unit), "+Grass -Grass ");
    EXPECT_EQ(TakeHeard(grass), "+Unit -Unit ");
    // The first of the four frames brings the enter, the other three a stay each, and the frame of
    // the exit none.
    EXPECT_EQ(ProbeOf(unit).stays, 3);
    EXPECT_EQ(ProbeOf(grass).stays, 3);
}

TEST_F(Physics, ContactsFollowTheShapesNotTheirBounds) {
    auto& blade = MakeTrigger<BoxCollider>("Blade", {1, 0, 1});
    blade.size = {4, 1, 0.2f};
    // Turned this way the blade passes the unit at a distance of about 1.4, though its bounding
    // box covers it. Turned the other way it points straight through the unit.
    blade.transform.SetEulerAngles({0, 45, 0});
    auto& ball = MakeTrigger<SphereCollider>("Ball", {-0.8f, 1.3f, 0});
    app.StepFrames();
    EXPECT_EQ(TakeHeard(unit), "");

    blade.transform.SetEulerAngles({0, -45, 0});
    app.StepFrames();
    ball.radius = 0.7f;
    app.StepFrames();
    // Scale counts towards the size: the radius of 0.7 that reached the unit becomes 0.35 and the
    // contact ends.
    ball.transform.SetLocalScale(0.5f);
    app.StepFrames();
    EXPECT_EQ(TakeHeard(unit), "+Blade +Ball -Ball ");
}

TEST_F(Physics, SolidPairsStaticPairsAndPartsOfOneBodyMakeNoContact) {
    unit.object.Add<RigidBody>();
    // The sphere sits inside the unit but hangs under its rigid body, so both are parts of one
    // body.
    MakeTrigger<SphereCollider>("Sight", {}).object.SetParent(&unit.object);
    auto& wall = MakeTrigger<BoxCollider>("Wall", {5, 0, 0});
    // Wall and crate overlap by 0.1 and are both solid; wall and grass overlap as much and are
    // both static.
    auto& crate = MakeTrigger<BoxCollider>("Crate", {5.9f, 0, 0});
    auto& grass = MakeTrigger<BoxCollider>("Grass", {4.1f, 0, 0});
    wall.isTrigger = crate.isTrigger = false;
    wall.isStatic = grass.isStatic = true;
    app.StepFrames(2);
    EXPECT_EQ(TakeHeard(unit), "");
    EXPECT_EQ(TakeHeard(wall), "");
}

TEST_F(Physics, AChangeOfLayerOrOfTheMatrixBeginsAndEndsContacts) {
    SetLayersCollide(0, 3, false);
    auto& box = MakeTrigger<BoxCollider>("Box", {});
    const auto heardOnLayer = [&](int layer) {
        box.object.layer = layer;
        app.StepFrames();
        return TakeHeard(box);
    };
    EXPECT_EQ(heardOnLayer(3), "");
    EXPECT_EQ(heardOnLayer(14), "+Unit ");
    // A change between two layers that both collide with the unit still ends the contact and
    // begins a new one.
    EXPECT_EQ(heardOnLayer(0), "-Unit +Unit ");
    EXPECT_EQ(heardOnLayer(3), "-Unit ");
    // The box stays on layer 3 here, so it is the matrix alone that begins the contact.
    SetCollidingLayers(3, LayerBit(0));
    EXPECT_EQ(heardOnLayer(3), "+Unit ");
    EXPECT_EQ(heardOnLayer(99), "-Unit ");
}

TEST_F(Physics, APooledVolumeStartsWithNoContactsAndLeavesNoTrail) {
    auto& volume = MakeTrigger<SphereCollider>("Volume", {});
    const auto reuseAt = [&](Vec3 position) {
        volume.object.SetActive(false);
        volume.object.SetActive(true);
        // The position is set after waking, as a pool would do it, so the volume is active for a
        // moment at its old place.
        volume.transform.SetPosition(position);
        app.StepFrames(1, 0.1f);
        return TakeHeard(volume);
    };
    EXPECT_EQ(reuseAt({}), "+Unit ");
    EXPECT_EQ(reuseAt({}), "+Unit ");
    EXPECT_EQ(reuseAt({-2, 0, 0}), "");
    // The way from -2 to 2 leads through the unit, but a volume that was switched off in between
    // is not swept along it. Nor does it report an exit from its earlier contact.
    EXPECT_EQ(reuseAt({2, 0, 0}), "");

    EXPECT_EQ(reuseAt({}), "+Unit ");
    Destroy(unit.object);
    app.StepFrames(3);
    EXPECT_EQ(TakeHeard(volume), "");
}

TEST_F(Physics, ArrowsAndBriefVolumesNeverMissAtAnyFrameRate) {
    unit.transform.SetPosition({10, 0, 0});
    for (const int rate : {15, 30, 50, 60, 144}) {
        const float frame = 1.0f / static_cast<float>(rate);
        for (int shot = 0; shot < 20; ++shot) {
            const bool grazes = shot % 2 == 0;
            // The radii add up to 0.6, so 0.59 grazes and 0.61 misses. A graze lasts only 0.22
            // units of flight, while a frame at 15 a second covers 1.67. The 20 starting points,
            // 0.083 apart, spread over about one such step, so frames fall at every stage of the
            // passing.
            auto& arrow = MakeTrigger<SphereCollider>("Arrow", {0.083f * shot, 0, grazes ? 0.59f : 0.61f});
            arrow.radius = 0.1f;
            arrow.object.Add<Arrow>();
            while (arrow.object.IsActive()) app.Step(frame);
            // At high rates an exit may follow before the arrow vanishes, so only the beginning is
            // compared.
            EXPECT_EQ(TakeHeard(arrow).starts_with("+Unit"), grazes) << rate << " frames a second, shot " << shot;
        }
        auto& volume = MakeTrigger<SphereCollider>("Volume", {10, 0, 0.9f});
        app.StepFrames(rate / 5, frame);
        volume.object.SetActive(false);
        EXPECT_EQ(TakeHeard(volume), "+Unit ");
    }
}

TEST_F(Physics, AnArrowMeetsTheNearerUnitFirstAndALeapMeetsNone) {
    auto& nearer = MakeTrigger<CapsuleCollider>("Nearer", {-1.2f, 0, 0});
    auto& arrow = MakeTrigger<SphereCollider>("Arrow", {30, 0, 0});
    ProbeOf(arrow).vanishOnEnter = true;
    // From 30 to -2.5 in one frame is a leap and touches nothing on the way. From -2.5 to 1.2 is
    // swept, and the arrow meets Nearer and vanishes before it gets to the unit.
    for (const float x : {30.0f, -2.5f, 1.2f, 1.2f}) {
        arrow.transform.SetPosition({x, 0, 0});
        app.Step(0.1f);
    }
    EXPECT_EQ(TakeHeard(arrow), "+Nearer ");
    EXPECT_EQ(TakeHeard(nearer), "+Arrow ");
    EXPECT_EQ(TakeHeard(unit), "");
}

TEST_F(Physics, OverlapTestsSeeThePresentAndPutTheNearestFirst) {
    auto& far = MakeTrigger<SphereCollider>("Far", {0, 0, 5.4f});
    auto& near = MakeTrigger<BoxCollider>("Near", {20, 0, 0});
    // Its centre is 5.9 away, so even its near side is outside the radius of 5, although it would
    // be inside a box of that size.
    MakeTrigger<SphereCollider>("Beyond", {4.2f, 0, 4.2f});
    app.StepFrames();
    // No frame is stepped after this, so the queries must read the new place and layer themselves.
    near.transform.SetPosition({-2, 0, 0});
    near.object.layer = 9;

    EXPECT_EQ(OverlapSphere({}, 5), (std::vector<Collider*>{&unit, &near, &far}));
    EXPECT_EQ(OverlapSphere({}, 5, LayerBit(9)), std::vector<Collider*>{&near});
    unit.SetEnabled(false);
    // The quarter turn lays the long side of the box along z, where Far is, and away from Near.
    EXPECT_EQ(OverlapBox({}, {10, 1, 1}, Euler(0, 90, 0)), std::vector<Collider*>{&far});
}

TEST_F(Physics, AThrownBodyFliesAnArcLandsAndIsStoppedByWalls) {
    auto& body = unit.object.Add<RigidBody>();
    body.AddImpulse({0, 5, 0});
    app.StepFrames(5);
    // A body is kinematic until told otherwise, and an impulse does not move it.
    EXPECT_EQ(body.Position(), Vec3{});

    body.isKinematic = unit.isTrigger = false;
    body.useGravity = true;
    body.mass = 2;
    const auto throwAndLand = [&] {
        // With mass 2 the impulse gives a speed of 5 each way. After half a second it is near its
        // peak of about 1.25, and after one second it lands some 5 units further on.
        body.AddImpulse({10, 10, 0});
        app.Wait(0.5f);
        EXPECT_NEAR(body.Position().y, 1.25f, 0.1f);
        app.Wait(1);
        EXPECT_EQ(body.Position().y, 0);
        EXPECT_EQ(body.velocity, Vec3{});
    };
    throwAndLand();
    EXPECT_NEAR(body.Position().x, 5.2f, 0.2f);

    auto& wall = MakeTrigger<BoxCollider>("Wall", {8, 0, 0});
    wall.isTrigger = false;
    wall.size = {1, 8, 8};
    throwAndLand();
    // The wall's face is at 7.5, and the capsule's radius keeps the body half a unit before it.
    EXPECT_NEAR(body.Position().x, 6.95f, 0.06f);

    // The blast is 4 to the right, and the lift of 3 acts as if it were 3 lower, so the push
    // points along (-4, 3).
    body.AddExplosionForce(1000, body.Position() + Vec3{4, 0, 0}, 8, 3);
    EXPECT_LT(glm::distance(body.velocity, Vec3{-4, 3, 0}), 0.01f);
}

}  // namespace
