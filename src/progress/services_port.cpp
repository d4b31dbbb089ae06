/*
 * Holds the current advertising, games and analytics ports; each pointer starts at a do-nothing
 * default and returns to it on nullptr or Reset, so the getters can dereference without a check.
 */
#include "progress/services_port.h"

namespace {
AdPort defaultAds;
GamesPort defaultGames;
AnalyticsPort defaultAnalytics;

AdPort* ads = &defaultAds;
GamesPort* games = &defaultGames;
AnalyticsPort* analytics = &defaultAnalytics;
}  // namespace

AdPort& ServicePorts::Ads() { return *ads; }
GamesPort& ServicePorts::Games() { return *games; }
AnalyticsPort& ServicePorts::Analytics() { return *analytics; }

// Only the pointer is kept: the caller still owns the port and must replace it before destroying
// it.
void ServicePorts::SetAds(AdPort* port) { ads = port ? port : &defaultAds; }
void ServicePorts::SetGames(GamesPort* port) { games = port ? port : &defaultGames; }
void ServicePorts::SetAnalytics(AnalyticsPort* port) { analytics = port ? port : &defaultAnalytics; }

void ServicePorts::Reset() {
    ads = &defaultAds;
    games = &defaultGames;
    analytics = &defaultAnalytics;
}
