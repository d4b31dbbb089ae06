/*
 * Gives the engine's scene manager a factory for each build index, so a scene object is made when
 * its factory is called.
 */
#include "app/scenes.h"

#include "app/demo_scene.h"
#include "ui/colony_scene.h"
#include "ui/menu_script_settings.h"
#include "ui/title_scene.h"

void RegisterScenes(GameSession& session) {
    static_assert(kColonySceneIndex == ColonyScene::BuildIndex);
    static_assert(kTitleSceneIndex == TitleScene::BuildIndex);
    static_assert(kTitleSceneIndex == MenuScriptSettings::kTitleSceneIndex);
    // session.games is read when the factory runs, not at registration.
    engine::SceneManager::Register(kTitleSceneIndex, [&session] { return std::make_unique<TitleScene>(session.games); });
    engine::SceneManager::Register(kColonySceneIndex, [&session] { return std::make_unique<ColonyScene>(session); });
    engine::SceneManager::Register(kDemoSceneIndex, [] { return std::make_unique<DemoScene>(); });
}
