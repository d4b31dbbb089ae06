/*
 * Runs a scene of two node trees, a canvas layer and a world layer, and switches between scenes.
 * Each frame UpdateView stores every shown node's screen transform and alpha in its `view`; hit
 * tests read those, so pointer events are handled only after it. Behaviours then start and update,
 * animations advance, and due destroys are carried out last. SceneManager keeps one active scene
 * in a shared Manager: requests are only noted when made, BeginFrame does the switch, and
 * StepLoads advances a background load a little per call.
 */
#include "engine/scene.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <set>

#include "engine/application.h"
#include "engine/assets.h"
#include "engine/layout.h"
#include "engine/log.h"
#include "engine/time.h"

namespace engine {

Scene::Scene() : world_(std::make_unique<Node>("World")), canvas_(std::make_unique<Node>("Canvas")) {
    world_->sizeDelta = {0, 0};
    canvas_->sizeDelta = referenceResolution;
}

Scene::~Scene() {
    behaviours_.clear();  // behaviours may still look at their nodes while they go
}

bool Scene::LoadLayout(const std::string& name) { return engine::LoadLayout(name, *canvas_, *world_, templates_).read; }

const Node* Scene::Template(const std::string& name) const {
    if (const auto it = templates_.find(name); it != templates_.end()) return it->second.get();
    // The insert succeeds only the first time, so a missing name is logged once however often it
    // is asked for.
    if (warnedTemplates_.insert(name).second) Log::Warn("no layout defines the template \"" + name + "\"");
    return nullptr;
}

Node* Scene::Find(const std::string& path) const {
    if (Node* n = canvas_->FindPath(path)) return n;
    return world_->FindPath(path);
}

void Scene::Destroy(Node& node, float delaySeconds) {
    // Before the scene starts its clock is not yet its own: count from its start.
    const float now = started_ ? Time::timeSinceLevelLoad() : 0.f;
    // Only queued: the node stays until ProcessDestroys at the end of a frame, even with no delay.
    // A negative delay counts as none.
    destroys_.push_back({&node, now + std::max(delaySeconds, 0.f)});
}

void Scene::DestroyNow(Node& node) {
    Node* parent = node.parent();
    if (!parent) return;  // the two layers stay
    // Everything that points into the subtree goes before the subtree does. The tests ask nodes
    // about their ancestors, so they must run while the node still hangs in the tree.
    std::erase_if(behaviours_, [&](const auto& b) { return b->node_->IsInside(node); });
    std::erase_if(presses_, [&](const auto& p) { return p.second.target && p.second.target->IsInside(node); });
    std::erase_if(destroys_, [&](const PendingDestroy& d) { return d.node->IsInside(node); });
    parent->RemoveChild(node);
}

void Scene::ProcessDestroys() {
    const float now = Time::timeSinceLevelLoad();
    for (;;) {
        // Searched from the start each time, because DestroyNow may erase more entries and so
        // spoil any iterator kept here. If a parent and its child are both due, destroying the
        // parent also drops the child's entry.
        const auto it = std::find_if(destroys_.begin(), destroys_.end(),
                                     [&](const PendingDestroy& d) { return d.due <= now; });
        if (it == destroys_.end()) break;
        Node* node = it->node;
        // Erased first, since DestroyNow returns early for the two layers and their entry would
        // otherwise be found again forever.
        destroys_.erase(it);
        DestroyNow(*node);
    }
}

namespace {

// The map from a node's space to its parent's, its animation included.
Look CurrentLook(const Node& node) { return node.animator ? node.animator->Current() : Look{}; }

Affine LocalAffine(const Node& node, const Look& look) {
    const Vec3 p = node.LocalPosition();
    const Vec3 s = node.localScale;
    // Translation * rotation * scale, written out: the rotation's columns scaled, the offset
    // added to its last column. Two matrix products fewer for every shown node, every frame.
    const float scale[3] = {s.x * look.scale, s.y * look.scale, s.z};
    const float offset[3] = {p.x + look.offset.x, p.y + look.offset.y, p.z};
    Affine local;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) local.m[i][j] = node.localRotation.m[i][j] * scale[j];
        local.m[i][3] = offset[i] + node.localRotation.m[i][3];
    }
    return local;
}

void Hide(Node& node) {
    node.view.shown = false;
    // The whole subtree is cleared, as descendants would otherwise keep the shown flag of an
    // earlier frame and still be hit.
    for (const auto& c : node.children()) Hide(*c);
}

// Only shown nodes get a place: what is hidden is neither drawn nor hit, and gets its place the
// first time it is worked out shown.
void Walk(Node& node, const Affine& parentWorld, const Affine2& layer, float parentAlpha,
          const std::function<void(Node&)>* sizeLabel) {
    if (!node.activeSelf()) {
        Hide(node);
        return;
    }
    // Runs before this node's transform is computed and before its children are visited, so a
    // change it makes to the node counts in the same frame. The world layer passes no sizer.
    if (node.text && sizeLabel && *sizeLabel) (*sizeLabel)(node);
    const Look look = CurrentLook(node);
    const Affine world = parentWorld * LocalAffine(node, look);
    node.view.toScreen = layer * Affine2::FromAffine(world);
    // Alpha multiplies down the tree: 0.5 under a parent at 0.5 shows at 0.25, and a parent at 0
    // makes its whole subtree untouchable.
    node.view.alpha = parentAlpha * look.alpha;
    node.view.shown = true;
    for (const auto& c : node.children()) Walk(*c, world, layer, node.view.alpha, sizeLabel);
}

bool HitTestable(const Node& n) {
    if (!n.view.shown || n.view.alpha <= 0) return false;
    if (n.image && n.image->raycastTarget) return true;
    if (n.text && n.text->raycastTarget) return true;
    // A control with neither picture nor label is hit on its bare rectangle. One that has either
    // follows their raycastTarget flags, though a hit on a child can still lead to it through
    // PointerTarget.
    return (n.button || n.pointer) && !n.image && !n.text;
}

bool Hit(const Node& n, Vec2 pixel) {
    const auto inv = n.view.toScreen.Inverse();
    // Without an inverse the pixel cannot be brought into the node's space, so it counts as a
    // miss.
    if (!inv) return false;
    const Rect r = n.LocalRect();
    const Vec2 p = inv->Apply(pixel);
    if (!r.Contains(p)) return false;
    const bool shaped = n.hitShape != HitShape::Rectangle || (n.image && n.image->alphaHit > 0);
    if (!shaped) return true;
    // The division below needs a real width and height.
    if (r.w <= 0 || r.h <= 0) return false;
    const Vec2 uv{(p.x - r.x) / r.w, (p.y - r.y) / r.h};
    // The diamond joins the middles of the four sides: (0.9, 0.5) sums to 0.4 and hits, while
    // (0.9, 0.9) sums to 0.8 and misses.
    if (n.hitShape == HitShape::Diamond && std::fabs(uv.x - 0.5f) + std::fabs(uv.y - 0.5f) > 0.5f) return false;
    if (n.image && n.image->alphaHit > 0) {
        const Image& im = *n.image;
        const float alpha = im.flat ? im.color.a : im.sprite ? im.sprite->AlphaAt(uv) : 0.0f;
        if (alpha < im.alphaHit) return false;
    }
    return true;
}

bool InsideRect(const Node& n, Vec2 pixel) {
    const auto inv = n.view.toScreen.Inverse();
    return inv && n.LocalRect().Contains(inv->Apply(pixel));
}

// Gathers hits with parents before children and earlier siblings before later ones. A clipping
// node cuts off its children outside its rectangle, whatever its own hitShape or alphaHit says.
void Collect(Node& n, Vec2 pixel, std::vector<Node*>& out) {
    if (!n.view.shown) return;
    if (HitTestable(n) && Hit(n, pixel)) out.push_back(&n);
    if (n.clipChildren && !InsideRect(n, pixel)) return;
    for (const auto& c : n.children()) Collect(*c, pixel, out);
}

}  // namespace

void Scene::UpdateView() {
    const int w = Screen::width(), h = Screen::height();
    if (camera_.autoFit) camera_.viewport = FitViewport(w, h, referenceResolution.x, referenceResolution.y).viewport;
    const Rect vp = ViewportPixels(camera_.viewport, w, h);
    const Vec2 mid = vp.Center();

    canvasScale_ = vp.w / referenceResolution.x;
    // The canvas keeps the reference width and lets its height follow the viewport. With a
    // reference width of 1920 and a viewport of 960 by 600 pixels, the scale is 0.5 and the canvas
    // is 1920 by 1200. It must be set before Walk, which places the nodes.
    canvas_->sizeDelta = {referenceResolution.x, canvasScale_ > 0 ? vp.h / canvasScale_ : referenceResolution.y};
    const float cs = canvasScale_;
    // The minus turns y over: layers count upwards, pixels downwards.
    canvasLayer_ = Affine2{cs, 0, 0, -cs, mid.x, mid.y};
    Walk(*canvas_, Affine{}, canvasLayer_, 1, &sizeLabel);

    const float ppu = PixelsPerUnit(camera_, w, h);
    const Vec3 c = camera_.position;
    // The offsets cancel the camera's own position, so the point it looks at lands on the
    // viewport's middle.
    worldLayer_ = Affine2{ppu, 0, 0, -ppu, mid.x - c.x * ppu, mid.y + c.y * ppu};
    Walk(*world_, Affine{}, worldLayer_, 1, nullptr);
}

std::vector<Node*> Scene::RaycastAll(Vec2 screenPosition) const {
    // Screen positions count up from the bottom, while the stored transforms give pixels counted
    // down from the top.
    const Vec2 pixel{screenPosition.x, static_cast<float>(Screen::height()) - screenPosition.y};
    const Rect vp = ViewportPixels(camera_.viewport, Screen::width(), Screen::height());
    if (!vp.Contains(pixel)) return {};
    std::vector<Node*> canvasHits, worldHits;
    Collect(*canvas_, pixel, canvasHits);
    Collect(*world_, pixel, worldHits);
    // Reversed so that children come before parents and later siblings before earlier ones; canvas
    // hits precede world hits.
    std::vector<Node*> out(canvasHits.rbegin(), canvasHits.rend());
    out.insert(out.end(), worldHits.rbegin(), worldHits.rend());
    return out;
}

Node* Scene::PointerTarget(Vec2 screenPosition) const {
    const auto hits = RaycastAll(screenPosition);
    if (hits.empty()) return nullptr;
    // Only the first hit is followed upwards. A label inside a button leads to the button, but a
    // picture with no control above it blocks whatever lies beneath.
    for (Node* n = hits.front(); n; n = n->parent()) {
        if (n->button || n->pointer) return n;
    }
    return nullptr;
}

Vec2 Scene::ScreenCenter(const Node& node) const {
    Affine2 toScreen = node.view.toScreen;
    if (!node.view.shown) {
        // UpdateView skips hidden nodes: work this one's place out from its ancestors.
        std::vector<const Node*> chain;
        for (const Node* n = &node; n; n = n->parent()) chain.push_back(n);
        Affine world;
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) world = world * LocalAffine(**it, CurrentLook(**it));
        // The end of the chain is the root, which tells the layer. The layer transforms are those
        // of the last UpdateView.
        toScreen = (chain.back() == world_.get() ? worldLayer_ : canvasLayer_) * Affine2::FromAffine(world);
    }
    const Vec2 p = toScreen.Apply(node.LocalRect().Center());
    return {p.x, static_cast<float>(Screen::height()) - p.y};
}

// Clicks a button as a tap on its centre would, but only if that point really reaches it: a
// covered, hidden or disabled button returns false. It goes straight to Click, so no press is
// recorded and pointer handlers do not run. The view is refreshed first because the test depends
// on it.
bool Scene::ClickAsTap(Node& node) {
    if (!node.button || !node.button->interactable) return false;
    UpdateView();
    if (!node.view.shown || node.view.alpha <= 0) return false;
    if (PointerTarget(ScreenCenter(node)) != &node) return false;
    node.button->Click();
    return true;
}

void Scene::DispatchPointers(const std::vector<PointerEvent>& events) {
    for (const PointerEvent& ev : events) {
        switch (ev.kind) {
            case PointerEvent::Kind::Down: {
                Node* target = PointerTarget(ev.position);
                // Recorded even without a target, so the press keeps its id and a later Move or Up
                // finds it.
                presses_[ev.id] = {target, ev.position, false};
                if (!target) break;
                if (target->button && target->button->interactable) target->button->pressed = true;
                if (target->pointer) {
                    // A copy, so a handler may change the list while it runs.
                    const auto handlers = target->pointer->onDown;
                    for (const auto& h : handlers) h();
                }
                break;
            }
            case PointerEvent::Kind::Move: {
                const auto it = presses_.find(ev.id);
                // Once dragged, a press stays dragged: moving back to the start does not bring the
                // click back.
                if (it == presses_.end() || it->second.dragged) break;
                if (Distance(ev.position, it->second.start) > kDragThreshold) {
                    it->second.dragged = true;
                    if (it->second.target && it->second.target->button) it->second.target->button->pressed = false;
                }
                break;
            }
            case PointerEvent::Kind::Up: {
                const auto it = presses_.find(ev.id);
                if (it == presses_.end()) break;
                // Copied out because the erase ends the iterator, and erased before the handlers
                // run so they no longer find this press.
                const Press press = it->second;
                presses_.erase(it);
                Node* target = press.target;
                if (!target) break;
                if (target->button) target->button->pressed = false;
                if (target->pointer) {
                    const auto handlers = target->pointer->onUp;
                    for (const auto& h : handlers) h();
                }
                // The distance is measured again because an Up may come far from the start with no
                // Move between. A click also needs the release to land on the same target, judged
                // by this frame's view.
                const bool dragged = press.dragged || Distance(ev.position, press.start) > kDragThreshold;
                if (target->button && target->button->interactable && !dragged && target->view.shown &&
                    PointerTarget(ev.position) == target) {
                    target->button->Click();
                }
                break;
            }
        }
    }
}

void Scene::StartPending() {
    // Start may add behaviours, so the loop uses an index and reads the size anew; those added are
    // started in the same pass. started_ is set before the call, so a behaviour is not started
    // twice.
    for (size_t i = 0; i < behaviours_.size(); ++i) {
        Behaviour* b = behaviours_[i].get();
        if (b->started_ || !b->enabled || !b->node_->activeInHierarchy()) continue;
        b->started_ = true;
        b->Start();
    }
}

void Scene::Animate(Node& node, float dt) {
    // An inactive node halts its whole subtree: animators and particles there keep their time
    // until it is active again.
    if (!node.activeSelf()) return;
    if (node.animator) node.animator->Advance(dt);
    if (node.particles) node.particles->Advance(dt);
    for (const auto& c : node.children()) Animate(*c, dt);
}

void Scene::RunStart() {
    // Set before Start, so that a Destroy called from there counts on the level's clock.
    started_ = true;
    Start();
    StartPending();
}

void Scene::RunFrame() {
    UpdateView();
    DispatchPointers(Input::Events());
    StartPending();
    auto runnable = [](const Behaviour& b) { return b.enabled && b.started_ && b.node_->activeInHierarchy(); };
    for (int steps = Time::TakeFixedSteps(); steps > 0; --steps) {
        // The test is repeated in every step, since an earlier FixedUpdate may have disabled or
        // hidden a behaviour. Ones not yet started are passed over.
        for (size_t i = 0; i < behaviours_.size(); ++i) {
            if (runnable(*behaviours_[i])) behaviours_[i]->FixedUpdate();
        }
    }
    Update();
    const size_t count = behaviours_.size();  // behaviours added now start next frame
    // The size is checked again because an Update may also remove behaviours. One enabled since
    // StartPending is started here, just before its first Update.
    for (size_t i = 0; i < count && i < behaviours_.size(); ++i) {
        Behaviour* b = behaviours_[i].get();
        if (!b->enabled || !b->node_->activeInHierarchy()) continue;
        if (!b->started_) {
            b->started_ = true;
            b->Start();
        }
        b->Update();
    }
    const float dt = Time::deltaTime();
    Animate(*world_, dt);
    Animate(*canvas_, dt);
    // Last, so nodes queued during this frame live through its updates and animations.
    ProcessDestroys();
}

void Scene::NotifyQuit() {
    OnApplicationQuit();
    // Every behaviour is told, even one that is disabled or was never started.
    for (size_t i = 0; i < behaviours_.size(); ++i) behaviours_[i]->OnApplicationQuit();
}

// ---- SceneManager ----

namespace {

// One background load: the scene is built first, then its items are worked off, and it waits here
// until BeginFrame may activate it.
struct Loading {
    int index;
    std::shared_ptr<AsyncOperation> op;
    std::unique_ptr<Scene> scene;
    std::vector<std::string> items;  // sprites still to read
    size_t total = 0;
    bool built = false;
};

struct Manager {
    std::map<int, SceneManager::Factory> factories;
    std::unique_ptr<Scene> active;
    int activeIndex = -1;
    int pendingIndex = -1;
    std::unique_ptr<Loading> loading;
};

Manager& M() {
    static Manager m;
    return m;
}

void Activate(std::unique_ptr<Scene> scene, int index) {
    Manager& m = M();
    m.active.reset();  // the old scene goes first, so static instances it set are cleared
    m.active = std::move(scene);
    m.activeIndex = index;
    // The clock is told before RunStart, because Destroy reads the time since level load once the
    // scene has started.
    Time::LevelLoaded();
    m.active->RunStart();
}

}  // namespace

void SceneManager::Register(int buildIndex, Factory factory) { M().factories[buildIndex] = std::move(factory); }
bool SceneManager::Has(int buildIndex) { return M().factories.count(buildIndex) > 0; }
Scene* SceneManager::ActiveScene() { return M().active.get(); }
int SceneManager::ActiveIndex() { return M().activeIndex; }

void SceneManager::Reset() {
    Manager& m = M();
    m.loading.reset();
    m.active.reset();
    // The factories go too, so scenes must be registered again before another load.
    m = Manager{};
}

void SceneManager::LoadScene(int buildIndex) {
    if (!Has(buildIndex)) {
        Log::Warn("no scene has build index " + std::to_string(buildIndex));
        return;
    }
    // Only noted: the running scene may be the caller, so it is replaced at the next BeginFrame.
    // Of several calls in one frame the last one counts.
    M().pendingIndex = buildIndex;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    auto op = std::make_shared<AsyncOperation>();
    if (!Has(buildIndex)) {
        Log::Warn("no scene has build index " + std::to_string(buildIndex));
        return op;  // never finishes, as a load that cannot start
    }
    auto loading = std::make_unique<Loading>();
    loading->index = buildIndex;
    loading->op = op;
    // Takes the place of a load already under way, whose operation then gets no further progress.
    M().loading = std::move(loading);
    return op;
}

bool SceneManager::LoadNow(int buildIndex) {
    Manager& m = M();
    const auto it = m.factories.find(buildIndex);
    if (it == m.factories.end()) return false;
    auto scene = it->second();
    scene->Build();
    // The new scene is fully built while the old one still exists; only Activate ends the old one.
    // It happens at once, so the running scene must not call this from its own code.
    Activate(std::move(scene), buildIndex);
    return true;
}

void SceneManager::BeginFrame() {
    Manager& m = M();
    // A direct load wins over a background one and throws that one away.
    if (m.pendingIndex >= 0) {
        const int index = m.pendingIndex;
        m.pendingIndex = -1;
        m.loading.reset();
        LoadNow(index);
        return;
    }
    Loading* l = m.loading.get();
    if (l && l->built && l->items.empty() && l->op->allowSceneActivation) {
        // Taken out of the manager first, because the new scene's Start may begin another
        // background load, which would otherwise overwrite this one in use.
        auto done = std::move(m.loading);
        Activate(std::move(done->scene), done->index);
        done->op->progress = 1;
        done->op->isDone = true;
    }
}

void SceneManager::StepLoads() {
    Loading* l = M().loading.get();
    if (!l) return;
    if (!l->built) {
        l->scene = M().factories[l->index]();
        l->scene->Build();
        l->built = true;
        for (const auto& item : l->scene->Preload()) {
            // A trailing slash names a folder, which is replaced by the paths of the sprites under
            // it.
            if (!item.empty() && item.back() == '/') {
                for (Sprite* s : Assets::SpritesUnder(item.substr(0, item.size() - 1))) {
                    if (s) l->items.push_back(s->path);
                }
            } else {
                l->items.push_back(item);
            }
        }
        // Building counts as one step, so total is never zero. Nine pictures make ten steps.
        l->total = l->items.size() + 1;
    } else if (!l->items.empty()) {
        // A tenth of the pictures a frame: the bar moves, and a load of a hundred pictures takes
        // a third of a second rather than one frame each.
        const size_t batch = std::min(l->items.size(), std::max<size_t>(1, (l->total - 1 + 9) / 10));
        for (size_t k = 0; k < batch; ++k)
            if (Sprite* s = Assets::GetSprite(l->items[k])) s->NaturalSize();
        l->items.erase(l->items.begin(), l->items.begin() + static_cast<std::ptrdiff_t>(batch));
    }
    const size_t done = l->total - l->items.size();
    // Stops at 0.9, and BeginFrame adds the rest on activation. With nine pictures it reads 0.09
    // after the build and 0.9 when all are done.
    l->op->progress = 0.9f * static_cast<float>(done) / static_cast<float>(l->total);
}

}  // namespace engine
