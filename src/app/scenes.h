#pragma once
// The scenes of the build, by build index.

// The colony scene, which the game opens.
constexpr int kColonySceneIndex = 0;
// The engine's demo scene (--demo).
constexpr int kDemoSceneIndex = 9;

void RegisterScenes();
