#pragma once
// Scenes and the behaviours that run in them.
//
// A scene owns two layers of screen objects: the world (under the orthographic camera, drawn
// first) and the canvas (screen space over it, sized to the reference resolution and scaled into
// the camera's viewport). It runs its behaviours, delivers pointer input to buttons, animates, and
// answers hit tests. Scenes are registered by build index with SceneManager.

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/camera.h"
#include "engine/input.h"
#include "engine/node.h"

namespace engine {

class Scene;

// A piece of scene logic attached to a node (the game's controllers and components). The scene
// calls Start once, the first frame its node is shown (or at scene start-up), then FixedUpdate at
// the fixed step and Update every frame while the node is active and the behaviour enabled, and
// OnApplicationQuit before the process ends. Construction is the place for "awake" work.
class Behaviour {
public:
    virtual ~Behaviour() = default;
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void OnApplicationQuit() {}

    Node& node() const { return *node_; }
    Scene& scene() const { return *scene_; }
    bool enabled = true;

private:
    friend class Scene;
    Node* node_ = nullptr;
    Scene* scene_ = nullptr;
    bool started_ = false;
};

class Scene {
public:
    Scene();
    virtual ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // Makes the scene's objects (layouts, behaviours); runs when the scene is loaded, during the
    // load for a background load. Start runs after it, just before the scene's first frame.
    virtual void Build() {}
    virtual void Start() {}
    // Once per frame, before the behaviours' Update.
    virtual void Update() {}
    virtual void OnApplicationQuit() {}
    // Sprite paths (or folders, ending in "/") to read while the scene loads in the background.
    virtual std::vector<std::string> Preload() const { return {}; }

    Node& canvas() { return *canvas_; }
    Node& world() { return *world_; }
    Camera& camera() { return camera_; }
    // The canvas's size in canvas units at the viewport's width.
    Vec2 referenceResolution{1080, 1920};

    // Builds assets/layouts/<name>.json into the two layers and keeps its templates. A bad file is
    // logged (file and member) and whatever could be read is built; false if it could not be read.
    bool LoadLayout(const std::string& name);
    // A template by name; nothing (logged once) when no layout defined it.
    const Node* Template(const std::string& name) const;
    std::map<std::string, std::unique_ptr<Node>>& templates() { return templates_; }

    // A node by path ("Panel/btnClose", see Node::FindPath): the canvas first, then the world.
    Node* Find(const std::string& path) const;

    template <class T, class... Args>
    T& AddBehaviour(Node& node, Args&&... args) {
        auto b = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *b;
        b->node_ = &node;
        b->scene_ = this;
        behaviours_.push_back(std::move(b));
        return ref;
    }
    // The first behaviour of this type in the scene; nullptr when it has none.
    template <class T>
    T* FindBehaviour() const {
        for (const auto& b : behaviours_)
            if (auto* found = dynamic_cast<T*>(b.get())) return found;
        return nullptr;
    }
    // Removes a node (with its children and their behaviours) at the end of this frame, or once
    // `delaySeconds` of scene time have passed.
    void Destroy(Node& node, float delaySeconds = 0);

    // Works out every shown node's place on this screen (Node::view); a hidden one is only marked
    // hidden, and gets its place once it is shown. The frame loop calls it before input and before
    // drawing; call it after moving or showing things if a hit test must see the change.
    void UpdateView();
    // Called by UpdateView for every shown label on the canvas before it is placed: a chance to
    // set its font size for this screen (the player's text size).
    std::function<void(Node&)> sizeLabel;
    // Every hit-testable object under a screen point (pixels, origin bottom left), topmost first.
    // An object is hit-testable when it is shown, not fully transparent, and has an image or text
    // that is a raycast target, or a button or pointer handlers.
    std::vector<Node*> RaycastAll(Vec2 screenPosition) const;
    // The object a tap at that point reaches: the nearest node with a button or pointer handlers at
    // or above the topmost hit, or nothing.
    Node* PointerTarget(Vec2 screenPosition) const;
    // Clicks a button as a tap on its centre would: only while it is shown and interactable and a
    // tap there reaches it, so what covers it from a finger covers it from this too (a key that
    // stands for a button). False when nothing was clicked.
    bool ClickAsTap(Node& node);
    // The centre of a node's rectangle on screen (pixels, origin bottom left), hidden or not.
    Vec2 ScreenCenter(const Node& node) const;
    // Screen pixels per canvas unit.
    float CanvasScale() const { return canvasScale_; }

    // Driven by the frame loop.
    void RunStart();
    void RunFrame();
    void NotifyQuit();
    static constexpr float kDragThreshold = 10;  // pixels a press may wander and still click

private:
    void StartPending();
    void DispatchPointers(const std::vector<PointerEvent>& events);
    void Animate(Node& node, float dt);
    void ProcessDestroys();
    void DestroyNow(Node& node);

    struct Press {
        Node* target;
        Vec2 start;
        bool dragged;
    };
    struct PendingDestroy {
        Node* node;
        float due;
    };

    std::unique_ptr<Node> world_, canvas_;
    Camera camera_;
    std::map<std::string, std::unique_ptr<Node>> templates_;
    std::vector<std::unique_ptr<Behaviour>> behaviours_;
    std::map<int, Press> presses_;
    std::vector<PendingDestroy> destroys_;
    float canvasScale_ = 1;
    Affine2 canvasLayer_, worldLayer_;  // each layer's map to screen pixels, from UpdateView
    bool started_ = false;
    mutable std::set<std::string> warnedTemplates_;
};

// The state of a background scene load.
struct AsyncOperation {
    float progress = 0;                // rises to 0.9 while loading; 1 once active
    bool allowSceneActivation = true;  // while false, a finished load waits at 0.9
    bool isDone = false;
};

class SceneManager {
public:
    using Factory = std::function<std::unique_ptr<Scene>()>;
    static void Register(int buildIndex, Factory factory);
    static bool Has(int buildIndex);

    // Replaces the active scene at the start of the next frame.
    static void LoadScene(int buildIndex);
    // Loads a scene over the next frames while the active one keeps running.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    static Scene* ActiveScene();
    static int ActiveIndex();  // -1 with no scene

    static void Reset();  // drops the scenes and the registrations

    // Driven by the frame loop.
    static bool LoadNow(int buildIndex);  // builds and starts a scene at once; false if unknown
    static void BeginFrame();             // performs a switch asked for during the last frame
    static void StepLoads();              // one step of a background load
};

}  // namespace engine
