#include "ui/title_scene.h"

#include "persist/labels.h"
#include "ui/main_menu_manager.h"
#include "ui/text_fit.h"

void TitleScene::Build() {
    Labels::SceneStarted();
    camera().background = engine::Color::Bytes(5, 7, 15);
    MainMenuManager::Install(*this);
    // The player's text size, as on the colony screen.
    SizeLabelsByTextSize(*this);
}
