/*
 * Snaps a scroll view to its pages by comparing and setting the content's local position.
 * UpdateLayout measures the pages, sizes content and view, and records in contentPositions where
 * the content stands for each page; GoTo does nothing until that has been filled. A glide
 * (LerpToContent) and the snap after a drag (SlideAndLerp) both head for lerpTarget and are held
 * in movement, so that StopMovement can end them. OnFrame reports a new nearest page however the
 * content came to move.
 */
#include "ui/widgets/ScrollSnap.h"

#include "engine/gui/Image.h"
#include "engine/gui/LayoutGroup.h"
#include "engine/runtime/Clock.h"

using engine::RectOf;
using engine::Vec3;

namespace {

constexpr float snapRate = 7.5f;   // the share of the distance left that a snap covers in a second
constexpr float snapDistance = 1;  // near enough to land
constexpr engine::Color selectedDot{0.5f, 0.5f, 0.5f, 1};

float WidthOf(engine::Object& element) { return RectOf(element).SizeDelta().x; }

void SetWidth(engine::Object& element, float width) {
    RectOf(element).SetSizeDelta({width, RectOf(element).SizeDelta().y});
}

}  // namespace

Vec3 ScrollSnap::FindClosestFrom(Vec3 start) const {
    // With pages at x 0, -800 and -1600, a start of -300 gives the first, 300 away against 500. On
    // a tie the earlier page wins.
    const auto closest = std::ranges::min_element(contentPositions, {},
                                                  [start](Vec3 position) { return glm::distance(start, position); });
    return closest != contentPositions.end() ? *closest : Vec3{};
}

void ScrollSnap::GoTo(const MoveInfo& info) {
    if (contentPositions.empty()) return;
    // A move to the page that is already nearest is not announced, nor is one that takes over from
    // a movement under way.
    if (!Moving() && info.index != ClosestItemIndex()) MovementStarted.Raise();

    const int index = std::clamp(info.index, 0, static_cast<int>(contentPositions.size()) - 1);
    lerpTarget = contentPositions[index];
    // A child index follows the order of the children, while contentPositions may be sorted by
    // place. With children at 800 and 0, child 0 is the page at 800 but position 0 is the one at
    // 0. The content is scrolled there just to read its position, then put back.
    if (const std::vector<Page> pages = MeasurePages();
        info.indexType == IndexType::childIndex && index < std::ssize(pages)) {
        const Vec3 present = Content().LocalPosition();
        ScrollTo(pages[index]);
        lerpTarget = Content().LocalPosition();
        Content().SetLocalPosition(present);
    }

    if (info.jump) {
        Content().SetLocalPosition(lerpTarget);
    } else {
        StopMovement();
        movement = StartRoutine(LerpToContent(info.duration));
    }
}

void ScrollSnap::StopMovement() {
    GetScrollView().velocity = {};
    movement.Stop();
}

void ScrollSnap::UpdateLayout() {
    engine::Object& content = Content().object;
    for (engine::Object* child : content.Children()) {
        // Page edges are measured from the content's left edge, so the anchors must be there
        // before MeasurePages reads the positions.
        RectOf(*child).SetAnchors(engine::anchor::topLeft, engine::anchor::topLeft);
    }
    contentPositions.clear();
    std::vector<Page> pages = MeasurePages();
    if (pages.empty()) return;

    float contentWidth = 0;
    float viewWidth = 0;
    if (const auto* group = content.Get<engine::LayoutGroup>()) {
        contentWidth = pages.back().left + pages.back().width + group->padding.right;
        viewWidth = std::min(WidthOf(*content.Children().front()), WidthOf(*content.Children().back()));
    } else {
        // Without a layout group the children may lie in any order. Sorting makes the last page
        // the rightmost one, and gives Next and Previous their left-to-right order.
        std::ranges::stable_sort(pages, {}, &Page::left);
        contentWidth = pages.back().left + pages.back().width;
        viewWidth = std::min(pages.front().width, pages.back().width);
    }
    SetWidth(content, contentWidth);
    SetWidth(object, viewWidth);
    // Three pages of 800 without gaps or padding give a content of 2400, a view of 800 and 1600 to
    // scroll. The sizes must be set before the loop below, since ScrollTo works from them.
    totalScrollableWidth = contentWidth - viewWidth;

    for (const Page& page : pages) {
        // The scroll view itself places the content for each page, and the result is read back, so
        // the records match where scrolling really puts it.
        ScrollTo(page);
        contentPositions.push_back(Content().LocalPosition());
    }
}

void ScrollSnap::UpdateLayoutAndMoveTo(const MoveInfo& info) {
    UpdateLayout();
    GoTo(info);
}

void ScrollSnap::SelectButtonPagination(int index) {
    for (int i = 0; i < std::ssize(paginations); ++i) {
        // An index of -1 matches no dot, which is how the selection is cleared.
        paginations[i]->object.Require<engine::Image>().color = i == index ? selectedDot : engine::Color{};
    }
}

void ScrollSnap::OnBeginDrag(const engine::PointerEvent&) {
    StopMovement();
    // StopMovement leaves the two flags as they were, so a drag that breaks into a movement does
    // not raise MovementStarted again.
    if (!Moving()) MovementStarted.Raise();
}

void ScrollSnap::OnCreate() {
    if (nextButton) nextButton->onClick.Add(this, &ScrollSnap::NextItem);
    if (prevButton) prevButton->onClick.Add(this, &ScrollSnap::PreviousItem);
    UpdateLayout();
    // UpdateLayout has left the content at the last page, so it is taken back to the start before
    // the first move.
    GetScrollView().SetNormalizedPosition(engine::Axis::Horizontal, 0);
    GoTo(startInfo);
    if (pagination_new) SetUpPagination();
    StartRoutine(IEDelaySlide());
}

void ScrollSnap::OnFrame() {
    const int closest = ClosestItemIndex();
    // closestItem starts at 0, so opening on the first page raises no event; SetUpPagination marks
    // that dot itself.
    if (closest < 0 || closest == closestItem) return;
    closestItem = closest;
    CurrentItemChanged.Raise(closest);
    if (useButtonPagination) SelectButtonPagination(closest);
}

std::vector<ScrollSnap::Page> ScrollSnap::MeasurePages() const {
    const engine::Object& content = Content().object;
    const auto* group = content.Get<engine::LayoutGroup>();
    float nextInLine = group ? group->padding.left : 0;

    std::vector<Page> pages;
    for (engine::Object* child : content.Children()) {
        if (ignoreInactiveItems && !child->IsActiveInHierarchy()) continue;
        const engine::RectTransform& rect = RectOf(*child);
        const float width = WidthOf(*child);
        // With a group, the left edge is added up from padding, widths and spacing. Without one it
        // comes from the pivot: x 400, width 800 and pivot 0.5 give a left edge of 0.
        pages.push_back({group ? nextInLine : rect.AnchoredPosition().x - width * rect.Pivot().x, width});
        if (group) nextInLine += width + group->spacing;
    }
    return pages;
}

void ScrollSnap::ScrollTo(const Page& page) {
    // With nothing to scroll, the division below would be by zero or turn the direction round.
    if (totalScrollableWidth <= 0) return;
    // The offset centres the page in the view. For a page of 800 at 800 in a view of 800 it is
    // 800, which over 1600 is 0.5.
    const float offset = page.left + (page.width - WidthOf(object)) / 2;
    GetScrollView().SetNormalizedPosition(engine::Axis::Horizontal, offset / totalScrollableWidth);
}

int ScrollSnap::IndexOf(Vec3 position) const {
    // Moving the content by its rectangle rounds a little differently each time.
    constexpr float tolerance = 0.01f;
    const auto found = std::ranges::find_if(
        contentPositions, [position](Vec3 page) { return glm::distance(page, position) < tolerance; });
    return found != contentPositions.end() ? static_cast<int>(found - contentPositions.begin()) : -1;
}

void ScrollSnap::SetUpPagination() {
    pagination_new->SetActive(useButtonPagination);
    if (!useButtonPagination) return;
    for (engine::Object* dot : pagination_new->Children()) {
        // Taken before the button is added, so the first dot gets 0 and each dot leads to the page
        // of its own number.
        const int index = static_cast<int>(paginations.size());
        paginations.emplace_back(dot->Require<engine::Button>())->onClick.Add(this, [this, index] {
            SelectButtonPagination(index);
            GoToPage(index);
        });
    }
    SelectButtonPagination(closestItem);
}

void ScrollSnap::Step(int pages) {
    const int last = static_cast<int>(contentPositions.size()) - 1;
    // During a glide the count starts from its target, so two quick presses of Next move two
    // pages. After a drag, lerpTarget may be out of date, so the nearest page counts.
    const int target = (mSliding ? ClosestItemIndex() : LerpTargetIndex()) + pages;
    // With five pages, 4 + 1 wraps to 0 and 0 - 1 wraps to 4.
    GoToPage(target < 0 ? last : target > last ? 0 : target);
}

engine::Routine ScrollSnap::SlideAndLerp() {
    if (contentPositions.empty()) co_return;
    mSliding = true;
    while (std::abs(GetScrollView().velocity.x) > snappingVelocityThreshold) co_await engine::NextFrame();

    lerpTarget = FindClosestFrom(Content().LocalPosition());
    ItemFoundToSnap.Raise(LerpTargetIndex());
    while (glm::distance(Content().LocalPosition(), lerpTarget) > snapDistance) {
        // At 60 frames a second the factor is 0.125: from 800 away, the first frame covers 100 and
        // the next 87.5. The steps keep shrinking, so snapDistance is needed to end the loop.
        Content().SetLocalPosition(engine::Lerp(Content().LocalPosition(), lerpTarget, snapRate * engine::DeltaTime()));
        co_await engine::NextFrame();
    }
    mSliding = mLerping = false;
    GetScrollView().velocity = {};
    Content().SetLocalPosition(lerpTarget);
    ItemSnappedTo.Raise(LerpTargetIndex());
}

engine::Routine ScrollSnap::LerpToContent(float duration) {
    ItemFoundToSnap.Raise(LerpTargetIndex());
    mLerping = true;
    const Vec3 origin = Content().LocalPosition();
    // A duration of zero skips the loop, and with it the division, and lands at once. The last
    // step can run past the duration, so the exact target is set afterwards.
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += engine::DeltaTime();
        Content().SetLocalPosition(engine::Lerp(origin, lerpTarget, elapsed / duration));
        co_await engine::NextFrame();
    }
    Content().SetLocalPosition(lerpTarget);
    ItemSnappedTo.Raise(LerpTargetIndex());
    mSliding = mLerping = false;
}

engine::Routine ScrollSnap::IEDelaySlide() {
    while (true) {
        // The wait is read anew each round, so a changed timeToSlide counts from the next one.
        co_await engine::Seconds(timeToSlide);
        NextItem();
    }
}
