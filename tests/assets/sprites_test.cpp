/*
 * Holds the picture files in the source tree against the names that the game's data uses, so a
 * missing or misnamed file fails here by name. The first tests build paths without an extension
 * from a fixed list, the resource enum and the building catalogue, and hand each one to
 * PictureExists. The manifest test then ties the order of the building pictures to SpriteIndex,
 * and the last test searches the text of the .svg files. Mostly EXPECT is used, so one run reports
 * all the bad names; ASSERT guards the steps that later lines depend on.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "rules/building_data.h"
#include "rules/enums.h"
#include "support/files.h"

namespace {

namespace fs = std::filesystem;

const fs::path kAssets = REGOLITH_SOURCE_ASSETS;

// A picture as the game names it: the .svg, or a .png when there is no .svg.
bool PictureExists(const std::string& name) {
    // Names must stay relative: joining an absolute path with / would drop kAssets altogether.
    const fs::path base = kAssets / name;
    // The extension is added to the string, not swapped in, so a dot inside a name survives.
    // "Sprites/map/ground" is looked up as ground.svg and then as ground.png under Sprites/map. A
    // path that does not exist gives false, not an exception, and a folder of that name does not
    // count.
    return fs::is_regular_file(base.string() + ".svg") || fs::is_regular_file(base.string() + ".png");
}

// Pictures the game asks for by path, apart from the catalogue's and the resource icons.
const char* const kNamedPictures[] = {
    // map slots and the construction menu's locked entry
    "Sprites/buildings/Building_empty",
    "Sprites/buildings/building_locked",
    // alert signs and the stopped mark
    "Sprites/icons/icon_alert_Maintenance",
    "Sprites/icons/icon_alert_Info",
    "Sprites/icons/icon_alert_Warning",
    "Sprites/icons/icon_alert_Stopped",
    "Sprites/icons/icon_Stopped",
    // icons found by name
    "Sprites/icon/icon_Happiness",
    "Sprites/icon/icon_Happiness1",
    "Sprites/icon/icon_Happiness2",
    "Sprites/icon/icon_Objective0",
    "Sprites/icon/icon_Objective1",
    // construction button and tabs
    "Sprites/buttons/btn_nav_build",
    "Sprites/buttons/btn_nav_close",
    "Sprites/buttons/btn_nav_build_general0",
    "Sprites/buttons/btn_nav_build_general1",
    "Sprites/buttons/btn_nav_build_production0",
    "Sprites/buttons/btn_nav_build_production1",
    "Sprites/buttons/btn_nav_build_storageA0",
    "Sprites/buttons/btn_nav_build_storageA1",
    "Sprites/buttons/btn_nav_build_storageB0",
    "Sprites/buttons/btn_nav_build_storageB1",
    // HUD menu, reward and help buttons
    "Sprites/buttons/btn_menu_experience",
    "Sprites/buttons/btn_menu_objectives",
    "Sprites/buttons/btn_menu_alerts",
    "Sprites/buttons/btn_menu_lifesupport",
    "Sprites/buttons/btn_menu_resources",
    "Sprites/buttons/btn_menu_settings",
    "Sprites/buttons/btn_reward",
    "Sprites/buttons/btn_help",
    // cargo menu slots
    "Sprites/trade_menu_item1",
    "Sprites/trade_menu_item2",
    "Sprites/trade_menu_item_locked",
    // title screen and settings panel
    "Sprites/mainmenu/btn_sound0",
    "Sprites/mainmenu/btn_sound1",
    "Sprites/mainmenu/btn_music0",
    "Sprites/mainmenu/btn_music1",
    "Sprites/mainmenu/btn_lang_ENG",
    "Sprites/mainmenu/btn_lang_RUS",
    "Sprites/mainmenu/btn_lang_DEU",
    "Sprites/mainmenu/btn_nav_sound0",
    "Sprites/mainmenu/btn_nav_sound1",
    "Sprites/mainmenu/btn_nav_music0",
    "Sprites/mainmenu/btn_nav_music1",
    "Sprites/mainmenu/btn_play",
    "Sprites/mainmenu/btn_start",
    "Sprites/mainmenu/btn_exit",
    "Sprites/mainmenu/btn_leaderboard",
    "Sprites/mainmenu/title_background",
    "Sprites/mainmenu/logo",
    // ships and pads
    "Sprites/ships/ship_contract0",
    "Sprites/ships/ship_contract1",
    "Sprites/ships/ship_trade",
    "Sprites/ships/landing_pad",
    "Sprites/ships/landing_pad_trade",
    // the map's ground and slot overlays
    "Sprites/map/ground",
    "Sprites/map/mark",
    "Sprites/map/selected",
    "Sprites/map/progress_bg",
    "Sprites/map/progress_fill",
    "Sprites/map/float_backing",
    "Sprites/terrain/rock",
    "Sprites/terrain/deposit_water",
    "Sprites/terrain/deposit_mineral",
    "Sprites/terrain/deposit_iron",
    "Sprites/terrain/deposit_panteniteore",
    // heads-up display and shared interface pieces
    "Sprites/hud/arrow_down",
    "Sprites/hud/arrow_up",
    "Sprites/hud/arrow_left",
    "Sprites/hud/arrow_right",
    "Sprites/hud/message_box",
    "Sprites/hud/banner_reveal",
    "Sprites/hud/banner_warning",
    "Sprites/ui/panel",
    "Sprites/ui/button",
    "Sprites/ui/button_pressed",
    "Sprites/ui/button_green",
    "Sprites/ui/button_green_pressed",
    "Sprites/ui/button_amber",
    "Sprites/ui/button_amber_pressed",
    "Sprites/ui/btn_yes",
    "Sprites/ui/btn_no",
    "Sprites/ui/btn_close",
};

}  // namespace

TEST(Sprites, EveryNamedPictureExists) {
    for (const char* name : kNamedPictures) EXPECT_TRUE(PictureExists(name)) << name;
}

// The file name is the enum entry's own name after "icon_", so renaming a resource means renaming
// its picture as well.
TEST(Sprites, EveryResourceHasAnIcon) {
    for (const auto& v : Enums::Values<Enums::Resource>()) {
        const std::string name = "Sprites/icon/icon_" + std::string(v.name);
        EXPECT_TRUE(PictureExists(name)) << name;
    }
}

// Catalogue pictures live in Sprites/building; the similar Sprites/buildings in the list above
// holds the empty slot and the locked menu entry. The row's ID is printed too, since several rows
// could name the same sprite.
TEST(Sprites, EveryBuildingTypeHasItsPicture) {
    for (const auto& row : BuildingDatas::list()) {
        const std::string name = "Sprites/building/" + row->SpriteName;
        EXPECT_TRUE(PictureExists(name)) << row->ID << ": " << name;
    }
}

// With three catalogue rows the manifest must hold four names: places 0 to 2 are reached through
// SpriteIndex and place 3 is the construction site. Two rows may share an index only if they share
// a SpriteName.
TEST(Sprites, BuildingManifestFollowsSpriteIndexWithTheSiteLast) {
    const fs::path path = kAssets / "Sprites/building/manifest.json";
    ASSERT_TRUE(fs::is_regular_file(path)) << path;
    const auto manifest = nlohmann::json::parse(ReadWholeFile(path));
    const auto& rows = BuildingDatas::list();
    // An object would also have a size, but indexing it by number below would throw.
    ASSERT_TRUE(manifest.is_array());
    // This has to be an ASSERT: reading a const JSON array past its end is undefined, and the
    // extra entry also guarantees that back() has something to return.
    ASSERT_EQ(manifest.size(), rows.size() + 1);

    std::set<std::string> catalogueNames;
    for (const auto& row : rows) {
        // The sign is checked before the cast, because -1 as size_t becomes a huge number and the
        // next line would fail with a puzzling value.
        ASSERT_GE(row->SpriteIndex, 0);
        // The bound is the number of rows, not the size of the manifest, so no building can claim
        // the last entry, which belongs to the site.
        ASSERT_LT(static_cast<size_t>(row->SpriteIndex), rows.size());
        EXPECT_EQ(manifest[static_cast<size_t>(row->SpriteIndex)].get<std::string>(), row->SpriteName) << row->ID;
        catalogueNames.insert(row->SpriteName);
    }
    const std::string site = manifest.back().get<std::string>();
    EXPECT_EQ(catalogueNames.count(site), 0u) << "the construction site must be its own picture";
    EXPECT_TRUE(PictureExists("Sprites/building/" + site)) << site;
}

// The game's rasteriser draws a subset of SVG; anything outside it would silently vanish.
TEST(Sprites, PicturesUseOnlyWhatTheRasteriserDraws) {
    // These are searched for as plain text, so a match inside an XML comment counts too. "<style"
    // rejects the element but leaves style attributes alone, and "href=" also catches
    // "xlink:href=".
    const char* const forbidden[] = {"<text", "<filter", "<mask", "<clipPath", "<pattern", "<use", "<style",
                                     "<image", "href=", "<symbol", "<foreignObject"};
    size_t count = 0;
    for (const auto& entry : fs::recursive_directory_iterator(kAssets / "Sprites")) {
        // The comparison is exact: folders without that ending, .png files and the manifest are
        // passed over.
        if (entry.path().extension() != ".svg") continue;
        ++count;
        const std::string text = ReadWholeFile(entry.path());
        const std::string name = fs::relative(entry.path(), kAssets).string();
        EXPECT_NE(text.find("<svg"), std::string::npos) << name;
        // The leading space keeps "stroke-width=" from passing as a width.
        EXPECT_NE(text.find(" width=\""), std::string::npos) << name << " needs its own size";
        for (const char* bad : forbidden) EXPECT_EQ(text.find(bad), std::string::npos) << name << " uses " << bad;
    }
    // A walk that found no .svg files would pass every check above, so the count must exceed the
    // length of the named list.
    EXPECT_GT(count, std::size(kNamedPictures));
}
