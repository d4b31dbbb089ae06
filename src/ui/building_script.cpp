/*
 * Keeps the layers of one slot's picture in step with what the game reports. Attach finds the
 * child nodes by name, and the other methods show, hide or repaint them through small helpers. The
 * product float and the alert sign are also driven by a "Flash" parameter. The one thing
 * remembered besides the nodes is the product, which lets the float return without being told the
 * resource again.
 */
#include "ui/building_script.h"

#include "ui/alert_look.h"
#include "ui/extensions.h"
#include "ui/icon_sprites.h"

namespace {
// A template may lack a part; a null node is then skipped.
void Show(engine::Node* n, bool shown) {
    if (n) n->SetActive(shown);
}
void SetSprite(engine::Node* n, engine::Sprite* sprite) { Extensions::SetImage(n, sprite); }
void SetFlash(engine::Node* n, int value) { Extensions::SetParam(n, "Flash", value); }
engine::Node* Icon(engine::Node* n) { return n ? n->Find("ImageIcon") : nullptr; }
}  // namespace

BuildingScript& BuildingScript::Attach(engine::Scene& scene, engine::Node& slot) {
    auto& s = scene.AddBehaviour<BuildingScript>(slot);
    s.img = slot.Find("img");
    s.imgPreview = slot.Find("imgPreview");
    s.imgTerrain = slot.Find("imgTerrain");
    s.imgMark = slot.Find("imgMark");
    s.imgSelected = slot.Find("imgSelected");
    s.imgFillBg = slot.Find("imgFillBg");
    s.imgFill = slot.Find("imgFill");
    s.imgFloat = slot.Find("imgFloat");
    s.imgAlert = slot.Find("imgAlert");
    return s;
}

void BuildingScript::SetImage(engine::Sprite* sprite) { SetSprite(img, sprite); }

// An empty slot gets a picture of its own instead of no sprite.
void BuildingScript::ClearImage() { SetSprite(img, engine::Assets::GetSprite("Sprites/buildings/Building_empty")); }

// None asks for the remembered product, as when an alert clears and production restarts. If no
// product is known yet, nothing is shown.
void BuildingScript::ShowImageFloat(Enums::Resource r) {
    // The first product shown stays the slot's product until a demolition.
    if (productionRes == Enums::Resource::None) {
        if (r == Enums::Resource::None) return;
        productionRes = r;
    }
    Show(imgFloat, true);
    // The icon follows productionRes, not r: once Iron is remembered, a call with another resource
    // still shows Iron.
    SetSprite(Icon(imgFloat), IconSprites::IconSprite("icon_" + Enums::Name(productionRes)));
    SetFlash(imgFloat, 1);
}

void BuildingScript::HideImageFloat() {
    SetFlash(imgFloat, 0);
    Show(imgFloat, false);
}

// The sign takes two pictures, the kind of alert on the node itself and the resource concerned on
// its child icon. Both are set before the flash starts, so it doesn't begin with the last alert's
// pictures.
void BuildingScript::SetAlert(Enums::AlertType t, Enums::Resource r) {
    SetSprite(imgAlert, IconSprites::Resolve(AlertLook::AlertIcon(t)));
    SetSprite(Icon(imgAlert), IconSprites::Resolve(AlertLook::AlertIconResource(t, r)));
    SetFlash(imgAlert, 1);
}

// The sign's animation hides it; the pictures stay for the next alert.
void BuildingScript::ClearAlert() { SetFlash(imgAlert, 0); }

// The sprite is set first, so the former preview doesn't appear when the node is shown.
void BuildingScript::ShowPreview(engine::Sprite* sprite) {
    SetSprite(imgPreview, sprite);
    Show(imgPreview, true);
}
void BuildingScript::HidePreview() { Show(imgPreview, false); }

void BuildingScript::ShowImageMark() { Show(imgMark, true); }
void BuildingScript::HideImageMark() { Show(imgMark, false); }
void BuildingScript::ShowImageSelected() { Show(imgSelected, true); }
void BuildingScript::HideImageSelected() { Show(imgSelected, false); }

// Takes the progress from 0 to 1. A value between, such as 0.5, moves the bar but neither shows
// nor hides it, so a job has to pass exactly 0 to bring it up and exactly 1 to put it away.
void BuildingScript::SetFill(float value) {
    if (imgFill && imgFill->image) imgFill->image->fillAmount = value;
    // Only the two ends change the bar's visibility: a job starts at 0 and ends at 1.
    if (value == 0.0f) {
        Show(imgFill, true);
        Show(imgFillBg, true);
    } else if (value == 1.0f) {
        Show(imgFill, false);
        Show(imgFillBg, false);
    }
}

// Returns the slot to its empty look. The product is forgotten so that the next building can set
// its own, and the fill of 1 hides the progress bar. The terrain, preview, mark and selection are
// left alone.
void BuildingScript::Demolish() {
    productionRes = Enums::Resource::None;
    ClearAlert();
    ClearImage();
    HideImageFloat();
    SetFill(1.0f);
}

void BuildingScript::SetTerrain(int cell) {
    const char* piece = nullptr;
    switch (cell) {
        case 0: piece = "Sprites/terrain/rock"; break;
        case 6: piece = "Sprites/terrain/deposit_water"; break;
        case 7: piece = "Sprites/terrain/deposit_mineral"; break;
        case 8: piece = "Sprites/terrain/deposit_iron"; break;
        case 9: piece = "Sprites/terrain/deposit_panteniteore"; break;
        default: break;
    }
    // Free land and values without a piece hide the node. Its old sprite stays on it unseen until
    // a later call sets another.
    Show(imgTerrain, piece != nullptr);
    if (piece) SetSprite(imgTerrain, engine::Assets::GetSprite(piece));
}
