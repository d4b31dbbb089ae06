/*
 * Runs a table of alert types through AlertLook and compares the text, both icons and the colour
 * it returns with the row's expected values. Each row pairs an alert with a resource, because the
 * text and the resource icon can depend on both, while the alert icon and the colour are asked for
 * by type alone.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/clean_state.h"
#include "ui/alert_look.h"

using A = Enums::AlertType;
using R = Enums::Resource;

namespace {
class AlertLookTest : public testing::Test {
protected:
    // Process-wide state is reset on both sides of the test, so nothing carries in from an earlier
    // test or out to a later one.
    void SetUp() override { ResetProcessState(); }
    void TearDown() override { ResetProcessState(); }
};

TEST_F(AlertLookTest, TextsIconsAndColours) {
    using From = SpriteSource::From;
    struct Case {
        A type;
        R resource;
        const char* text;
        const char* icon;
        SpriteSource resourceIcon;
        ColorName color;
    };
    // The resource's name is spaced out in the text but not in the icon: PanteniteOre reads
    // "Pantenite Ore" yet keeps "icon_PanteniteOre". STOPPED takes its resource icon from an asset
    // path instead.
    const Case cases[] = {
        {A::LOW_MAINTENANCE, R::Maintenance, "Maintenance is low!", "Sprites/icons/icon_alert_Maintenance",
         {From::Icon, "icon_Maintenance"}, ColorName::ORANGE},
        {A::NOT_ENOUGH_WORKERS, R::Workers, "Not enough workers!", "Sprites/icons/icon_alert_Maintenance",
         {From::Icon, "icon_Workers"}, ColorName::ORANGE},
        {A::STORAGES_FULL, R::Food, "Food storages are full!", "Sprites/icons/icon_alert_Info",
         {From::Icon, "icon_Food"}, ColorName::GREEN},
        {A::STORAGES_EMPTY, R::PanteniteOre, "Not enough Pantenite Ore!", "Sprites/icons/icon_alert_Warning",
         {From::Icon, "icon_PanteniteOre"}, ColorName::RED},
        {A::CANT_STORE, R::Concrete, "A storage for Concrete is required!", "Sprites/icons/icon_alert_Warning",
         {From::Icon, "icon_Concrete"}, ColorName::RED},
        {A::CANT_CONSUME, R::Water, "Not enough Water!", "Sprites/icons/icon_alert_Warning",
         {From::Icon, "icon_Water"}, ColorName::RED},
        {A::ZERO_WORKERS, R::Workers, "No workers!", "Sprites/icons/icon_alert_Warning",
         {From::Icon, "icon_Workers"}, ColorName::RED},
        {A::STOPPED, R::None, "Stopped", "Sprites/icons/icon_alert_Stopped",
         {From::Asset, "Sprites/icons/icon_Stopped"}, ColorName::BLUE},
        {A::START_PRODUCTION, R::Water, "", "", {From::Icon, "icon_Water"}, ColorName::GREEN},
        {A::NONE, R::None, "", "", {From::Icon, "icon_None"}, ColorName::GREEN},
    };
    for (const auto& c : cases) {
        // The checks don't stop at a failure, so the type's name is added to tell which row
        // failed.
        const std::string name = Enums::Name(c.type);
        EXPECT_EQ(AlertLook::AlertDescription(c.type, c.resource), c.text) << name;
        const SpriteSource icon = AlertLook::AlertIcon(c.type);
        EXPECT_EQ(icon.name, c.icon) << name;
        // The expected source follows from the icon column: a row with a path must name an asset,
        // a row without one must have no source.
        EXPECT_EQ(icon.from, *c.icon ? From::Asset : From::None) << name;
        EXPECT_EQ(AlertLook::AlertIconResource(c.type, c.resource), c.resourceIcon) << name;
        EXPECT_EQ(AlertLook::AlertColor(c.type), c.color) << name;
    }
}
}  // namespace
