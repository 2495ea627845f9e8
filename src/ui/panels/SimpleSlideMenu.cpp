/*
 * Slides up to four parts of a screen between their rest positions and places beyond the screen's
 * edges. Both directions work from one list, built at first use.
 */
#include "ui/panels/SimpleSlideMenu.h"

void SimpleSlideMenu::ShowAnim(engine::Action callback) {
    // With no part to slide, no animation would ever run the callback.
    if (SlidingParts().empty() && callback) callback();
    for (const SlidingPart& part : SlidingParts()) {
        part.rect->object.SetActive(true);
        SlideAnimation(*part.rect, PositionBeyondEdge(*part.rect, part.edge), part.rest, timeSlideIn, callback);
    }
}

void SimpleSlideMenu::HideAnim(engine::Action callback) {
    // Set before the first slide starts, since each finished slide counts it down; with three
    // parts only the third runs the callback.
    slidesRunning = SlidingParts().size();
    if (slidesRunning == 0 && callback) callback();
    const auto countSlide = [self = engine::Ref<SimpleSlideMenu>(this), callback] {
        if (self && --self->slidesRunning == 0 && callback) callback();
    };
    for (const SlidingPart& part : SlidingParts()) {
        part.rect->object.SetActive(true);
        SlideAnimation(*part.rect, part.rest, PositionBeyondEdge(*part.rect, part.edge), timeSlideOut, countSlide);
    }
}

const std::vector<SimpleSlideMenu::SlidingPart>& SimpleSlideMenu::SlidingParts() {
    // Rest positions are recorded once, before the first slide; read again after a hide, they
    // would lie beyond the edge.
    if (!slidingParts.empty()) return slidingParts;
    const auto record = [this](engine::RectTransform* rect, MenuAnimationTypePos edge) {
        if (rect) slidingParts.push_back({rect, edge, rect->AnchoredPosition()});
    };
    record(slideTop, MenuAnimationTypePos::TOP);
    record(slideBottom, MenuAnimationTypePos::BOTTOM);
    record(slideLeft, MenuAnimationTypePos::LEFT);
    record(slideRight, MenuAnimationTypePos::RIGHT);
    return slidingParts;
}
