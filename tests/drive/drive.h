#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/core/math.h"

// Each area adds its test scenes and commands in a file of its own in this folder:
//
//     const drive::Setup scenes([] { Scenes::Register("JumpTest", BuildJumpTest); });
//     const drive::Command score("score", [](drive::Arguments& args, drive::Json& answer) {
//         answer["points"] = PointsOf(args.Int());
//     });
//
// An exception becomes the answer {"ok":false,"error":"..."}.

namespace tarnwick::drive {

using Json = nlohmann::ordered_json;

/// The words after a command's name, read from the left. A missing or malformed one throws.
class Arguments {
public:
    explicit Arguments(std::string_view text) : text(text) {}

    bool Empty() const;
    std::string Word();
    int Int();
    float Float();
    /// All that is left after one blank, as it stands.
    std::string Rest();

private:
    std::string_view text;
};

struct Command {
    using Handler = std::function<void(Arguments& args, Json& answer)>;
    Command(std::string name, Handler handler);
};

/// Runs once, after the game's content is registered and before the first frame.
struct Setup {
    explicit Setup(std::function<void()> action);
};

/// For a command that has to let the game run. Stops early at a quit.
void RunFrames(int count);

/// What the frames played by `--as-played` cost since this was asked last: the main thread's processor time.
struct PlayedFrames {
    int count = 0;
    double threadMs = 0;
};
PlayedFrames TakePlayedFrames();
/// The processor time that the calling thread has had.
double ThreadMilliseconds();

inline Json ToJson(Vec2 vector) { return {vector.x, vector.y}; }

}  // namespace tarnwick::drive
