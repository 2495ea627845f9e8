// Places the vertices of every mesh. JOINTS is 1 for a rigid one. With OUTLINE it pushes them outward on the screen;
// with SHADOW it lays them flat on the ground, along the sun's rays.
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in vec4 traits;  // joint, glow, gloss, sway

uniform mat4 joints[JOINTS];
uniform vec4 materialColor;
uniform float rimStrength;
uniform float outlineWidth;
uniform float setBack;  // along the line of sight, so that only its depth changes

out vec4 paint;
out vec3 place;
out vec3 shadowPoint;
out vec4 lighting;  // facing the sun, facing the sky, rim, highlight
out vec2 surface;   // glow, gloss
out vec2 texturePoint;

invariant gl_Position;

void main() {
#if JOINTS > 1
    mat4 toWorld = joints[int(traits.x * 255.0 + 0.5)];
#else
    mat4 toWorld = joints[0];
#endif
    vec3 world = (toWorld * vec4(position, 1.0)).xyz;
    float gust = wave(eye.w * 0.35 + world.x * 0.11 + world.z * 0.07) - 0.5;
    world.xz += vec2(0.36, 0.2) * gust * traits.w;
#ifdef SHADOW
    world -= toSun.xyz * (world.y / max(toSun.y, 0.1));
    shadowPoint = (worldToShadow * vec4(world, 1.0)).xyz;
    world += normalize(eye.xyz - world) * fogRange.z;
#endif
    gl_Position = worldToClip * vec4(world, 1.0);

    mat3 axes = mat3(toWorld);
    mat3 cofactors = mat3(cross(axes[1], axes[2]), cross(axes[2], axes[0]), cross(axes[0], axes[1]));
    vec3 facing = cofactors * normal * sign(dot(axes[0], cofactors[0]));
    facing /= max(length(facing), 1e-12);

#ifdef OUTLINE
    gl_Position = worldToClip * vec4(world + normalize(world - eye.xyz) * setBack, 1.0);
    vec2 outward = (worldToClip * vec4(facing, 0.0)).xy * vec2(toSun.w, 1.0);
    outward /= max(length(outward), 1e-4);
    gl_Position.xy += outward * vec2(2.0 / toSun.w, 2.0) * outlineWidth * gl_Position.w;
#elif !defined(SHADOW)
    float range = distance(eye.xyz, world);
    vec3 toEye = (eye.xyz - world) / range;
    paint = color * materialColor;
    place = vec3(world.xz, (range - fogRange.x) * fogRange.y);
    // Looking the shadow up a little in front of an upright face keeps it from shading itself.
    shadowPoint = (worldToShadow * vec4(world + vec3(facing.x, 0.0, facing.z) * 0.2, 1.0)).xyz;
    lighting = vec4(dot(facing, toSun.xyz), facing.y * 0.5 + 0.5,
                    (1.0 - dot(facing, toEye)) * (0.75 + 0.25 * facing.y) * rimStrength,
                    dot(facing, normalize(toEye + toSun.xyz)));
    surface = traits.yz;
    texturePoint = uv;
#endif
}
