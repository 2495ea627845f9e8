/*
 * Shows a long row or column with cells for just the part in view. ReloadData turns the delegate's
 * sizes into spans, sizes the ScrollView's content to match and sets its position. UpdateLayout
 * then compares the cell indices in sight with `shown`, moves the cells that left to `spare`, and
 * has Show ask the delegate for the new ones, which TakeCell draws from `spare` where it can.
 * Index and span lookups divide by the number of rows, so there must be at least one before they
 * are called.
 */
#include "engine/gui/ListView.h"

#include <stdexcept>

#include "engine/runtime/Clock.h"
#include "engine/runtime/Resources.h"

namespace engine {
namespace {

constexpr float snapRate = 12;  // exponential, a second

// The way the list runs, and the edge it starts from.
Vec2 Direction(Axis axis) { return axis == Axis::Horizontal ? Vec2(1, 0) : Vec2(0, -1); }
Vec2 StartEdge(Axis axis) { return axis == Axis::Horizontal ? anchor::left : anchor::top; }

}  // namespace

ListViewDelegate* ListView::Delegate() const { return dynamic_cast<ListViewDelegate*>(delegate.Get()); }

void ListView::ReloadData(float scrollPositionFactor) {
    for (const auto& entry : std::exchange(shown, {})) Recycle(entry.second);
    rows.clear();
    const bool sideways = axis == Axis::Horizontal;
    float position = sideways ? padding.left : padding.top;
    const int count = Delegate() ? Delegate()->GetNumberOfCells(*this) : 0;
    for (int i = 0; i < count; ++i) {
        rows.push_back({position, position + Delegate()->GetCellViewSize(*this, i)});
        position = rows.back().end + spacing;
    }
    // Counts the gap after the last row too, since in a loop it parts that row from the next turn.
    // Three rows of 100 with spacing 10 give 330; the content length below drops one gap again,
    // for 320 plus padding.
    period = rows.empty() ? 0 : position - rows.front().start;

    ScrollView& scroll = GetScrollView();
    scroll.horizontal = sideways;
    scroll.vertical = !sideways;
    if (loop) scroll.limit = ScrollLimit::None;
    const float length = std::max(period - spacing, 0.0f) + padding.Total()[static_cast<int>(axis)];
    scroll.content->SetLayout(RectLayout::Along(StartEdge(axis), length));
    SetScrollPosition(scrollPositionFactor * ScrollRange());
}

void ListView::ClearAll() {
    for (const auto& entry : std::exchange(shown, {})) Recycle(entry.second);
    for (ListCell* cell : std::exchange(spare, {})) {
        if (cell) Destroy(cell->object);
    }
    rows.clear();
    period = 0;
}

// Matches by template path alone and resets nothing but the active state, so a reused cell still
// holds what its former row put in it.
ListCell& ListView::TakeCell(const std::string& templatePath) {
    const auto reusable =
        std::ranges::find_if(spare, [&](const ListCell* cell) { return cell && cell->templatePath == templatePath; });
    ListCell* cell = nullptr;
    if (reusable != spare.end()) {
        cell = *reusable;
        spare.erase(reusable);
    } else {
        Object* made = BuildInactive(templatePath, &GetScrollView().content->object);
        if (!made) throw std::logic_error(object.name + " cannot make a cell of " + templatePath);
        cell = &made->Require<ListCell>();
        cell->templatePath = templatePath;
    }
    cell->object.SetActive(true);
    return *cell;
}

void ListView::Recycle(ListCell* cell) {
    // Show leaves a null entry behind when the delegate throws.
    if (!cell) return;
    cell->object.SetActive(false);
    spare.emplace_back(cell);
}

float ListView::ScrollPosition() const {
    // Content moves against the list's direction: a vertical list scrolled by 50 has its content
    // at y = 50, a horizontal one at x = -50.
    return -glm::dot(GetScrollView().content->AnchoredPosition(), Direction(axis));
}

void ListView::SetScrollPosition(float position) {
    MoveContent(loop ? position : std::clamp(position, 0.0f, ScrollRange()));
    UpdateLayout();
}

void ListView::MoveContent(float position) {
    GetScrollView().content->SetAnchoredPosition(-Direction(axis) * position);
    SetLinearVelocity(0);
}

void ListView::SetLinearVelocity(float speed) { GetScrollView().velocity = -Direction(axis) * speed; }

void ListView::JumpToDataIndex(int dataIndex) {
    // In a loop this goes to the row's place in turn 0, however many turns the list has made.
    if (dataIndex >= 0 && dataIndex < std::ssize(rows)) SetScrollPosition(CenteredOn(dataIndex));
}

void ListView::OnLateFrame() {
    if (period <= 0) return;
    if (snapSpeed > 0) Snap();
    UpdateLayout();
}

void ListView::Snap() {
    const ScrollView& scroll = GetScrollView();
    if (scroll.IsDragging() || glm::length(scroll.velocity) >= snapSpeed) return;
    const float position = ScrollPosition();
    // CellAt counts a gap toward the cell after it; half a spacing less splits the gap evenly.
    // With a gap from 120 to 130, a middle at 124 looks up 119 and finds the earlier cell, 126
    // looks up 121 and finds the later.
    float target = CenteredOn(CellAt(position + (ViewLength() - spacing) / 2));
    if (!loop) target = std::clamp(target, 0.0f, ScrollRange());
    MoveContent(Mix(target, position, std::exp(-snapRate * UnscaledDeltaTime())));
}

void ListView::UpdateLayout() {
    if (period <= 0 || !Delegate()) return;
    const int first = CellAt(ScrollPosition());
    const int last = CellAt(ScrollPosition() + ViewLength());
    // Cells that left are recycled before new ones are shown, so that Show can reuse them in the
    // same pass.
    std::erase_if(shown, [&](const auto& entry) {
        const bool gone = entry.first < first || entry.first > last;
        if (gone) Recycle(entry.second);
        return gone;
    });
    for (int cellIndex = first; cellIndex <= last; ++cellIndex) {
        if (!shown.contains(cellIndex)) Show(cellIndex);
    }
}

void ListView::Show(int cellIndex) {
    // Entered first, so that a delegate that throws is not asked again in every frame.
    shown[cellIndex] = nullptr;
    ListCell& cell = Delegate()->GetCellView(*this, DataIndexOf(cellIndex), cellIndex);
    shown[cellIndex] = cell;
    // Set after the delegate returns: inside GetCellView a reused cell still has its old indices,
    // so delegates must go by their arguments.
    cell.dataIndex = DataIndexOf(cellIndex);
    cell.cellIndex = cellIndex;

    const Span span = SpanOf(cellIndex);
    const int along = static_cast<int>(axis);
    RectLayout layout = RectLayout::Along(StartEdge(axis), 0);
    const RectLayout padded = RectLayout::Fill(padding);
    layout.pivot = anchor::center;
    layout.sizeDelta = padded.sizeDelta;
    layout.position = padded.position;
    layout.sizeDelta[along] = span.end - span.start;
    // Measured from the start edge to the cell's centre: a span from 130 to 230 in a vertical list
    // gives y = -180.
    layout.position[along] = Direction(axis)[along] * (span.start + span.end) / 2;
    RectOf(cell.object).SetLayout(layout);
}

int ListView::DataIndexOf(int cellIndex) const {
    const int count = static_cast<int>(rows.size());
    // The remainder of a negative number is negative or zero, hence the second step: with 5 rows,
    // cell -1 gives -1, then 4.
    return (cellIndex % count + count) % count;
}

ListView::Span ListView::SpanOf(int cellIndex) const {
    const int dataIndex = DataIndexOf(cellIndex);
    const auto turns = (cellIndex - dataIndex) / std::ssize(rows);  // exact: a whole number of turns
    const float shift = static_cast<float>(turns) * period;
    return {rows[dataIndex].start + shift, rows[dataIndex].end + shift};
}

int ListView::CellAt(float position) const {
    const int count = static_cast<int>(rows.size());
    // With rows from 20 to 340 and a period of 330, position 345 is still in turn 0 but past every
    // end, so `row` becomes the count: the first cell of the next turn, as it should be. Without a
    // loop the last row is the limit.
    const float turn = loop ? std::floor((position - rows.front().start) / period) : 0;
    const auto row =
        static_cast<int>(std::ranges::upper_bound(rows, position - turn * period, {}, &Span::end) - rows.begin());
    return loop ? static_cast<int>(turn) * count + row : std::min(row, count - 1);
}

float ListView::CenteredOn(int cellIndex) const {
    const Span span = SpanOf(cellIndex);
    // The scroll position that puts the cell's centre in the middle of the view, not held to the
    // ends: a span from 130 to 230 in a view of 300 gives 30.
    return (span.start + span.end - ViewLength()) / 2;
}

float ListView::ViewLength() const { return GetRect().Size()[static_cast<int>(axis)]; }

float ListView::ScrollRange() const {
    return std::max(GetScrollView().content->Size()[static_cast<int>(axis)] - ViewLength(), 0.0f);
}

}  // namespace engine
