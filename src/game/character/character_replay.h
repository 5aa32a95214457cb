#pragma once

#include <memory>

namespace tarnwick {

class Character;
class GhostData;

/// Plays a recorded run back on a character that nobody plays: its positions, moves, turns and what it carried, by
/// the real clock, which a pause holds.
class CharacterReplay {
public:
    explicit CharacterReplay(Character& character) : c(character) {}

    /// Puts the character where the record starts, dressed as it was, with its colliders off.
    void Setup(std::shared_ptr<const GhostData> data);
    void Start();
    void Pause();
    void Resume();
    void Stop();
    bool HasData() const { return data != nullptr; }
    /// One physics step: the record's pose at this moment, then what a copy does with it.
    void Step();

private:
    Character& c;
    std::shared_ptr<const GhostData> data;
    bool playing = false;
    bool paused = false;
    float startTime = 0;  // real time
    float pauseTime = 0;
};

}  // namespace tarnwick
