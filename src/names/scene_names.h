#pragma once
// The names of the game's scenes, as the scene list, the screens that load them and the replay
// scripts' "scene" lines know them.

namespace brimmora::scenes {

// The first scene of the application: it loads the title and fires the home ad placement.
inline constexpr const char* kBootstrap = "Bootstrap";
// The title screen.
inline constexpr const char* kStart = "Start";
// The drink selection screen.
inline constexpr const char* kSelect = "Select";
// The game scene: one drink in its glass.
inline constexpr const char* kGame = "Game";
// A developer's screen: the default camera's whole picture.
inline constexpr const char* kCameraCheck = "CameraCheck";

}  // namespace brimmora::scenes
