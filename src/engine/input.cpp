/*
 * Collects raw events in a queue and turns them into one frame's state. The Queue methods only
 * append; BeginFrame applies the events in arrival order and rebuilds the touches, pointer events
 * and one-frame flags, which the getters then return unchanged until the next BeginFrame or Reset.
 * Everything lives in one static State without a lock, so queueing and reading belong on the same
 * thread.
 */
#include "engine/input.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace engine {

namespace {

// A pointer lives from its Down until the BeginFrame after its Up, so that the game sees one frame
// with the Ended phase.
struct Pointer {
    int id;
    Vec2 position;
    Vec2 lastFrame;  // position at the end of the last frame
    bool began = false;
    bool ended = false;
};

struct Queued {
    // The order matters: BeginFrame tests kind <= Up to pick out the pointer events, so Down, Move
    // and Up must stay first.
    enum class Kind { Down, Move, Up, Scroll, Back, KeyDown, KeyUp, ReleaseKeys } kind;
    int id;  // the key for the key kinds
    Vec2 position;
    float steps;
};

struct State {
    std::vector<Queued> queue;
    std::vector<Pointer> pointers;  // held, in the order they went down
    std::vector<Touch> touches;
    std::vector<PointerEvent> events;
    Vec2 mouse;
    float scroll = 0;
    bool back = false;
    // held lasts until a release; pressed is cleared at each BeginFrame.
    std::array<bool, kKeyCount> held{}, pressed{};
};

// Indexed by the value of Key, so the names must stay in the enum's order.
constexpr std::array<std::string_view, kKeyCount> kKeyNames = {
    "1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "Left", "Right", "Up", "Down",
    "A", "D", "S", "W", "Plus", "Minus", "Space", "F11",
};

State& S() {
    static State s;
    return s;
}

}  // namespace

int Input::touchCount() { return static_cast<int>(S().touches.size()); }
// An index out of range, negative ones included, makes at() throw std::out_of_range.
const Touch& Input::GetTouch(int index) { return S().touches.at(static_cast<size_t>(index)); }
const std::vector<Touch>& Input::touches() { return S().touches; }
Vec2 Input::mousePosition() { return S().mouse; }
float Input::mouseScrollDelta() { return S().scroll; }
bool Input::BackPressed() { return S().back; }
bool Input::GetKey(Key key) { return S().held[static_cast<size_t>(key)]; }
bool Input::GetKeyDown(Key key) { return S().pressed[static_cast<size_t>(key)]; }

// data() ends in a null character only because the views cover whole string literals.
const char* KeyName(Key key) { return kKeyNames[static_cast<size_t>(key)].data(); }

bool KeyFromName(const std::string& name, Key& key) {
    for (size_t i = 0; i < kKeyNames.size(); ++i) {
        if (kKeyNames[i] == name) {
            key = static_cast<Key>(i);
            return true;
        }
    }
    return false;
}
const std::vector<PointerEvent>& Input::Events() { return S().events; }
void Input::Reset() { S() = State{}; }

bool Input::GetMouseButton() {
    const auto& p = S().pointers;
    // A pointer released this frame is still listed, so it is left out here; a click that starts
    // and ends within one frame never reads as held.
    return std::any_of(p.begin(), p.end(), [](const Pointer& x) { return x.id == kMouse && !x.ended; });
}

Vec2 Input::PrimaryPointerPosition() {
    // The touches keep the order of pressing, and the first may be one that ended this frame.
    if (!S().touches.empty()) return S().touches.front().position;
    return S().mouse;
}

void Input::QueueDown(int id, Vec2 position) { S().queue.push_back({Queued::Kind::Down, id, position, 0}); }
void Input::QueueMove(int id, Vec2 position) { S().queue.push_back({Queued::Kind::Move, id, position, 0}); }
void Input::QueueUp(int id, Vec2 position) { S().queue.push_back({Queued::Kind::Up, id, position, 0}); }
void Input::QueueScroll(float steps) { S().queue.push_back({Queued::Kind::Scroll, 0, {}, steps}); }
void Input::QueueBack() { S().queue.push_back({Queued::Kind::Back, 0, {}, 0}); }
void Input::QueueKey(Key key, bool down) {
    S().queue.push_back({down ? Queued::Kind::KeyDown : Queued::Kind::KeyUp, static_cast<int>(key), {}, 0});
}
void Input::QueueReleaseKeys() { S().queue.push_back({Queued::Kind::ReleaseKeys, 0, {}, 0}); }

void Input::BeginFrame() {
    State& s = S();
    // Last frame's ended pointers go first, before the queue can press the same id again.
    std::erase_if(s.pointers, [](const Pointer& p) { return p.ended; });
    for (auto& p : s.pointers) {
        // Taken before the queue is applied, so the delta spans the whole frame: moves from 100 to
        // 110 to 130 give two Move events but one delta of 30.
        p.lastFrame = p.position;
        p.began = false;
    }
    s.events.clear();
    s.scroll = 0;
    s.back = false;
    s.pressed.fill(false);

    auto find = [&](int id) -> Pointer* {
        for (auto& p : s.pointers) {
            // Skipping ended pointers lets an id go up and down again within one frame: the new
            // press gets its own entry beside the ended one.
            if (p.id == id && !p.ended) return &p;
        }
        return nullptr;
    };
    for (const Queued& q : s.queue) {
        // The kind must be checked too: scroll, back and the key Digit1 also carry id 0, and would
        // otherwise throw the mouse position to (0, 0). Done before the lookup, so the mouse is
        // followed without a button held.
        if (q.id == kMouse && q.kind <= Queued::Kind::Up) s.mouse = q.position;
        // Computed for every kind but used only by the key cases; the clamp keeps the index within
        // the arrays.
        const auto key = static_cast<size_t>(std::clamp(q.id, 0, kKeyCount - 1));
        switch (q.kind) {
            case Queued::Kind::Down:
                if (Pointer* p = find(q.id)) {
                    p->position = q.position;  // a second press without a release: just a move
                } else {
                    s.pointers.push_back({q.id, q.position, q.position, true, false});
                    s.events.push_back({PointerEvent::Kind::Down, q.id, q.position});
                }
                break;
            case Queued::Kind::Move:
                // A move of a pointer that is not down, such as a hovering mouse, gives no event.
                if (Pointer* p = find(q.id)) {
                    p->position = q.position;
                    s.events.push_back({PointerEvent::Kind::Move, q.id, q.position});
                }
                break;
            case Queued::Kind::Up:
                if (Pointer* p = find(q.id)) {
                    p->position = q.position;
                    // Only marked, because the touch list below still has to report it.
                    p->ended = true;
                    s.events.push_back({PointerEvent::Kind::Up, q.id, q.position});
                }
                break;
            case Queued::Kind::Scroll:
                s.scroll += q.steps;
                break;
            case Queued::Kind::Back:
                s.back = true;
                break;
            case Queued::Kind::KeyDown:
                // A press and release within one frame still counts as a press.
                if (!s.held[key]) s.pressed[key] = true;
                s.held[key] = true;
                break;
            case Queued::Kind::KeyUp:
                s.held[key] = false;
                break;
            case Queued::Kind::ReleaseKeys:
                // pressed is left alone, so a key that went down earlier in this queue still
                // counts for GetKeyDown.
                s.held.fill(false);
                break;
        }
    }
    s.queue.clear();

    s.touches.clear();
    for (const auto& p : s.pointers) {
        Touch t;
        t.fingerId = p.id;
        t.position = p.position;
        // A press at 10 moved to 30 within the same frame begins at 30 with no delta; the next
        // frame measures from 30.
        t.deltaPosition = p.began ? Vec2{} : p.position - p.lastFrame;
        // Ended is tested before Began, so a tap within one frame shows only as Ended in the
        // touches, while Events holds both its Down and its Up.
        if (p.ended) {
            t.phase = TouchPhase::Ended;
        } else if (p.began) {
            t.phase = TouchPhase::Began;
        } else if (t.deltaPosition == Vec2{}) {
            t.phase = TouchPhase::Stationary;
        } else {
            t.phase = TouchPhase::Moved;
        }
        s.touches.push_back(t);
    }
}

}  // namespace engine
