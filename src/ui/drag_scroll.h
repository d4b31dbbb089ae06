#pragma once
// A list that scrolls under a finger: a press that begins inside the list's frame drags the list
// along with the finger until it lifts. The engine still decides tap or drag for the entry under
// the finger (a press that moved past its threshold clicks nothing), so following the finger from
// the first pixel is safe. The construction menu, the message log and the tall panels' lists
// (while they leave a band for an overlay) scroll with it.

#include "engine/node.h"

class DragScroll {
public:
    // How far this frame's drag moves the list down, in canvas units: 0 unless one finger went
    // down inside `list` (which must be shown).
    float Follow(const engine::Node* list, float canvasScale);

private:
    bool dragging_ = false;
};
