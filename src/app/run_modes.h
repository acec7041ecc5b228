#pragma once
// The three ways the executable runs: the game in a window, a headless replay, a screenshot.

#include <filesystem>
#include <memory>

#include "app/app_options.h"

namespace engine {
class HeadlessApp;
class World;
}

namespace brimmora::app {

int runWindow(const Options& options);
// The world of the window (and of the browser page): the store on `storeFile`, the options' seed,
// language, drink and cameras, every scene registered. False (logged) for an unknown drink or scene.
bool setUpWindowWorld(engine::World& world, const Options& options,
                      const std::filesystem::path& storeFile);
int runHeadless(const Options& options);
int runScreenshot(const Options& options);

// A headless app on a fresh in-memory store with the options' seed, frame length and drink,
// not yet started: the same every run. None (logged) for an unknown scene.
std::unique_ptr<engine::HeadlessApp> makeHeadless(const Options& options);
// Starts the options' scene (the bootstrap when none).
void startHeadless(engine::HeadlessApp& app, const Options& options);
// Starts the app and plays the options' replay (if any) into it for `seconds` of game time,
// writing the options' trace (if any). 0 when done; 2 when the replay cannot be read or the trace
// not opened (reported on stderr), 1 when writing the trace failed.
int playHeadless(engine::HeadlessApp& app, const Options& options, double seconds);

}  // namespace brimmora::app
