/*
 * Gives each joint its parent and its name, from a table for the body and by arithmetic for the
 * two trails.
 */
#include "content/heroes/Skeleton.h"

namespace content::joint {
namespace {

struct Link {
    const char* name;
    int parent;
};

// Rows follow joint::Index. A missing last row would still compile, and leave a null name.
constexpr std::array<Link, trailRight> body{{
    {"Root", -1},
    {"Hips", root},
    {"Chest", hips},
    {"Head", chest},
    {"Eyelids", head},
    {"Cape", chest},
    {"ShoulderLeft", chest},
    {"ElbowLeft", shoulderLeft},
    {"WristLeft", elbowLeft},
    {"ShoulderRight", chest},
    {"ElbowRight", shoulderRight},
    {"WristRight", elbowRight},
    {"ThighLeft", hips},
    {"KneeLeft", thighLeft},
    {"AnkleLeft", kneeLeft},
    {"ThighRight", hips},
    {"KneeRight", thighRight},
    {"AnkleRight", kneeRight},
    {"Nock", wristLeft},
    {"Missile", nock},
}};

}  // namespace

int Parent(int index) {
    if (index < trailRight) return body[index].parent;
    return index < trailLeft ? wristRight : wristLeft;
}

// Index 28 is 8 past trailRight, and 8 % 6 = 2, so it is "WristLeftTrail2".
std::string Name(int index) {
    if (index < trailRight) return body[index].name;
    return Name(Parent(index)) + "Trail" + std::to_string((index - trailRight) % trailLength);
}

}  // namespace content::joint
