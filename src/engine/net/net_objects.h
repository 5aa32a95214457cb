#pragma once

#include <vector>

#include "engine/net/net_types.h"
#include "engine/scene/game_object.h"

namespace tarnwick {

class NetIdentity;

/// This peer's copies of the session's spawned objects.
class NetObjects {
public:
    /// Absent for 0, and for an object that this peer does not have.
    static Ref<GameObject> Find(NetId id);
    template <class T>
    static Ref<T> Find(NetId id) {
        const Ref<GameObject> object = Find(id);
        return object ? object->GetComponent<T>() : nullptr;
    }
    /// 0 for an object that is absent or not spawned.
    static NetId IdOf(Ref<GameObject> object);
    /// The same for the handle of an object or of one of its components.
    static NetId IdOf(Handle handle);

    // For the layer itself.

    static Ref<NetIdentity> FindIdentity(NetId id);
    /// In the order they were spawned.
    static std::vector<Ref<NetIdentity>> All();
    static void Add(NetIdentity& identity);
    /// Forgets the objects that have been destroyed, and names them.
    static std::vector<NetId> TakeDestroyed();
    /// Destroys what was made from templates. Scene objects stay, no longer spawned.
    static void EndSession();

    /// Gives the networked objects of a scene that has just been built their scene ids.
    static void IndexScene(std::string_view sceneName);
    static void HoldSceneObjects();
    static void ReleaseSceneObjects();
    static std::vector<Ref<NetIdentity>> UnspawnedSceneObjects();
};

}  // namespace tarnwick
