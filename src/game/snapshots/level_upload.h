#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "engine/storage/bytes.h"
#include "game/core/level_types.h"

namespace pugi {
class xml_document;
}

namespace tarnwick {

/// Shares a level through the content service and hands back its share code: it makes an item, uploads the level's
/// text and its picture, names the item and submits its first version. The item's id is the code, which goes to the
/// clipboard, the recent codes and, for a level saved on this device, the save's tie from that file to its code.
/// One upload runs at a time on each uploader; a new one stops the running one. The picture is the only step that
/// may fail: a level whose file, names or version did not reach the service gets no code.
class LevelUpload : public Component {
public:
    using Finished = std::function<void(const std::optional<std::string>& code)>;
    enum class UploadError { None, Generic, NoConnection, NotSignedIn };

    struct Level {
        std::string name;
        std::string xml;  // the snapshot's text, unpacked
        LevelTypes type = LevelTypes::Any;
        bool hasModifiers = false;  // read from the text
        Bytes cover;                // a PNG; without one the item has no cover
        std::string localFile;      // the local save's name as the player knows it, without its type; empty for none
    };

    /// How many of the owner's requests are under way changes by this much; an upload holds one from its first
    /// request to its end, or until it is stopped. A file read holds one of its own.
    std::function<void(int change)> onLoadingChanged;

    /// The notice for a share that could not start or did not end.
    static void ShowUploadError(UploadError error);
    /// Says why not, with its notice, when this device cannot reach the service or nobody is signed in.
    static bool CheckCanUpload();
    /// Nothing is uploaded over the fullness limit; equal passes.
    static bool FitsTheLimit(const pugi::xml_document& document);

    /// Parses the text on the worker thread, refuses a level that is too full, and uploads the rest.
    void UploadLevelText(Level level, Finished finished);
    /// Ends the running upload without an answer, and lets go of what it held.
    void Stop();
    bool Running() const { return holding; }

private:
    /// Reads the level on the worker thread, then measures it here; a level that cannot be read ends with a notice.
    void ReadThenMeasure(std::function<std::shared_ptr<pugi::xml_document>()> read, Level level, Finished finished,
                         bool textFromDocument);
    void Measured(std::shared_ptr<pugi::xml_document> document, Level level, Finished finished);
    void Begin(Level level, Finished finished);
    Routine Steps(Level level, Finished finished);
    /// The running upload's own hold on the owner's count.
    void Hold(bool on);
    void Count(int change);
    /// `status`: of the service's answer to the step that failed, 0 for none.
    void Fail(const std::string& why, const Finished& finished, int status = 0);
    static void Succeeded(const Level& level, const std::string& code);

    RoutineHandle running;
    bool holding = false;
};

}  // namespace tarnwick
