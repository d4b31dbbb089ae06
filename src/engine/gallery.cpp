/*
 * Lays out a labelled grid of pictures as an ordinary canvas in a temporary scene, then draws that
 * scene once into an offscreen target and saves it. The sheet's size follows from the number of
 * sprite paths, so the paths are collected before anything is placed.
 */
#include "engine/gallery.h"

#include <algorithm>

#include "engine/application.h"
#include "engine/assets.h"
#include "engine/scene.h"
#include "engine/sdl/backend.h"

namespace engine {

namespace {
constexpr int kColumns = 6;
constexpr float kCell = 320, kPicture = 240, kLabel = 60, kHeader = 70;
}  // namespace

bool RenderGallery(const std::string& file, std::string& error) {
    const std::vector<std::string> paths = Assets::AllSpritePaths();
    // Rounds up: 13 paths give (13 + 5) / 6 = 3 rows. With no paths one row remains, so the sheet
    // still has a valid size and its title.
    const int rows = std::max(1, (static_cast<int>(paths.size()) + kColumns - 1) / kColumns);
    const int width = static_cast<int>(kColumns * kCell);
    const int height = static_cast<int>(kHeader + rows * (kPicture + kLabel + 20));

    Scene sheet;
    // The reference resolution is the sheet's own size, so the layout constants serve as pixels
    // too.
    sheet.referenceResolution = {static_cast<float>(width), static_cast<float>(height)};
    sheet.camera().background = Color::Bytes(24, 24, 28);
    Node& canvas = sheet.canvas();

    Node& title = canvas.CreateChild("Title");
    title.anchorMin = title.anchorMax = title.pivot = {0, 1};
    title.sizeDelta = {static_cast<float>(width) - 40, kHeader};
    title.anchoredPosition = {20, 0};
    title.text.emplace();
    title.text->text = std::to_string(paths.size()) + " sprites under " + Assets::Root().string();
    title.text->fontSize = 28;
    title.text->align = TextAlign::Left;

    for (size_t i = 0; i < paths.size(); ++i) {
        const float x = static_cast<float>(i % kColumns) * kCell;
        const float y = kHeader + static_cast<float>(i / kColumns) * (kPicture + kLabel + 20);
        Node& cell = canvas.CreateChild(paths[i]);
        cell.anchorMin = cell.anchorMax = cell.pivot = {0, 1};
        // Canvas y points up from the top-left anchor, hence the minus. Sprite 7 is in column 1,
        // row 1: x = 320 and y = 70 + 320 = 390, so its cell sits at (330, -390).
        cell.anchoredPosition = {x + 10, -y};
        cell.sizeDelta = {kCell - 20, kPicture + kLabel + 10};
        cell.image.emplace();
        cell.image->flat = true;
        cell.image->color = Color::Bytes(92, 92, 100);

        Node& picture = cell.CreateChild("Picture");
        picture.anchorMin = picture.anchorMax = picture.pivot = {0.5f, 1};
        picture.anchoredPosition = {0, -5};
        picture.image.emplace();
        Sprite* sprite = Assets::GetSprite(paths[i]);
        picture.image->SetSprite(sprite);
        const Vec2 natural = sprite ? sprite->NaturalSize() : Vec2{};
        // The smaller ratio keeps the whole picture inside the square: 480 x 120 gives min(0.5, 2)
        // = 0.5, so 240 x 60. Small pictures are enlarged. Zero stands for a missing or
        // undecodable sprite, whose label is coloured red below.
        const float fit = natural.x > 0 && natural.y > 0 ? std::min(kPicture / natural.x, kPicture / natural.y) : 0;
        picture.sizeDelta = {natural.x * fit, natural.y * fit};
        if (fit == 0) picture.sizeDelta = {kPicture, kPicture};

        Node& label = cell.CreateChild("Path");
        label.anchorMin = {0, 0};
        label.anchorMax = {1, 0};
        label.pivot = {0.5f, 0};
        label.sizeDelta = {-10, kLabel};
        label.text.emplace();
        const size_t slash = paths[i].rfind('/');
        // The folder on one line and the name on the next, so long paths stay readable.
        label.text->text = slash == std::string::npos ? paths[i] : paths[i].substr(0, slash + 1) + "\n" + paths[i].substr(slash + 1);
        label.text->fontSize = 18;
        label.text->rich = false;
        label.text->wrap = false;
        if (!sprite || fit == 0) label.text->color = Color::Bytes(255, 110, 100);
    }

    // No frame loop runs here to set the screen size from a backend, so it is set by hand before
    // drawing.
    Screen::SetSize(width, height);
    auto target = OffscreenTarget::Create(width, height, error);
    if (!target) return false;
    target->Draw(sheet);
    return target->Save(file, error);
}

}  // namespace engine
