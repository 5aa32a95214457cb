/*
 * Loads a parsed level into the running scene, steps one frame, saves it and destroys the pieces
 * again. One QuickSaver, made on first use, serves every call.
 */
#include "fuzz/snapshot_build.h"

#include <vector>

#include "engine/engine.h"
#include "engine/scene/game_object.h"
#include "fuzz/fuzz_boot.h"
#include "game/blocks/placeable.h"
#include "game/snapshots/quick_saver.h"

namespace tarnwick::fuzz {
namespace {

QuickSaver& Saver() {
    static Ref<QuickSaver> saver;
    if (!saver) {
        GameObject& holder = GameObject::Create("Store");
        holder.MakePersistent();
        saver = holder.AddComponent<QuickSaver>();
    }
    return *saver;
}

void ClearLevel() {
    std::vector<Ref<GameObject>> roots;
    // The roots are gathered first, so that nothing is destroyed while this list is walked. Pieces
    // of one tree give the same root twice, hence the second check before destroying.
    for (const auto& piece : Placeable::allPlaceables) {
        if (piece) roots.push_back(&piece->SceneObject().Root());
    }
    for (const auto& root : roots) {
        if (root) DestroyImmediate(root);
    }
}

}  // namespace

void BuildAndClear(const pugi::xml_document& document) {
    QuickSaver& saver = Saver();
    QuickSaver::CalculateLevelFullnessFromXML(document);
    QuickSaver::CheckNonDefaultModsFromXML(document);
    saver.LoadSnapshotFromXmlDocument(document);
    RunFrame();
    // What was built can be saved again.
    saver.GetCurrentXmlSnapshot(false);
    ClearLevel();
}

}  // namespace tarnwick::fuzz
