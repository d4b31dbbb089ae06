#include "app/scenes.h"

#include "app/demo_scene.h"
#include "ui/colony_scene.h"

void RegisterScenes() {
    static_assert(kColonySceneIndex == ColonyScene::BuildIndex);
    engine::SceneManager::Register(kColonySceneIndex, [] { return std::make_unique<ColonyScene>(); });
    engine::SceneManager::Register(kDemoSceneIndex, [] { return std::make_unique<DemoScene>(); });
}
