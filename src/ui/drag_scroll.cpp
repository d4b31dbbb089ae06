/*
 * Remembers between frames whether the finger went down inside the list, and turns its movement
 * into canvas units.
 */
#include "ui/drag_scroll.h"

#include "engine/application.h"
#include "engine/input.h"

float DragScroll::Follow(const engine::Node* list, float canvasScale) {
    if (engine::Input::touchCount() != 1) {
        dragging_ = false;
        return 0;
    }
    const engine::Touch& touch = engine::Input::GetTouch(0);
    if (touch.phase == engine::TouchPhase::Began) {
        // Touches count y from the bottom, the view from the top: at height 1080, y 1000 becomes
        // 80.
        const engine::Vec2 pixel{touch.position.x, static_cast<float>(engine::Screen::height()) - touch.position.y};
        const auto inverse = list ? list->view.toScreen.Inverse() : std::nullopt;
        dragging_ = list && list->view.shown && inverse && list->LocalRect().Contains(inverse->Apply(pixel));
        return 0;
    }
    // 30 pixels at scale 1.5 move 20 units.
    const float moved = dragging_ && canvasScale > 0 ? touch.deltaPosition.y / canvasScale : 0;
    if (touch.phase == engine::TouchPhase::Ended) dragging_ = false;
    return moved;
}
