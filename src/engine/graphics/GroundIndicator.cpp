#include "engine/graphics/GroundIndicator.h"

#include "engine/graphics/DrawList.h"
#include "engine/graphics/Shapes.h"
#include "engine/runtime/Clock.h"

namespace engine {
namespace {

constexpr float fadeInSeconds = 0.08f;
constexpr float borderWidth = 0.09f;
constexpr float feather = 0.04f;  // lines fade out over this width, which smooths their edges
constexpr float faintFill = 0.16f;
constexpr float strongFill = 0.55f;

// Draws on the ground in a space whose origin is a transform's position and whose +y is its heading.
class GroundPen {
public:
    GroundPen(DrawList& list, const Transform& transform, Color color)
        : list(list),
          origin(transform.Position()),
          right(Normalized(Flat(transform.Right()))),
          forward(glm::cross(right, worldUp)),
          fill(color),
          border(Mix(color, Color{}.WithAlpha(color.a), 0.7f)) {}

    // A closed figure, filled faintly at `source` and more strongly away from it. All of it must be in sight of there.
    void Figure(const std::vector<Vec2>& outline, Vec2 source) {
        float reach = 0;
        for (const Vec2& point : outline) reach = std::max(reach, glm::distance(point, source));
        if (reach == 0) return;
        for (std::size_t i = 0; i < outline.size(); ++i) {
            for (const Vec2& point : {source, outline[i], outline[(i + 1) % outline.size()]}) {
                Corner(point, fill, Mix(faintFill, strongFill, glm::distance(point, source) / reach));
            }
        }
        Stroke(outline, true, borderWidth, border);
    }

    void Mark(const std::vector<Vec2>& points) { Stroke(points, false, borderWidth, border); }

    void Stroke(const std::vector<Vec2>& points, bool closed, float width, Color color) {
        const float half = width / 2;
        // Across the line: the distance from its middle, and the opacity there.
        const std::array<Vec2, 4> lanes{{{-half - feather, 0}, {-half, 1}, {half, 1}, {half + feather, 0}}};
        for (std::size_t from = 0; from + (closed ? 0 : 1) < points.size(); ++from) {
            const std::size_t to = (from + 1) % points.size();
            if (!list.view.Sees(InWorld(points[from]), glm::distance(points[from], points[to]) + width)) continue;
            const auto corner = [&](std::size_t point, Vec2 lane) {
                Corner(points[point] + Mitre(points, point, closed) * lane.x, color, lane.y);
            };
            for (std::size_t lane = 0; lane + 1 < lanes.size(); ++lane) {
                for (const auto& [end, other] : {std::pair(from, to), std::pair(to, from)}) {
                    corner(end, lanes[lane]);
                    corner(end, lanes[lane + 1]);
                    corner(other, lanes[end == from ? lane : lane + 1]);
                }
            }
        }
    }

private:
    Vec3 InWorld(Vec2 point) const { return origin + right * point.x + forward * point.y; }
    void Corner(Vec2 point, Color color, float opacity) {
        list.decals.AddCorner(InWorld(point), Rgba(color.WithAlpha(color.a * opacity)));
    }

    DrawList& list;
    Vec3 origin;
    Vec3 right;
    Vec3 forward;
    Color fill;
    Color border;
};

// An arc centred on +y, or a whole circle, in steps short enough to look round.
std::vector<Vec2> Arc(Vec2 center, float radius, float angle) {
    const int steps = static_cast<int>(angle / 360 * (32 + 4 * std::max(radius, 0.0f))) + 1;
    std::vector<Vec2> points = ArcPoints(center, radius, 90 - angle / 2, 90 + angle / 2, steps);
    if (angle >= 360) points.pop_back();
    return points;
}

}  // namespace

void GroundIndicator::SetScale(float value) {
    scale = value;
    OnValueChanged();
}

void GroundIndicator::SetWidth(float value) {
    width = value;
    OnValueChanged();
}

void GroundIndicator::SetRange(float value) {
    range = value;
    OnValueChanged();
}

void GroundIndicator::OnShow() {
    if (std::exchange(hidden, false)) shownAt = GetClock().UnscaledTime();
}

void GroundIndicator::OnHide() { hidden = true; }

Color GroundIndicator::ShownColor() const {
    const auto age = static_cast<float>(GetClock().UnscaledTime() - shownAt);
    return color.WithAlpha(hidden ? 0 : color.a * Clamp01(age / fadeInSeconds));
}

void LineIndicator::Draw(DrawList& list) {
    GroundPen pen(list, transform, ShownColor());
    const float half = Width() / 2;
    const float tip = Range() + headLength;
    // The point is kept blunt, so that the arrow covers nearly all of the lane that it stands for.
    const float shoulder = tip - std::min(headLength, half * 0.8f);
    pen.Figure({{half, 0}, {half, shoulder}, {0, tip}, {-half, shoulder}, {-half, 0}}, {0, 0});
    if (minimumRange > 0 && minimumRange < shoulder) {
        const Vec2 wing = Vec2(half, shoulder - tip) * 0.6f;
        pen.Mark({{-wing.x, minimumRange + wing.y}, {0, minimumRange}, {wing.x, minimumRange + wing.y}});
    }
}

void ConeIndicator::Draw(DrawList& list) {
    std::vector<Vec2> outline = Arc({0, 0}, Scale(), std::clamp(angle, 0.0f, 360.0f));
    if (angle < 360) outline.emplace_back(0, 0);
    GroundPen(list, transform, ShownColor()).Figure(outline, {0, 0});
}

void GroundSprite::Draw(DrawList& list) {
    GroundPen pen(list, transform, color);
    const float half = size.x / 2;
    const float end = size.y - targetRadius;
    if (end > 0) pen.Figure({{half, 0}, {half, end}, {-half, end}, {-half, 0}}, {0, 0});
    if (targetRadius > 0) pen.Figure(Arc({0, size.y}, targetRadius, 360), {0, size.y});
}

void GroundRing::Draw(DrawList& list) {
    GroundPen(list, transform, color).Stroke(Arc({0, 0}, transform.Scale().x / 2, 360), true, thickness, color);
}

}  // namespace engine
