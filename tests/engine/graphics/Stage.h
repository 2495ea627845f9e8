/*
 * Gives scene tests a running app, a camera and cubes that share one counted mesh source.
 */
#pragma once

#include "engine/graphics/Camera.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/MeshBuilder.h"
#include "engine/graphics/MeshRenderer.h"
#include "support/TestApp.h"

// An App whose camera stands 20 units before the origin and looks at it.
class Stage : public testing::Test {
protected:
    Stage() { camera.transform.SetPosition({0, 0, -20}); }

    engine::MeshRenderer& AddCube(engine::Vec3 position, engine::Object* parent = nullptr) {
        engine::Object& object = engine::CreateObject("Cube", parent);
        object.transform.SetPosition(position);
        return object.Add<engine::MeshRenderer>(cube);
    }

    // Members are initialised in this order, so the app exists before CreateObject makes the
    // camera, and the constructor body then finds the camera ready to be moved.
    TestApp app;
    engine::Camera& camera = engine::CreateObject("Camera").Add<engine::Camera>();
    // Goes up when the cube's mesh is really built, not when a cube is added.
    int cubesBuilt = 0;
    engine::MeshSource cube{"Cube", [this](engine::MeshBuilder& mesh) {
                                ++cubesBuilt;
                                mesh.Box({});
                            }};
};
