/*
 * Opens a store file and turns the two kinds of access a run must not start on into an exit code
 * and a message.
 */
#include "app/run_store.h"

namespace brimmora::app {

RunStore openRunStore(const std::filesystem::path& file) {
    RunStore run;
    run.store = engine::KeyValueStore::open(file);
    // The store stays in the result even when refused, so callers test `exitCode` before they use
    // it.
    switch (run.store->access()) {
        case engine::KeyValueStore::Access::InUse:
            run.exitCode = kExitStoreInUse;
            run.message = "Brimmora is already running on the store " + file.string() +
                          ". Close that game first: one game at a time plays on a store.";
            break;
        case engine::KeyValueStore::Access::NotAFile:
            run.exitCode = 2;
            run.message = "The store " + file.string() +
                          " is not a regular file (a folder or a device): give --store a file.";
            break;
        default:
            break;
    }
    return run;
}

}  // namespace brimmora::app
