/*
 * Keeps a two-part account in a file under the data directory and signs in from it, making the
 * account anew when the file gives none. The chosen name lives apart from it, in the stored
 * settings. Init and Login hand their answers to AnswerLater, and Login loads the account inside
 * that deferred call, setting the shared user before the success listener hears of it.
 */
#include "sdk/quib_login.h"

#include <pwd.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/storage/crypto.h"
#include "engine/storage/file.h"
#include "engine/storage/stored_settings.h"
#include "engine/text/strings.h"
#include "engine/text/utf8.h"
#include "sdk/later.h"
#include "sdk/launch.h"

namespace tarnwick {
namespace {

constexpr std::size_t kLongestNickname = 20;
constexpr const char* kChosenNickKey = "DisplayName";

/// The command line's name is for one run, and the chosen one for every run after it.
std::string Nickname() {
    std::string name = Trim(LaunchOptions::Get().name);
    // Both sources are trimmed, so a name of blanks counts as none and the next source is tried.
    if (name.empty()) name = Trim(StoredSettings::GetString(kChosenNickKey));
    // The administrator's account is nobody's name.
    const passwd* account = name.empty() && getuid() != 0 ? getpwuid(getuid()) : nullptr;
    if (account) name = account->pw_name;
    return name.empty() ? QuibLogin::kUnnamed : Utf8::Truncate(Utf8::Repair(name), kLongestNickname);
}

/// The file holds the user id and the token, a line each.
QuibUser LoadOrCreateAccount() {
    const auto file = Paths::Data() / "account";
    std::vector<std::string> lines = File::Exists(file) ? SplitWords(File::ReadText(file)) : std::vector<std::string>();
    // A file cut short after the user id yields one word, and then the id is replaced along with
    // the token. An absent file yields none and takes the same path without the warning.
    if (lines.size() != 2) {
        if (File::Exists(file)) Log::Warning("{} is damaged; making a new account", file.string());
        lines = {Crypto::RandomToken(6), Crypto::RandomToken(32)};
        File::Write(file, Join(lines, "\n") + "\n", File::Access::OwnerOnly);
    }
    return {.userId = lines[0], .nick = Nickname(), .accessToken = lines[1]};
}

}  // namespace

bool QuibLogin::HasChosenNick() {
    return !Trim(LaunchOptions::Get().name).empty() || !Trim(StoredSettings::GetString(kChosenNickKey)).empty();
}

void QuibLogin::ChooseNick(const std::string& nick) {
    StoredSettings::SetString(kChosenNickKey, nick);
    StoredSettings::Save();
    // The setting keeps the text as given, while the signed-in copy gets the trim, repair and cut
    // that Nickname applies on loading.
    if (user) user->nick = Utf8::Truncate(Utf8::Repair(Trim(nick)), kLongestNickname);
}

void QuibLogin::Init(const std::string&, ScreenOrientation, QuibV2InitListener listener) {
    if (listener.onSuccess) AnswerLater(std::move(listener.onSuccess));
}

void QuibLogin::Login() {
    AnswerLater([] {
        try {
            user = LoadOrCreateAccount();
        } catch (const FileError& error) {
            if (userListener.onLoginFail) userListener.onLoginFail(kNotAuthenticated, error.what());
            return;
        }
        if (userListener.onLoginSuccess) userListener.onLoginSuccess(user);
    });
}

}  // namespace tarnwick
