#pragma once
// The three ways the executable runs: the game in a window, a headless replay, a screenshot.

#include <filesystem>
#include <memory>

#include "app/app_options.h"

namespace engine {
class HeadlessApp;
class KeyValueStore;
class World;
struct ReplayScript;
}  // namespace engine

namespace brimmora::app {

int runWindow(const Options& options);
// The world of the window (and of the browser page): the store on `storeFile`, the options' seed,
// language, drink and cameras, every scene registered. False (logged) for an unknown drink or
// scene.
bool setUpWindowWorld(engine::World& world, const Options& options,
                      const std::filesystem::path& storeFile);
// The same on a store already opened.
bool setUpWindowWorld(engine::World& world, const Options& options,
                      std::unique_ptr<engine::KeyValueStore> store);
int runHeadless(const Options& options);
int runScreenshot(const Options& options);
// Opens the --store file (read-only ones too) and prints its values as one JSON object (texts as
// strings, integers as numbers); a row the game skips shows as {"skipped":TYPE,"value":TEXT}.
// 1 when opening it reported an error (a corrupt file set aside, a failure), 3 when another
// instance holds it, 2 for a path that is no regular file.
int dumpStore(const Options& options);

// A headless app with the options' seed, frame length and drink, on the store file of --store or
// else a fresh in-memory store, not yet started: the same every run from the same store. None
// (logged) for an unknown scene or a store the run must not start on; `exitCode` then says
// which (2, or 3 for a store in use).
std::unique_ptr<engine::HeadlessApp> makeHeadless(const Options& options, int* exitCode = nullptr);
// Starts the options' scene (the bootstrap when none).
void startHeadless(engine::HeadlessApp& app, const Options& options);
// Reads the options' replay (none: an empty script); a start line in it sets the scene, drink
// and seed the command line left out. False (reported on stderr) when it cannot be read.
bool readReplay(Options& options, engine::ReplayScript& script);
// Starts the app and plays the script into it (see engine::playReplay for `seconds`), writing
// the options' trace (if any). 0 when done; 2 when the trace cannot be opened (reported on
// stderr), 1 when writing it failed.
int playHeadless(engine::HeadlessApp& app, const Options& options,
                 const engine::ReplayScript& script, double seconds);

}  // namespace brimmora::app
