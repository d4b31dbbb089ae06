#include "services/play_games_manager.h"

#include <nlohmann/json.hpp>

#include <limits>

#include "persist/helper.h"
#include "persist/logger.h"

namespace {


constexpr std::uintmax_t kMaxFileBytes = 64 * 1024;

// A board's best score: a whole number from 0 (the total experience) that fits 64 bits.
std::optional<std::int64_t> ScoreOf(const nlohmann::json& value) {
    if (value.is_number_unsigned()) {
        const auto v = value.get<std::uint64_t>();
        if (v <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            return static_cast<std::int64_t>(v);
        return std::nullopt;
    }
    if (value.is_number_integer() && value.get<std::int64_t>() >= 0) return value.get<std::int64_t>();
    return std::nullopt;
}

// The boards in the file; nothing when the file is missing. Damaged when the file is not an
// object or the board asked for holds no valid score; then the boards are what can be kept of
// it. Other members are not ours to judge: they are left as they are.
std::optional<nlohmann::json> ReadBoards(const std::string& leaderboardId, bool& damaged) {
    damaged = false;
    if (!Helper::DataFileExists(PlayGamesManager::kFile)) return std::nullopt;
    const auto text = Helper::ReadDataFile(PlayGamesManager::kFile, kMaxFileBytes);
    nlohmann::json j = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (!j.is_object()) {
        damaged = true;
        return nlohmann::json::object();
    }
    const auto it = j.find(leaderboardId);
    if (it != j.end() && !ScoreOf(*it)) {
        damaged = true;
        j.erase(it);
    }
    return j;
}

}  // namespace

PlayGamesManager::PlayGamesManager() {
    SignIn();
}

PlayGamesManager::~PlayGamesManager() = default;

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
    nlohmann::json boards = ReadBoards(LeaderboardID0, damaged).value_or(nlohmann::json::object());
    if (damaged) {
        // Kept aside for a look; the board starts again from this score.
        Helper::CopyDataFile(kFile, kDamagedCopy);
        Logger::Error(std::string("PlayGamesManager: ") + kFile + " was damaged and is replaced");
    }
    const auto it = boards.find(LeaderboardID0);
    if (damaged || it == boards.end() || *ScoreOf(*it) < score) {
        boards[LeaderboardID0] = score;
        Helper::WriteDataFile(boards.dump(2) + "\n", kFile);
    }
    Logger::Info("UpdateScore()");
}

std::optional<std::int64_t> PlayGamesManager::BestScore(const std::string& leaderboardId) {
    bool damaged = false;
    const auto boards = ReadBoards(leaderboardId, damaged);
    if (!boards || damaged) return std::nullopt;
    const auto it = boards->find(leaderboardId);
    if (it == boards->end()) return std::nullopt;
    return ScoreOf(*it);
}
