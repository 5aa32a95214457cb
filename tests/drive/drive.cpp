#include "drive/drive.h"

#include <SDL.h>
#include <poll.h>
#include <unistd.h>

#include <ctime>
#include <map>

#include "app/application.h"
#include "app/command_line.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/net/protocol.h"
#include "engine/scene/scenes.h"
#include "engine/text/numbers.h"
#include "sdk/launch.h"

namespace tarnwick::drive {
namespace {

constexpr int kFrameRate = 60;

std::map<std::string, Command::Handler>& Commands() {
    static std::map<std::string, Command::Handler> commands;
    return commands;
}

std::vector<std::function<void()>>& Setups() {
    static std::vector<std::function<void()>> setups;
    return setups;
}

Application* game = nullptr;
ManualClock manualClock;
bool realTime = false;
bool asPlayed = false;
PlayedFrames played;

/// Nothing at the end of the input or of the game. In real time the game runs on while it waits.
std::optional<std::string> ReadLine() {
    static std::string pending;
    while (pending.find('\n') == std::string::npos) {
        pollfd input{STDIN_FILENO, POLLIN, 0};
        while (realTime && poll(&input, 1, 0) <= 0 && !Engine::QuitRequested()) RunFrames(1);
        if (Engine::QuitRequested()) return std::nullopt;

        char chunk[4096];
        const ssize_t size = read(STDIN_FILENO, chunk, sizeof chunk);
        if (size <= 0) return pending.empty() ? std::nullopt : std::optional(std::exchange(pending, {}));
        pending.append(chunk, size);
    }
    const std::string line = pending.substr(0, pending.find('\n'));
    pending.erase(0, line.size() + 1);
    return line;
}

Json Execute(std::string_view line) {
    Json answer{{"ok", true}};
    try {
        Arguments args(line);
        const std::string name = args.Word();
        const auto command = Commands().find(name);
        if (command == Commands().end()) throw std::invalid_argument("unknown command: " + name);
        command->second(args, answer);
    } catch (const std::exception& error) {
        answer = {{"ok", false}, {"error", error.what()}};
    }
    if (Log::CaughtCount() > 0) {
        answer["caught"] = Log::CaughtCount();
        answer["last_caught"] = Log::LastCaught();
    }
    if (Engine::QuitRequested()) answer["quit"] = true;
    return answer;
}

void Serve() {
    while (!Engine::QuitRequested()) {
        const std::optional<std::string> line = ReadLine();
        if (!line) return;
        fmt::print("{}\n", Execute(*line).dump(-1, ' ', false, Json::error_handler_t::replace));
        std::fflush(stdout);
    }
}

int Main(int argc, char** argv) {
    std::optional<unsigned long> seed;
    std::optional<unsigned long> version;
    std::string scene;
    const auto status = ReadCommandLine(
        argc, argv,
        {
            {"--seed", "Seeds the game's chance", &seed},
            {"--real-time", "Run by the system's clock, between commands too", &realTime},
            {"--scene", "Start in this scene instead of the first", &scene},
            {"--as-played", "Real time with sound, each frame drawn and paced as tarnwick does", &asPlayed},
            {"--wire-version", "Claims to be a build whose network protocol has this version", &version},
        });
    if (status) return *status;
    realTime = realTime || asPlayed;
    if (version) protocol::ClaimVersion(static_cast<std::uint32_t>(*version));

    // A dedicated host opens no SDL at all.
    if (!LaunchOptions::Get().host) {
        // With no desktop the window never has the focus.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        // A driver that waits for a command must still die of a signal.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, realTime ? "0" : "1");
    }

    Application application;
    game = &application;
    const Application::Setup setup{
        .offscreen = true, .clock = realTime ? nullptr : &manualClock, .signalsQuit = realTime};
    if (!application.Start(setup)) return EXIT_FAILURE;
    if (asPlayed && !Audio::OpenDevice()) {
        fmt::print(stderr, "tarnwick-drive: no sound device (SDL_AUDIODRIVER=dummy mixes into nothing)\n");
        return EXIT_FAILURE;
    }
    if (seed) Random::Seed(*seed);
    for (const auto& setup : Setups()) setup();
    if (!scene.empty()) Scenes::Load(scene);
    Serve();
    return EXIT_SUCCESS;
}

}  // namespace

bool Arguments::Empty() const { return text.find_first_not_of(' ') == std::string_view::npos; }

std::string Arguments::Word() {
    if (Empty()) throw std::invalid_argument("a word is missing");
    text.remove_prefix(text.find_first_not_of(' '));
    const std::string word(text.substr(0, text.find(' ')));
    text.remove_prefix(word.size());
    return word;
}

int Arguments::Int() {
    const std::string word = Word();
    if (const auto value = ParseInt(word)) return *value;
    throw std::invalid_argument("not a whole number: " + word);
}

float Arguments::Float() {
    const std::string word = Word();
    if (const auto value = ParseFloat(word); value && std::isfinite(*value)) return *value;
    throw std::invalid_argument("not a number: " + word);
}

std::string Arguments::Rest() {
    if (text.size() < 2) throw std::invalid_argument("a word is missing");
    return std::string(std::exchange(text, {}).substr(1));
}

Command::Command(std::string name, Handler handler) {
    if (!Commands().emplace(name, std::move(handler)).second) throw std::logic_error("two commands are named " + name);
}

Setup::Setup(std::function<void()> action) { Setups().push_back(std::move(action)); }

PlayedFrames TakePlayedFrames() { return std::exchange(played, {}); }

double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

void RunFrames(int count) {
    for (int frame = 0; frame < count && !Engine::QuitRequested(); ++frame) {
        if (asPlayed) {
            const double start = ThreadMilliseconds();
            game->PlayFrame();
            played.count += 1;
            played.threadMs += ThreadMilliseconds() - start;
            continue;
        }
        manualClock.Advance(1.0 / kFrameRate);
        game->RunFrame();
        if (realTime) game->Pace(kFrameRate);
    }
}

}  // namespace tarnwick::drive

int main(int argc, char** argv) { return tarnwick::drive::Main(argc, argv); }
