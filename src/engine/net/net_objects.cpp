/*
 * Keeps two tables: the spawned objects by net id, and the indexed scene objects, spawned or not.
 * A reference turns empty when its object is destroyed, and TakeDestroyed finds the destroyed ones
 * by that alone. IndexScene has to run before a scene's objects can be held or released, since
 * both pick from its list.
 */
#include "engine/net/net_objects.h"

#include <map>
#include <set>

#include "engine/net/net_identity.h"
#include "engine/net/protocol.h"
#include "engine/scene/scenes.h"

namespace tarnwick {
namespace {

std::map<NetId, Ref<NetIdentity>> spawned;
std::vector<Ref<NetIdentity>> sceneObjects;

bool Holds(const GameObject& object, Handle handle) {
    for (int i = 0; i < object.ComponentCount(); ++i) {
        if (object.ComponentAt(i).GetHandle() == handle) return true;
    }
    return object.GetHandle() == handle;
}

}  // namespace

Ref<GameObject> NetObjects::Find(NetId id) {
    const Ref<NetIdentity> identity = FindIdentity(id);
    return identity ? &identity->SceneObject() : nullptr;
}

NetId NetObjects::IdOf(Ref<GameObject> object) {
    const Ref<NetIdentity> identity = object ? object->GetComponent<NetIdentity>() : nullptr;
    return identity ? identity->netId : 0;
}

// Searches the spawned objects and their components one by one, so it costs more than a lookup by
// id.
NetId NetObjects::IdOf(Handle handle) {
    if (!handle.IsAlive()) return 0;
    for (const auto& [id, identity] : spawned) {
        if (identity && Holds(identity->SceneObject(), handle)) return id;
    }
    return 0;
}

Ref<NetIdentity> NetObjects::FindIdentity(NetId id) {
    const auto found = spawned.find(id);
    return found == spawned.end() ? nullptr : found->second;
}

std::vector<Ref<NetIdentity>> NetObjects::All() {
    std::vector<Ref<NetIdentity>> all;
    for (const auto& [id, identity] : spawned) {
        if (identity) all.push_back(identity);
    }
    return all;
}

void NetObjects::Add(NetIdentity& identity) { spawned[identity.netId] = identity; }

std::vector<NetId> NetObjects::TakeDestroyed() {
    std::vector<NetId> destroyed;
    for (const auto& [id, identity] : spawned) {
        if (!identity) destroyed.push_back(id);
    }
    // Erased in a second pass, as erasing inside the loop above would invalidate its iterator.
    for (const NetId id : destroyed) spawned.erase(id);
    return destroyed;
}

void NetObjects::EndSession() {
    for (const auto& identity : All()) {
        // With the id back at 0, a scene object counts as unspawned again and can be spawned in a
        // later session.
        identity->netId = 0;
        identity->owner = kNoConnection;
        if (identity->sceneId == 0) Destroy(identity->SceneObject());
    }
    spawned.clear();
}

// The id comes from the path, so it does not matter what else a peer's scene holds.
void NetObjects::IndexScene(std::string_view sceneName) {
    RemoveAbsent(sceneObjects);
    // 0 counts as taken, since it means that an object has no scene id.
    std::set<std::uint32_t> taken{0};
    for (const auto& root : Scenes::RootObjects()) {
        for (const auto& component : root->GetComponentsInChildren<NetComponent>(Search::IncludeInactive)) {
            NetIdentity& identity = NetIdentity::Of(component->SceneObject());
            // An object with several networked components turns up once for each, and keeps its
            // first id.
            if (identity.sceneId != 0) continue;
            // Objects with the same path share a hash h: the first keeps h, the second moves to h
            // + 0x9e3779b9, the third to h plus twice that. They must therefore be met in the same
            // order on every peer.
            identity.sceneId = protocol::Hash(fmt::format("{}/{}", sceneName, identity.SceneObject().Path()));
            while (!taken.insert(identity.sceneId).second) identity.sceneId += 0x9e3779b9;
            sceneObjects.push_back(identity);
        }
    }
}

void NetObjects::HoldSceneObjects() {
    for (const auto& identity : UnspawnedSceneObjects()) {
        if (identity->SceneObject().IsDormant()) identity->Hold();
    }
}

void NetObjects::ReleaseSceneObjects() {
    for (const auto& identity : UnspawnedSceneObjects()) {
        if (identity) identity->Release();
    }
}

std::vector<Ref<NetIdentity>> NetObjects::UnspawnedSceneObjects() {
    auto waiting = sceneObjects;
    std::erase_if(waiting, [](const auto& identity) { return !identity || identity->netId != 0; });
    return waiting;
}

}  // namespace tarnwick
