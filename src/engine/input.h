#pragma once
// Pointer and key input. The mouse (while its left button is down) and each finger are pointers
// with a position, a movement since the last frame and a phase, listed as touches, so the game
// reads the mouse and the fingers the same way.
//
// Positions are screen pixels with the origin at the bottom left and y pointing up.
// Backends and the script driver queue raw events; the frame loop applies them at the start of the
// next frame, so a frame sees one consistent state.

#include <string>
#include <vector>

#include "engine/geometry.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int fingerId = 0;
    Vec2 position;
    Vec2 deltaPosition;  // since the last frame; zero in the frame it began
    TouchPhase phase = TouchPhase::Began;
};

// Keys by what they are, not by any platform's codes. The back key (Escape) is BackPressed.
enum class Key {
    Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0,
    Left, Right, Up, Down, A, D, S, W, Plus, Minus, Space, F11,
};
constexpr int kKeyCount = static_cast<int>(Key::F11) + 1;

// A key's name in scripts ("1", "Left", "Plus", "Space"); nothing for a name that is none.
const char* KeyName(Key key);
bool KeyFromName(const std::string& name, Key& key);

struct PointerEvent {
    enum class Kind { Down, Move, Up } kind;
    int id;
    Vec2 position;
};

class Input {
public:
    static constexpr int kMouse = 0;  // pointer id of the mouse; fingers use other ids

    static int touchCount();
    static const Touch& GetTouch(int index);
    static const std::vector<Touch>& touches();
    static Vec2 mousePosition();
    static bool GetMouseButton();  // the left button is held
    static float mouseScrollDelta();  // wheel steps this frame, positive away from the user
    static bool BackPressed();        // the back key (Escape on the desktop) went down this frame
    static bool GetKey(Key key);      // held down
    static bool GetKeyDown(Key key);  // went down this frame
    // The first pointer that is down (on a phone, the first finger), else the mouse position.
    static Vec2 PrimaryPointerPosition();

    static void QueueDown(int id, Vec2 position);
    static void QueueMove(int id, Vec2 position);  // for the mouse also without a button held
    static void QueueUp(int id, Vec2 position);
    static void QueueScroll(float steps);
    static void QueueBack();
    static void QueueKey(Key key, bool down);
    static void QueueReleaseKeys();  // every held key up, as when the window loses the keyboard

    // The frame loop: applies the queue; the pointer events of this frame, in order.
    static void BeginFrame();
    static const std::vector<PointerEvent>& Events();

    static void Reset();
};

}  // namespace engine
