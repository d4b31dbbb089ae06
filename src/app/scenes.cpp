#include "app/scenes.h"

#include "app/demo_scene.h"

void RegisterScenes() {
    engine::SceneManager::Register(0, [] { return std::make_unique<DemoScene>(); });
}
