#pragma once
// An object template: code that builds a scene object tree, registered under a resource path.
// Copies are built fresh each time; a prototype built once (never started, never in the scene)
// lets code read a template's components without making a copy.

#include <functional>
#include <memory>
#include <string>

namespace engine {

class SceneObject;
class World;

class Template {
  public:
    // Fills in the root object (already named) with components and children.
    using Builder = std::function<void(SceneObject& root)>;

    Template(World& world, std::string path, Builder builder);
    ~Template();

    const std::string& path() const { return path_; }
    // The last part of the path: the name of the template's root.
    const std::string& name() const { return name_; }
    // The template as built, for reading its components; not part of any scene.
    SceneObject& prototype() const;

  private:
    friend class World;
    World& world_;
    std::string path_;
    std::string name_;
    Builder builder_;
    mutable std::unique_ptr<SceneObject> prototype_;
};

}  // namespace engine
