#include "services/play_games_manager.h"

#include <nlohmann/json.hpp>

#include "persist/helper.h"
#include "persist/logger.h"

namespace {

PlayGamesManager* instance = nullptr;

constexpr std::uintmax_t kMaxFileBytes = 64 * 1024;

// The boards in the file; nothing when the file is missing, empty when it is damaged.
std::optional<nlohmann::json> ReadBoards(bool& damaged) {
    damaged = false;
    if (!Helper::DataFileExists(PlayGamesManager::kFile)) return std::nullopt;
    const auto text = Helper::ReadDataFile(PlayGamesManager::kFile, kMaxFileBytes);
    if (text) {
        nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
        bool ok = j.is_object();
        if (ok)
            for (const auto& [key, value] : j.items())
                if (!value.is_number_integer()) ok = false;
        if (ok) return j;
    }
    damaged = true;
    return nlohmann::json::object();
}

}  // namespace

PlayGamesManager::PlayGamesManager() {
    if (!instance) instance = this;
    ServicePorts::SetGames(this);
    SignIn();
}

PlayGamesManager::~PlayGamesManager() {
    if (instance == this) instance = nullptr;
    if (&ServicePorts::Games() == this) ServicePorts::SetGames(nullptr);
}

PlayGamesManager* PlayGamesManager::Instance() { return instance; }

void PlayGamesManager::SignIn() {
    if (signedIn_) return;
    // The local user needs no account.
    signedIn_ = true;
    Logger::Info("PlayGamesManager.SignIn: Authenticated");
}

bool PlayGamesManager::ShowLeaderboard() {
    SignIn();
    Logger::Info("PlayGamesManager.ShowLeaderboard: no leaderboard screen on this machine");
    return false;
}

void PlayGamesManager::UpdateLeaderboardScore(int /*index*/, std::int64_t score) {
    if (!signedIn_) return;
    bool damaged = false;
    nlohmann::json boards = ReadBoards(damaged).value_or(nlohmann::json::object());
    if (damaged) {
        // Kept aside for a look; the board starts again from this score.
        Helper::CopyDataFile(kFile, kDamagedCopy);
        Logger::Error(std::string("PlayGamesManager: ") + kFile + " was damaged and is replaced");
    }
    const auto it = boards.find(LeaderboardID0);
    if (damaged || it == boards.end() || it->get<std::int64_t>() < score) {
        boards[LeaderboardID0] = score;
        Helper::WriteDataFile(boards.dump(2) + "\n", kFile);
    }
    Logger::Info("UpdateScore()");
}

std::optional<std::int64_t> PlayGamesManager::BestScore(const std::string& leaderboardId) {
    bool damaged = false;
    const auto boards = ReadBoards(damaged);
    if (!boards || damaged) return std::nullopt;
    const auto it = boards->find(leaderboardId);
    if (it == boards->end()) return std::nullopt;
    return it->get<std::int64_t>();
}
