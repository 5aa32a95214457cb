// TODO(snapshots): the real bodies replace this file.

#include "game/snapshots/quick_saver.h"

namespace tarnwick {

// Gives several QuickSaver methods bodies that do next to nothing: loading a document answers
// false, a path lookup finds null, the level's start calls onReady at once, and the threaded load
// gives no answer.
void QuickSaver::Start() {}
void QuickSaver::MemorizeInitialLevelPlaceables() {}
void QuickSaver::OnPieceDestroyed(Ref<Placeable>) {}
void QuickSaver::OnUnsaveablePieceDestroyed(Ref<Placeable>) {}
void QuickSaver::OnSetupStartLevel(std::function<void()> onReady) { onReady(); }
Ref<GameObject> QuickSaver::GetTransformFromHierarchyPath(std::string_view) { return nullptr; }
bool QuickSaver::LoadSnapshotFromXmlDocument(const pugi::xml_document&) { return false; }
void QuickSaver::LoadCompressedSnapshotThreaded(Bytes, std::function<void(std::shared_ptr<pugi::xml_document>)>) {}

}  // namespace tarnwick
