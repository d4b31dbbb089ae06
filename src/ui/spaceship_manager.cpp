/*
 * Builds a spaceport from scene templates, wires its buttons to the cargo menus and drives the
 * ships' animations. Install must come first, as it attaches the manager and creates the nodes;
 * StartUp follows once the colony's save data can be read. One ship index, 0 to 2, selects the
 * row, sprites, button, save entry and menu alike, so these must stay in the same order. Launch
 * and landing calls change only the animation parameter, not the saved state.
 */
#include "ui/spaceship_manager.h"

#include <string>

#include "engine/assets.h"
#include "persist/logger.h"
#include "sim/save_data.h"
#include "ui/colony_scene.h"
#include "ui/extensions.h"
#include "ui/game_view.h"
#include "ui/menu_manager.h"


namespace {
// Ships stand on ground tiles along the map's upper left edge, one tile apart.
constexpr int kPortColumn = -1;
// Both ends are included, so seven tiles are laid; ships on rows 3, 5 and 7 each keep a free tile
// on either side.
constexpr int kFirstPortRow = 2, kLastPortRow = 8;
constexpr int kShipRows[SpaceshipManager::Ships] = {3, 5, 7};
constexpr float kPadScale = 0.0513f;   // a pad as wide as most of a ground tile
constexpr float kShipScale = 0.041f;

const char* const kShipSprites[SpaceshipManager::Ships] = {"Sprites/ships/ship_contract0",
                                                           "Sprites/ships/ship_contract1", "Sprites/ships/ship_trade"};
const char* const kPadSprites[SpaceshipManager::Ships] = {"Sprites/ships/landing_pad", "Sprites/ships/landing_pad",
                                                          "Sprites/ships/landing_pad_trade"};

// Returns a reference into the save itself, and any index other than 0 or 1 yields Spaceship2, so
// the caller keeps i in range.
Spaceship& Ship(SaveData& data, int i) {
    return i == 0 ? data.Spaceship0 : i == 1 ? data.Spaceship1 : data.Spaceship2;
}

void SetParam(engine::Node* n, int value) { Extensions::SetParam(n, "Param", value); }
}  // namespace

SpaceshipManager* SpaceshipManager::Install(engine::Scene& scene) {
    engine::Node* port = scene.world().Find("Spaceport");
    if (!port) {
        Logger::Error("SpaceshipManager: the colony_map layout has no Spaceport");
        return nullptr;
    }
    // Attached to the port node, which is what node() returns in Build and so becomes the parent
    // of everything built.
    SpaceshipManager& m = scene.AddBehaviour<SpaceshipManager>(*port);
    m.Build();
    return &m;
}

SpaceshipManager::~SpaceshipManager() = default;

void SpaceshipManager::Build() {
    const engine::Node* tile = scene().Template("GroundTile");
    const engine::Node* pad = scene().Template("LandingPad");
    const engine::Node* ship = scene().Template("Spaceship");
    const engine::Node* button = scene().Template("SpaceshipButton");
    // Checked before anything is created: with a template absent both vectors stay empty, so
    // StartUp's loops and the animation calls do nothing, while Install still returns the manager.
    if (!tile || !pad || !ship || !button) return;
    engine::Node& port = node();
    for (int r = kFirstPortRow; r <= kLastPortRow; ++r)
        engine::Instantiate(*tile, port, GameView::GroundPosition(r, kPortColumn)).name = "PortTile" + std::to_string(r);

    // Sized up front so that slot i belongs to ship i; the pointers are raw and own nothing.
    btnMenuSpaceships.assign(Ships, nullptr);
    spaceshipObjects.assign(Ships, nullptr);
    for (int i = 0; i < Ships; ++i) {
        const engine::Vec3 at = GameView::GroundPosition(kShipRows[i], kPortColumn);
        engine::Node& p = engine::Instantiate(*pad, port, at);
        p.name = "LandingPad" + std::to_string(i);
        p.localScale = {kPadScale, kPadScale, 1};
        p.image->SetSprite(engine::Assets::GetSprite(kPadSprites[i]));

        engine::Node& s = engine::Instantiate(*ship, port, at);
        s.name = "Spaceship" + std::to_string(i);
        s.localScale = {kShipScale, kShipScale, 1};
        s.image->SetSprite(engine::Assets::GetSprite(kShipSprites[i]));
        spaceshipObjects[i] = &s;

        engine::Node& b = engine::Instantiate(*button, port, at);
        b.name = "btnSpaceship" + std::to_string(i);
        b.localScale = {kShipScale, kShipScale, 1};
        btnMenuSpaceships[i] = &b;
    }
}

void SpaceshipManager::StartUp() {
    for (int i = 0; i < static_cast<int>(btnMenuSpaceships.size()); ++i) {
        engine::Node* b = btnMenuSpaceships[i];
        // The index is captured by value, so each button keeps its own ship number after the loop
        // has moved on.
        if (b && b->button) b->button->AddListener([this, i] { OnClick(i); });
        // The ship's HUD row stays above every panel, where the pad is often covered: a tap on
        // it is a tap on the ship.
        engine::Node* row = scene().canvas().Find("HudShip" + std::to_string(i));
        if (row && row->button) row->button->AddListener([this, i] { OnClick(i); });
    }
    // A ship that is away when the game opens shows as away at once; one still counting down
    // to lift-off stands on its pad until it leaves.
    for (int i = 0; i < static_cast<int>(spaceshipObjects.size()); ++i) {
        engine::Node* s = spaceshipObjects[i];
        if (!s || Ship(ColonyOf(*this).colony().data, i).State != Enums::SpaceshipState::LAUNCHED) continue;
        SetParam(s, 1);
        // Playing the state directly skips the lift-off; the parameter is already 1, so a later
        // AnimateLand still has a change to 0 to make.
        if (s->animator) s->animator->Play("SpaceshipLaunched");
    }
}

void SpaceshipManager::OnClick(int i) {
    switch (i) {
        case 0: ColonyOf(*this).menus().OpenMenu(Enums::Menu::SpaceshipCargo0); break;
        case 1: ColonyOf(*this).menus().OpenMenu(Enums::Menu::SpaceshipCargo1); break;
        case 2: ColonyOf(*this).menus().OpenMenu(Enums::Menu::SpaceshipCargo2); break;
        default: break;
    }
}

// An index outside the built ships is ignored, which also covers an empty vector.
void SpaceshipManager::AnimateLaunch(int index) {
    if (index >= 0 && index < static_cast<int>(spaceshipObjects.size())) SetParam(spaceshipObjects[index], 1);
}

void SpaceshipManager::AnimateLand(int index) {
    if (index >= 0 && index < static_cast<int>(spaceshipObjects.size())) SetParam(spaceshipObjects[index], 0);
}

