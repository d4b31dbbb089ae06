#pragma once
// A local games service: the player is the machine's one local user, and the leaderboard is a
// small JSON file in the data folder ("Leaderboard.json") that keeps each board's best score.
// There is no leaderboard screen here, so ShowLeaderboard says it cannot show one.

#include <cstdint>
#include <optional>
#include <string>

#include "sim/services_port.h"

class PlayGamesManager : public GamesPort {
public:
    static constexpr const char* kFile = "Leaderboard.json";
    static constexpr const char* kDamagedCopy = "Leaderboard.bad";

    // Signs in. The run makes one and hands it to the colonies and the title screen.
    PlayGamesManager();
    ~PlayGamesManager() override;
    PlayGamesManager(const PlayGamesManager&) = delete;
    PlayGamesManager& operator=(const PlayGamesManager&) = delete;

    void SignIn();
    bool IsSignedIn() const { return signedIn_; }
    void SignOut() { signedIn_ = false; }

    // GamesPort.
    bool ShowLeaderboard() override;
    void UpdateLeaderboardScore(int index, std::int64_t score) override;

    // The best score kept for a board; nothing when none is kept or the file cannot be read.
    static std::optional<std::int64_t> BestScore(const std::string& leaderboardId);

    std::string LeaderboardID0 = "regolith_total_experience";

private:
    bool signedIn_ = false;
};
