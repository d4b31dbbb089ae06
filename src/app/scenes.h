#pragma once
// The scenes of the build, by build index.

// Until the game's own scenes exist, build index 0 is the engine's demo scene.
void RegisterScenes();
