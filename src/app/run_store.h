#pragma once
// The store a run plays on, and the cases in which the run must not start on it.

#include <filesystem>
#include <memory>
#include <string>

#include "platform/key_value_store.h"

namespace brimmora::app {

// Exit code of a run refused because another instance of the game holds its store.
constexpr int kExitStoreInUse = 3;

struct RunStore {
    std::unique_ptr<engine::KeyValueStore> store;
    // Non-zero when the run must not start: kExitStoreInUse, or 2 for a path that is no regular
    // file; `message` then says why, naming the store.
    int exitCode = 0;
    std::string message;
};

// Opens the store file for a run.
RunStore openRunStore(const std::filesystem::path& file);

}  // namespace brimmora::app
