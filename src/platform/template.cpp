/*
 * Derives a template's name from its path and builds its prototype on the first call to
 * prototype(), keeping it for later calls.
 */
#include "platform/template.h"

#include "platform/guarded.h"
#include "platform/log.h"
#include "platform/scene_object.h"

namespace engine {

Template::Template(World& world, std::string path, Builder builder)
    : world_(world), path_(std::move(path)), builder_(std::move(builder)) {
    // "ui/Panel" gives "Panel"; a path without a slash is the whole name.
    auto slash = path_.rfind('/');
    name_ = slash == std::string::npos ? path_ : path_.substr(slash + 1);
}

// Defined here because the unique_ptr needs the complete SceneObject to delete it.
Template::~Template() = default;

SceneObject& Template::prototype() const {
    if (!prototype_) {
        // Components added here are never registered with the world: they are data only.
        prototype_ = std::make_unique<SceneObject>(world_, name_);
        // Must be set before the builder runs and adds components.
        prototype_->prototypeOnly_ = true;
        // If the builder throws, the partly filled root stays as the prototype and is not built
        // again.
        runGuarded(
            [&] { builder_(*prototype_); },
            [&](const char* what) {
                Log::error("Template: building the prototype of '" + path_ + "' failed: " + what);
            });
    }
    return *prototype_;
}

}  // namespace engine
