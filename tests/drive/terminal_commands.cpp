// The hub's level terminal: what a scenario puts on the clipboard, as another program would.

#include "drive/drive.h"
#include "engine/input/desktop.h"

namespace tarnwick::drive {
namespace {

const Command clipboard("clipboard", [](Arguments& args, Json& answer) {
    Desktop::SetClipboardText(args.Rest());
    answer["clipboard"] = Desktop::ClipboardText();
});

}  // namespace
}  // namespace tarnwick::drive
