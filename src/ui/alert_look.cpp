/*
 * Maps an alert's type, and for some parts its resource, to the text, pictures and colour that
 * show it. The functions keep no state and load no sprites: they return descriptions that the
 * caller resolves.
 */
#include "ui/alert_look.h"

#include "sim/alerts.h"

using A = Enums::AlertType;
using R = Enums::Resource;

// The leading :: picks the global function; without it the method would call itself.
std::string AlertLook::AlertDescription(A type, R resource) { return ::AlertDescription(type, resource); }

SpriteSource AlertLook::AlertIcon(A type) {
    const auto asset = [](const char* path) { return SpriteSource{SpriteSource::From::Asset, path}; };
    switch (type) {
        case A::LOW_MAINTENANCE:
        case A::NOT_ENOUGH_WORKERS: return asset("Sprites/icons/icon_alert_Maintenance");
        case A::STORAGES_FULL: return asset("Sprites/icons/icon_alert_Info");
        case A::STORAGES_EMPTY:
        case A::CANT_STORE:
        case A::CANT_CONSUME:
        case A::ZERO_WORKERS: return asset("Sprites/icons/icon_alert_Warning");
        case A::STOPPED: return asset("Sprites/icons/icon_alert_Stopped");
        // An empty source, with From::None, for types that have no sign.
        default: return {};
    }
}

SpriteSource AlertLook::AlertIconResource(A type, R resource) {
    // A stop has its own picture, so the resource is ignored.
    if (type == A::STOPPED) return {SpriteSource::From::Asset, "Sprites/icons/icon_Stopped"};
    return {SpriteSource::From::Icon, "icon_" + Enums::Name(resource)};
}

ColorName AlertLook::AlertColor(A type) {
    switch (type) {
        case A::LOW_MAINTENANCE:
        case A::NOT_ENOUGH_WORKERS: return ColorName::ORANGE;
        case A::STORAGES_EMPTY:
        case A::CANT_STORE:
        case A::CANT_CONSUME:
        case A::ZERO_WORKERS: return ColorName::RED;
        case A::STOPPED: return ColorName::BLUE;
        // STORAGES_FULL has no case of its own and ends up here.
        default: return ColorName::GREEN;
    }
}

