#pragma once
// The scenes of the build, by build index.

// The title scene, which the game opens in a window.
constexpr int kTitleSceneIndex = 0;
// The colony scene; headless play, scripts and screenshots start on it.
constexpr int kColonySceneIndex = 1;
// The engine's demo scene (--demo).
constexpr int kDemoSceneIndex = 9;

struct GameSession;

// The scenes share the run's session, which must outlive them.
void RegisterScenes(GameSession& session);
