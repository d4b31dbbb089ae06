/*
 * Runs the title screen, from its setting toggles to the held background load of the colony scene.
 * Install loads the layout and finds the nodes, and Start then sets the pictures and click
 * handlers, so the node pointers must be filled before Start. Play starts the load, Update
 * advances it one step per frame, and the start button lets the loaded scene take over. A static
 * pointer marks the one controller in charge. The toggles change the shared settings in memory,
 * which are saved when play or exit is pressed.
 */
#include "ui/main_menu_manager.h"

#include <algorithm>

#include "engine/application.h"
#include "engine/log.h"
#include "persist/labels.h"
#include "persist/settings.h"
#include "sim/services_port.h"
#include "ui/colony_scene.h"
#include "ui/extensions.h"
#include "ui/sound_manager.h"
#include "ui/title_scene.h"

using engine::Node;

MainMenuManager* MainMenuManager::instance = nullptr;

namespace {
// A missing node is only logged and comes back null; the helpers below accept null, so the rest of
// the screen still works.
Node* Required(Node& root, const std::string& name) {
    Node* node = root.Find(name);
    if (!node) engine::Log::Warn("title screen: no node " + name);
    return node;
}

void Show(Node* node, bool shown) {
    if (node) node->SetActive(shown);
}

void OnClick(Node* node, std::function<void()> handler) {
    if (node && node->button) node->button->AddListener(std::move(handler));
}

void SetSprite(Node* node, const std::string& name) {
    if (node) Extensions::SetSprite(*node, name);
}
}  // namespace

MainMenuManager& MainMenuManager::Install(engine::Scene& scene) {
    scene.LoadLayout("title");
    Node* root = scene.canvas().FindChild("Title");
    if (!root) {
        engine::Log::Warn("title screen: the layout has no node \"Title\"");
        root = &scene.canvas().CreateChild("Title");
    }
    MainMenuManager& menu = scene.AddBehaviour<MainMenuManager>(*root);
    // The constructor has already run inside AddBehaviour and claimed the static pointer if it was
    // free, so a mismatch means another controller holds it.
    if (instance != &menu) {
        // A title screen runs already: this copy goes.
        scene.Destroy(*root);
        return menu;
    }
    // The title has its own music, and its toggles are heard at once.
    SoundManager::Install(scene);
    menu.btnLeaderboard = Required(*root, "btnLeaderboard");
    menu.btnPlay = Required(*root, "btnPlay");
    menu.btnExit = Required(*root, "btnExit");
    menu.btnStart = Required(*root, "btnStart");
    menu.txtDesc = Required(*root, "txtDesc");
    menu.btnSound = Required(*root, "btnSound");
    menu.btnMusic = Required(*root, "btnMusic");
    menu.btnLang = Required(*root, "btnLang");
    menu.imgProgressBg = Required(*root, "imgProgressBg");
    menu.imgProgress = Required(*root, "imgProgress");
    return menu;
}

MainMenuManager::MainMenuManager() : langs(std::begin(Settings::LanguageCodes), std::end(Settings::LanguageCodes)) {
    // Only the copy that claims the pointer applies the application-wide settings; a later one
    // leaves them alone.
    if (instance) return;
    instance = this;
    engine::Application::SetRunInBackground(true);
    engine::Application::SetTargetFrameRate(30);
    engine::Screen::SetNeverSleep(true);
}

MainMenuManager::~MainMenuManager() {
    // A duplicate that is destroyed must not clear the pointer of the controller still running.
    if (instance == this) instance = nullptr;
}

void MainMenuManager::Start() {
    // A duplicate attaches no handlers and touches no nodes.
    if (instance != this) return;
    Settings::Initialize();
    Show(txtDesc, false);
    Show(btnStart, false);
    Show(imgProgressBg, false);
    Show(imgProgress, false);
    OnClick(btnLeaderboard, [this] { PlayGamesLeaderboard(); });
    OnClick(btnPlay, [this] { LoadScene(); });
    OnClick(btnExit, [this] { ExitGame(); });
    // A browser page is left by the browser's own means; there is nothing to quit.
    if (!engine::Application::CanQuit()) Show(btnExit, false);
    OnClick(btnStart, [this] { ReadyToStart(); });
    SetImageBtnSound();
    SetImageBtnMusic();
    SetImageBtnLang();
    OnClick(btnSound, [this] { ToggleSound(); });
    OnClick(btnMusic, [this] { ToggleMusic(); });
    OnClick(btnLang, [this] { ToggleLang(); });
}

void MainMenuManager::Update() {
    // The step's result becomes the flag, so the stepping ends by itself once the load is ready or
    // could not begin.
    if (loading_) loading_ = LoadSceneAsync();
}

void MainMenuManager::ToggleLang() {
    Settings::Initialize();
    const auto it = std::find(langs.begin(), langs.end(), Settings::Values->Language);
    // A language missing from the list gives -1, so the next index is 0, the first entry. With
    // three languages, the last one at 2 gives 3 % 3 = 0 and wraps round.
    const long at = it == langs.end() ? -1 : static_cast<long>(it - langs.begin());
    Settings::Values->Language = langs[static_cast<size_t>(at + 1) % langs.size()];
    // The labels are loaded again after the language changes and before any text is fetched, or
    // the message below would keep the old language.
    Labels::Initialize();
    SetImageBtnLang();
    // A message on show follows the language too.
    if (txtDesc && txtDesc->activeSelf()) Extensions::SetText(txtDesc, Labels::Get(descId_));
}

void MainMenuManager::PlayGamesLeaderboard() {
    auto* title = dynamic_cast<TitleScene*>(&scene());
    // The message below appears when the scene is not a title scene, has no games service, or the
    // service reports that it showed nothing.
    if (title && title->games() && title->games()->ShowLeaderboard()) return;
    descId_ = "NO_GAMES_SERVICE";
    Extensions::SetText(txtDesc, Labels::Get(descId_));
    Show(txtDesc, true);
}

void MainMenuManager::ToggleSound() {
    Settings::Initialize();
    Settings::Values->Sound = !Settings::Values->Sound;
    // The setting flips even when the scene has no sound player; a player, if present, is told the
    // new value.
    if (SoundManager* sound = SoundManager::Of(scene())) sound->ToggleSound(Settings::Values->Sound);
    SetImageBtnSound();
}

void MainMenuManager::ToggleMusic() {
    Settings::Initialize();
    Settings::Values->Music = !Settings::Values->Music;
    if (SoundManager* sound = SoundManager::Of(scene())) sound->ToggleMusic(Settings::Values->Music);
    SetImageBtnMusic();
}

void MainMenuManager::SetImageBtnSound() {
    Settings::Initialize();
    SetSprite(btnSound, Settings::Values->Sound ? "mainmenu/btn_sound1" : "mainmenu/btn_sound0");
}

void MainMenuManager::SetImageBtnMusic() {
    Settings::Initialize();
    SetSprite(btnMusic, Settings::Values->Music ? "mainmenu/btn_music1" : "mainmenu/btn_music0");
}

void MainMenuManager::SetImageBtnLang() {
    Settings::Initialize();
    SetSprite(btnLang, "mainmenu/btn_lang_" + Settings::Values->Language);
}

void MainMenuManager::LoadScene() {
    // The operation is kept after loading ends, so a further call while the screen waits for start
    // cannot begin a second load.
    if (loading_ || async) return;
    Settings::Save();
    descId_ = "LOADING_TEXT";
    Extensions::SetText(txtDesc, Labels::Get(descId_));
    Show(txtDesc, true);
    for (Node* n : {btnSound, btnMusic, btnLang, btnLeaderboard, btnPlay, btnExit}) Show(n, false);
    if (imgProgress && imgProgress->image) imgProgress->image->fillAmount = 0;
    Show(imgProgressBg, true);
    Show(imgProgress, true);
    // The first step runs at once, and its result decides whether Update carries on.
    loading_ = LoadSceneAsync();
}

bool MainMenuManager::LoadSceneAsync() {
    if (!async) {
        // The operation is requested on the first step only; later steps find it set and just read
        // its progress.
        async = engine::SceneManager::LoadSceneAsync(ColonyScene::BuildIndex);
        if (!async) {
            engine::Log::Warn("title screen: no colony scene to load");
            return false;
        }
        // Activation is held back so that the scene does not replace the title until ReadyToStart
        // allows it.
        async->allowSceneActivation = false;
    }
    // Below 0.9 the progress goes straight to the bar, so 0.45 fills 45 percent of it. From 0.9 on
    // the load counts as ready, the start button replaces the bar, and false ends the stepping.
    if (async->progress < 0.9f) {
        if (imgProgress && imgProgress->image) imgProgress->image->fillAmount = async->progress;
        return true;
    }
    Show(btnStart, true);
    Show(imgProgressBg, false);
    Show(imgProgress, false);
    return false;
}

void MainMenuManager::ReadyToStart() {
    // Does nothing until a load has been requested.
    if (async) async->allowSceneActivation = true;
}

void MainMenuManager::ExitGame() {
    // The toggles do not save by themselves, so their changes are written here before quitting.
    Settings::Save();
    engine::Application::Quit();
}
