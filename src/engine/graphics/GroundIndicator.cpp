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
        for (std::size_t i = 0; i < outline.size(); ++i) Line(outline[i], outline[(i + 1) % outline.size()]);
    }

    void Line(Vec2 from, Vec2 to) { Line(from, to, borderWidth, border); }

    void Line(Vec2 from, Vec2 to, float width, Color color) {
        if (!list.view.Sees(InWorld(from), glm::distance(from, to) + width)) return;
        const Vec2 across = Normalized(Vec2(to.y - from.y, from.x - to.x));
        const float half = width / 2;
        const std::array<Vec2, 4> lanes{{{-half - feather, 0}, {-half, 1}, {half, 1}, {half + feather, 0}}};
        for (std::size_t i = 0; i + 1 < lanes.size(); ++i) {
            const Vec2 near = lanes[i];
            const Vec2 far = lanes[i + 1];
            for (const auto& [end, lane] :
                 {std::pair(from, near), {to, near}, {to, far}, {from, near}, {to, far}, {from, far}}) {
                Corner(end + across * lane.x, color, lane.y);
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

// An arc centred on +y, in steps short enough to look round.
std::vector<Vec2> Arc(Vec2 center, float radius, float angle) {
    const int steps = static_cast<int>(angle / 360 * (32 + 4 * std::max(radius, 0.0f))) + 1;
    return ArcPoints(center, radius, 90 - angle / 2, 90 + angle / 2, steps);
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
        const Vec2 peak(0, minimumRange);
        for (const float side : {-half, half}) pen.Line(peak, peak + Vec2(side, shoulder - tip) * 0.6f);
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
    GroundPen pen(list, transform, color);
    const std::vector<Vec2> points = Arc({0, 0}, transform.Scale().x / 2, 360);
    for (std::size_t i = 0; i + 1 < points.size(); ++i) pen.Line(points[i], points[i + 1], thickness, color);
}

}  // namespace engine
