#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/cast_memo.h"

namespace tarnwick {

class Component;
enum class ContactPhase;

/// Whether a search also looks at inactive objects. The object it starts from always counts.
enum class Search { ActiveOnly, IncludeInactive };

/// What re-parenting leaves as it is.
enum class Keep { WorldPose, LocalPose };

/// What a watching component is told about its object.
enum class ObjectChange {
    /// The world pose is no longer what was last read. Told once, until the pose is read again.
    Pose,
    /// The object, or one above it, has another parent.
    Parent,
    Layer,
};

/// From 1 up, the same for every component of one class.
std::uint32_t ClassNumber(const std::type_info& type);

/// Where a dynamic_cast of a component to T lands, for each class of component met so far. Searches cast every
/// component that they pass, every frame, and the cast compares class names up the whole hierarchy; a class's answer
/// never changes, so it is looked up by the number that the class was given when first met. Main thread only, as
/// components are.
template <class T>
struct ComponentCasts {
    template <class C>
    static void* Of(C& component) {
        const std::uint32_t number = component.classNumber;
        if (number < landings.size()) {
            const std::int32_t landing = landings[number];
            if (landing != kUnknown)
                return landing == kMissed ? nullptr : reinterpret_cast<char*>(&component) + landing;
        }
        return Learn(component);
    }

private:
    static constexpr std::int32_t kUnknown = INT32_MAX;
    static constexpr std::int32_t kMissed = INT32_MIN;

    template <class C>
    [[gnu::noinline]] static void* Learn(C& component) {
        if (!component.classNumber) component.classNumber = ClassNumber(typeid(component));
        T* const landed = dynamic_cast<T*>(&component);
        if (landings.size() <= component.classNumber) landings.resize(component.classNumber + 1, kUnknown);
        landings[component.classNumber] =
            landed ? static_cast<std::int32_t>(reinterpret_cast<char*>(landed) - reinterpret_cast<char*>(&component))
                   : kMissed;
        return landed;
    }

    // The offset of T from the component, or one of the two marks, by class number. Number 0 is never given.
    static inline std::vector<std::int32_t> landings;
};

/// A node of the scene: a pose, ordered children, and the components that give it behaviour. Its parent or its scene
/// owns it; everybody else holds a Ref.
class GameObject final : public Object {
public:
    /// A new root object in the active scene.
    static GameObject& Create(std::string name);
    /// The first active object at a path such as "Hub/Portals/Farm". With a leading "/" the path starts at a root.
    static Ref<GameObject> Find(std::string_view path);

    explicit GameObject(std::string name);
    ~GameObject() override;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    /// The template that it was instantiated from; empty for any other object.
    const std::string& TemplateName() const { return templateName; }
    void SetTemplateName(std::string value) { templateName = std::move(value); }
    /// The names from the root down, joined by "/".
    std::string Path() const;
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    /// From 0 to 31. A new child starts on its parent's.
    int Layer() const { return layer; }
    void SetLayer(int value);
    void SetLayerRecursively(int value);

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    /// Deactivating also ends the routines of every component at or below this object.
    void SetActive(bool active);
    /// True while a builder is still at work on it, and for good in a template's prototype. No hook runs meanwhile.
    bool IsDormant() const { return dormant; }

    /// Makes the root of this object survive scene changes.
    void MakePersistent();
    bool IsPersistent() const { return Root().persistent; }

    // The tree

    GameObject& AddChild(std::string childName, Vec2 position = {});
    Ref<GameObject> Parent() const { return parent; }
    GameObject& Root() const;
    /// Null makes it a root. A parent at or below this object is refused with an error line and false.
    bool SetParent(Ref<GameObject> newParent, Keep keep = Keep::WorldPose);
    int ChildCount() const { return static_cast<int>(children.size()); }
    GameObject& Child(int index) const { return *children.at(index); }
    /// A copy, so the tree may change while it is walked.
    std::vector<Ref<GameObject>> Children() const;
    /// The object at a path of names below this one, active or not.
    Ref<GameObject> FindChild(std::string_view path) const;
    bool IsAtOrBelow(const GameObject& ancestor) const;
    int SiblingIndex() const;
    /// Clamped, so a large index means last.
    void SetSiblingIndex(int index);

    // The pose. Rotations are degrees about z, anticlockwise, and read back in 0..360. A Vec2 leaves z as it is.
    // A write that is not finite is refused with an error line.

    Vec3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(Vec3 position);
    void SetLocalPosition(Vec2 position) { SetLocalPosition(WithZ(position, localPosition.z)); }
    float LocalRotation() const { return localRotation; }
    void SetLocalRotation(float degrees);
    Vec3 LocalScale() const { return localScale; }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(Vec2 scale) { SetLocalScale(WithZ(scale, localScale.z)); }
    void SetLocalScale(float scale) { SetLocalScale(Vec2(scale, scale)); }

    Vec3 Position() const { return WorldMatrix().origin; }
    Vec2 Position2D() const { return XY(Position()); }
    void SetPosition(Vec3 position);
    void SetPosition(Vec2 position);
    void Translate(Vec2 worldOffset) { SetPosition(Position2D() + worldOffset); }
    float Rotation() const {
        ResolvePose();
        return worldRotation;
    }
    void SetRotation(float degrees);
    void Rotate(float degrees) { SetLocalRotation(localRotation + degrees); }
    /// The product of the scales from the root down; with Rotation() it is exact unless a parent stretches unevenly.
    Vec3 WorldScale() const {
        ResolvePose();
        return worldScale;
    }
    /// The axes turned by Rotation(), whatever the scale.
    Vec2 Right() const { return Direction(Rotation()); }
    Vec2 Up() const { return Direction(Rotation() + 90); }

    const Affine& WorldMatrix() const {
        ResolvePose();
        return worldMatrix;
    }
    Vec3 TransformPoint(Vec3 local) const { return WorldMatrix().Point(local); }
    Vec2 TransformPoint(Vec2 local) const { return WorldMatrix().Point(local); }
    Vec3 InverseTransformPoint(Vec3 world) const { return WorldMatrix().Inverse().Point(world); }
    Vec2 InverseTransformPoint(Vec2 world) const { return WorldMatrix().Inverse().Point(world); }

    /// Where to draw it: what the last physics step moved or turned is shown part of the way there.
    Affine DrawnMatrix() const;
    /// Shows the move just made as a jump. Moves of several units in one step are taken for jumps anyway.
    void SkipInterpolation() { movedInStep = turnedInStep = kNever; }

    // Components. T may be a base class or an interface.

    /// On a live, active object the component wakes before this returns.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        return static_cast<T&>(Attach(std::unique_ptr<Component>(std::make_unique<T>(std::forward<Args>(args)...))));
    }
    template <class T>
    Ref<T> GetComponent() const {
        return static_cast<T*>(FindOwn(&Cast<T>));
    }
    /// Looks at this object, then depth first below it.
    template <class T>
    Ref<T> GetComponentInChildren(Search search = Search::ActiveOnly) const {
        return static_cast<T*>(FindBelow(&Cast<T>, search));
    }
    /// Looks at this object, then upwards.
    template <class T>
    Ref<T> GetComponentInParent(Search search = Search::ActiveOnly) const {
        return static_cast<T*>(FindAbove(&Cast<T>, search));
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return Typed<T>(Gather(this, Reach::Own, &Cast<T>, Search::IncludeInactive));
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
        return Typed<T>(Gather(this, Reach::Below, &Cast<T>, search));
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInParent(Search search = Search::ActiveOnly) const {
        return Typed<T>(Gather(this, Reach::Above, &Cast<T>, search));
    }
    /// Walks the whole world: not for every frame.
    template <class T>
    static std::vector<Ref<T>> FindAllOfType(Search search = Search::ActiveOnly) {
        return Typed<T>(Gather(nullptr, Reach::World, &Cast<T>, search));
    }
    template <class T>
    static Ref<T> FindFirstOfType(Search search = Search::ActiveOnly) {
        const auto found = Gather(nullptr, Reach::World, &Cast<T>, search);
        return found.empty() ? nullptr : static_cast<T*>(found.front());
    }
    int ComponentCount() const { return static_cast<int>(components.size()); }
    Component& ComponentAt(int index) const { return *components.at(index); }

    /// Which components here may hear contact reports of that kind and phase: bit i stands for component i, and the
    /// last bit for that one and all after it. It may say yes wrongly, never no: a component's refusal is learnt from
    /// its first report, and the answer is worked out again after one is, or once a component here has come, woken
    /// or left.
    std::uint64_t ContactHearers(bool triggers, ContactPhase phase) const {
        if (!contactHearersKnown) LearnContactHearers();
        return contactHearers[(triggers ? 0 : 3) + static_cast<int>(phase)];
    }
    bool MayHearContacts(bool triggers, ContactPhase phase) const { return ContactHearers(triggers, phase) != 0; }
    /// Grows whenever what may be heard of contacts changes on an object that was asked since its last change. While
    /// it stands, an object that was found to hear nothing of a kind of contact still hears nothing of it.
    static std::uint64_t ContactHearingChanges() { return contactHearingChanges; }
    /// The count of ContactHearingChanges at this object's last change, or 0 if it has made none.
    std::uint64_t ContactHearingChangedAt() const { return contactHearingChangedAt; }

private:
    friend class Component;
    friend class World;

    // Searches go through one untyped walk, so that each searched-for class compiles only a cast.
    using Caster = void* (*)(Component&);
    enum class Reach { Own, Below, Above, World };

    template <class T>
    static void* Cast(Component& component) {
        return ComponentCasts<T>::Of(component);
    }
    template <class T>
    static std::vector<Ref<T>> Typed(const std::vector<void*>& found) {
        std::vector<Ref<T>> typed(found.size());
        for (std::size_t i = 0; i < found.size(); ++i) typed[i] = static_cast<T*>(found[i]);
        return typed;
    }
    void ForgetContactHearing() const {
        // Only an answer once given can have been relied on: an object not asked since it last changed, as a new
        // one, is nobody's reason to pass over a touch.
        if (std::exchange(contactHearersKnown, false)) contactHearingChangedAt = ++contactHearingChanges;
    }
    void LearnContactHearers() const;
    void* FindOwn(Caster cast) const;
    void* FindBelow(Caster cast, Search search) const;
    void* FindAbove(Caster cast, Search search) const;
    static std::vector<void*> Gather(const GameObject* start, Reach reach, Caster cast, Search search);
    void GatherOwn(Caster cast, std::vector<void*>& found) const;
    void GatherBelow(Caster cast, Search search, std::vector<void*>& found) const;

    Component& Attach(std::unique_ptr<Component> component);
    std::vector<std::unique_ptr<GameObject>>& Siblings() const;
    void TellWatchers(ObjectChange change) const;
    void TellParentChanged();
    bool AcceptsPose(bool finite) const;
    void InvalidatePose();
    // Poses are read far more often than they change: the check is inlined into every read.
    void ResolvePose() const {
        if (poseStale) WorkOutPose();
    }
    void WorkOutPose() const;
    void SetWorldPose(Vec3 position, float degrees, Vec3 scale);
    bool IsInterpolating() const;

    static constexpr std::int64_t kNever = -1;

    std::string name;
    std::string templateName;
    std::string tag = "Untagged";
    int layer = 0;
    bool activeSelf = true;
    bool activeInHierarchy = true;
    bool underConstruction = false;
    bool dormant = false;
    bool persistent = false;
    bool dying = false;
    bool watched = false;

    GameObject* parent = nullptr;
    std::vector<std::unique_ptr<GameObject>> children;
    std::vector<std::unique_ptr<Component>> components;

    Vec3 localPosition;
    float localRotation = 0;
    Vec3 localScale{1, 1, 1};

    // Worked out on demand. Below a stale object every object is stale.
    mutable bool poseStale = true;
    mutable Affine worldMatrix;
    mutable float worldRotation = 0;
    mutable Vec3 worldScale{1, 1, 1};

    // What ContactHearers answers from, one mask for each hook bit of a contact: those of triggers, then those of
    // collisions, each in the order of ContactPhase.
    static constexpr int kContactHooks = 6;
    mutable std::array<std::uint64_t, kContactHooks> contactHearers{};
    mutable bool contactHearersKnown = false;
    mutable std::uint64_t contactHearingChangedAt = 0;
    static inline std::uint64_t contactHearingChanges = 1;  // never 0, which a touch takes for "not known quiet"

    std::int64_t movedInStep = kNever;
    std::int64_t turnedInStep = kNever;
    Vec3 positionBeforeStep;
    float rotationBeforeStep = 0;
};

/// Destroys at the end of the frame in which `delay` seconds of game time have passed. Absent targets are ignored.
void Destroy(Ref<GameObject> object, float delay = 0);
void Destroy(Ref<Component> component, float delay = 0);
/// Runs OnDisable and OnDestroy and makes every Ref absent, now. The memory stays until the frame ends, so a component
/// may destroy itself and return.
void DestroyImmediate(Ref<GameObject> object);
void DestroyImmediate(Ref<Component> component);

}  // namespace tarnwick
