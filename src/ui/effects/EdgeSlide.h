#pragma once

#include "engine/gui/RectTransform.h"

enum class MenuAnimationTypePos { TOP, RIGHT, BOTTOM, LEFT };

// The anchored position just outside an edge, for a rectangle that is anchored to that edge and has its pivot in its
// centre. The coordinate along the edge is taken from `along`.
engine::Vec2 PositionBeyondEdge(const engine::RectTransform& rect, MenuAnimationTypePos edge, engine::Vec2 along = {});

// Puts the rectangle at one anchored position and eases it to another, also while the game is paused.
void SlideAnimation(engine::RectTransform& rect, engine::Vec2 start, engine::Vec2 end, float timeSlide,
                    engine::Action callBack);
