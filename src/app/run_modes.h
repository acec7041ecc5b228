#pragma once
// The three ways the executable runs: the game in a window, a headless replay, a screenshot.

#include <memory>

#include "app/app_options.h"

namespace engine {
class HeadlessApp;
}

namespace brimmora::app {

int runWindow(const Options& options);
int runHeadless(const Options& options);
int runScreenshot(const Options& options);

// A headless app on a fresh in-memory store with the options' seed, frame length and drink,
// not yet started: the same every run. None (logged) for an unknown scene.
std::unique_ptr<engine::HeadlessApp> makeHeadless(const Options& options);
// Starts the options' scene (the bootstrap when none).
void startHeadless(engine::HeadlessApp& app, const Options& options);

}  // namespace brimmora::app
