#pragma once

#include <vector>

#include "engine/gui/Button.h"
#include "engine/gui/ScrollView.h"

// Makes a carousel of the horizontal scroll view on its object. Each child of the content is a page: a drag snaps to
// the nearest, buttons and dots move to one, and every few seconds it moves on by itself. Without pages it stands
// still.
class ScrollSnap final : public engine::Component, public engine::DragHandler {
public:
    enum class IndexType { childIndex, positionIndex };

    struct MoveInfo {
        IndexType indexType = IndexType::positionIndex;
        int index = 0;
        bool jump = true;
        float duration = 0;  // of a glide
    };

    bool useButtonPagination = false;
    float timeToSlide = 5;
    bool ignoreInactiveItems = true;
    MoveInfo startInfo{IndexType::positionIndex, 0, true, 0};
    engine::Ref<engine::Button> prevButton;  // these three are optional
    engine::Ref<engine::Button> nextButton;
    engine::Ref<engine::Object> pagination_new;  // a child with a button and an image for each page
    float snappingVelocityThreshold = 50;
    bool jumpToItem = false;  // how buttons, dots and the timer move
    float lerpTime = 0.3f;

    engine::Event<> MovementStarted;
    engine::Event<int> CurrentItemChanged;
    engine::Event<int> ItemFoundToSnap;  // a jump raises neither of these two
    engine::Event<int> ItemSnappedTo;

    bool Sliding() const { return mSliding; }
    bool Lerping() const { return mLerping; }
    bool Moving() const { return mSliding || mLerping; }
    // Both are -1 when there is no such page.
    int ClosestItemIndex() const { return IndexOf(FindClosestFrom(Content().LocalPosition())); }
    int LerpTargetIndex() const { return IndexOf(lerpTarget); }
    // The content's position at the page that is nearest; zero without pages.
    engine::Vec3 FindClosestFrom(engine::Vec3 start) const;

    // The index is held to the pages.
    void GoTo(const MoveInfo& info);
    // These wrap around.
    void NextItem() { Step(1); }
    void PreviousItem() { Step(-1); }
    void StopMovement();

    // After the pages have changed. It leaves the content at the last one.
    void UpdateLayout();
    void UpdateLayoutAndMoveTo(const MoveInfo& info);

    void SelectButtonPagination(int index);
    void CleanPaginationsSelect() { SelectButtonPagination(-1); }

    void OnBeginDrag(const engine::PointerEvent&) override;
    void OnEndDrag(const engine::PointerEvent&) override { movement = StartRoutine(SlideAndLerp()); }

private:
    struct Page {
        float left = 0;  // from the content's left edge
        float width = 0;
    };

    void OnCreate() override;
    void OnFrame() override;

    engine::ScrollView& GetScrollView() const { return object.Require<engine::ScrollView>(); }
    engine::Transform& Content() const { return GetScrollView().content->transform; }
    // In the order of the children.
    std::vector<Page> MeasurePages() const;
    void ScrollTo(const Page& page);
    int IndexOf(engine::Vec3 position) const;
    void SetUpPagination();
    void GoToPage(int index) { GoTo({IndexType::positionIndex, index, jumpToItem, lerpTime}); }
    void Step(int pages);

    engine::Routine SlideAndLerp();
    engine::Routine LerpToContent(float duration);
    engine::Routine IEDelaySlide();

    std::vector<engine::Vec3> contentPositions;  // where the content stands when each page is centred
    engine::Vec3 lerpTarget{};
    float totalScrollableWidth = 0;
    int closestItem = 0;
    bool mSliding = false;
    bool mLerping = false;
    engine::RoutineHandle movement;
    std::vector<engine::Ref<engine::Button>> paginations;
};
