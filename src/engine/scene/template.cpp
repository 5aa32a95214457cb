/*
 * Turns named builders into objects. A template shares its recipe with its copies; Prototype
 * builds one dormant instance from it on demand, while Instantiate has World build a fresh object
 * each time. The registry finds templates by name, or by the prototype made from them.
 */
#include "engine/scene/template.h"

#include <map>

#include "engine/scene/world.h"

namespace tarnwick {
namespace {

struct Registry {
    std::vector<Template> templates;
    // Positions in `templates`. They stay valid because single entries are replaced but not
    // removed.
    std::map<std::string, std::size_t, std::less<>> indexByName;
    std::map<Ref<const GameObject>, Template> byPrototype;
} registry;

}  // namespace

struct Template::Recipe {
    std::string name;
    Builder builder;
    Ref<GameObject> prototype;
};

Template::Template(std::string name, Builder builder)
    : recipe(std::make_shared<Recipe>(Recipe{std::move(name), std::move(builder), nullptr})) {}

Template::Recipe& Template::Get() const {
    if (!recipe) throw AbsentReference("used an empty template");
    return *recipe;
}

const std::string& Template::Name() const { return Get().name; }

GameObject& Template::Prototype() const {
    // Also true again after the prototype was destroyed, as happens when its builder throws; the
    // next call then builds a new one.
    if (!Get().prototype) {
        World::BuildPrototype(recipe->name, [this](GameObject& root) {
            // Known before it is built, so that two prototypes can refer to each other.
            recipe->prototype = root;
            registry.byPrototype[recipe->prototype] = *this;
            recipe->builder(root);
        });
    }
    return *recipe->prototype;
}

void Template::Build(GameObject& root) const { Get().builder(root); }

Template Template::Of(const GameObject& prototype) {
    const auto entry = registry.byPrototype.find(prototype);
    return entry == registry.byPrototype.end() ? Template() : entry->second;
}

Template Templates::Register(std::string name, Template::Builder builder) {
    const auto [entry, isNew] = registry.indexByName.try_emplace(name, registry.templates.size());
    if (isNew) registry.templates.emplace_back();
    // Registering A, B and then A again reuses index 0, so the order holds. Copies of the first A
    // taken earlier keep their old recipe.
    return registry.templates[entry->second] = Template(std::move(name), std::move(builder));
}

Template Templates::Find(std::string_view name) {
    const auto entry = registry.indexByName.find(name);
    return entry == registry.indexByName.end() ? Template() : registry.templates[entry->second];
}

Template Templates::Get(std::string_view name) {
    if (Template found = Find(name)) return found;
    throw std::out_of_range(fmt::format("there is no template named {}", name));
}

std::vector<Template> Templates::All() { return registry.templates; }

void Templates::Clear() { registry = {}; }

GameObject& Instantiate(const Template& source, Ref<GameObject> parent, const Template::Builder& prepare) {
    return World::Build(source.Name(), parent.Get(), [&](GameObject& root) {
        root.SetTemplateName(source.Name());
        source.Build(root);
        // Appended after the builder has run, so a root that it renames to Red ends up as
        // Red(Clone).
        root.SetName(root.Name() + "(Clone)");
        if (prepare) prepare(root);
    });
}

GameObject& Instantiate(const Template& source, Vec3 position, float rotation, Ref<GameObject> parent) {
    // Placed while the object is still dormant, so Awake already sees the final pose. Both values
    // are in world space, also below a parent.
    return Instantiate(source, parent, [&](GameObject& root) {
        root.SetPosition(position);
        root.SetRotation(rotation);
    });
}

}  // namespace tarnwick
