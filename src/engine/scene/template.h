#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/game_object.h"

namespace tarnwick {

/// A recipe for an object: a builder that fills a fresh root. Copies are cheap and share one prototype.
class Template {
public:
    using Builder = std::function<void(GameObject& root)>;

    Template() = default;
    Template(std::string name, Builder builder);

    explicit operator bool() const { return recipe != nullptr; }
    bool operator==(const Template&) const = default;

    // These throw AbsentReference for an empty template.
    const std::string& Name() const;
    /// An instance for reading, built on first use. It belongs to no scene and never wakes.
    GameObject& Prototype() const;
    /// Runs the builder on `root`: for a template that extends another.
    void Build(GameObject& root) const;

    /// The template that a prototype was built from; empty for any other object.
    static Template Of(const GameObject& prototype);

private:
    struct Recipe;
    Recipe& Get() const;

    std::shared_ptr<Recipe> recipe;
};

/// The templates that the game asks for by name.
class Templates {
public:
    /// A second one of a name replaces the first.
    static Template Register(std::string name, Template::Builder builder);
    /// Empty when there is none.
    static Template Find(std::string_view name);
    /// Throws when there is none.
    static Template Get(std::string_view name);
    /// In the order they were registered.
    static std::vector<Template> All();
    static void Clear();
};

/// Builds a whole object named after the template plus "(Clone)", lets `prepare` adjust it, and then wakes it. Below a
/// dormant parent, or while a scene is being built, it wakes with the rest.
GameObject& Instantiate(const Template& source, Ref<GameObject> parent = nullptr,
                        const Template::Builder& prepare = {});
GameObject& Instantiate(const Template& source, Vec3 position, float rotation = 0, Ref<GameObject> parent = nullptr);

/// Instantiates and returns the root's component of class T, which must exist.
template <class T>
T& Instantiate(const Template& source, Ref<GameObject> parent = nullptr) {
    return *Instantiate(source, parent).GetComponent<T>();
}

}  // namespace tarnwick
