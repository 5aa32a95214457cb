/*
 * Gives code compile-time names for localization keys, while the text itself is looked up at run
 * time. Constants of the one type Term pair a name with a key, and calling a constant hands that
 * key to Translate. Keys without a category sit directly in ScriptLocalization, the rest in nested
 * namespaces, where an underscore stands for the slash of a subcategory. Short names recur between
 * namespaces, so callers have to qualify them. No translated text and no changeable state is kept
 * here, so the constants can be called in any order.
 */
#pragma once

#include "engine/text/localization.h"

/// The terms that code reads by name, one namespace a category: `ScriptLocalization::Network::disconnected()` is the
/// text of "Network/Disconnected" in the current language. Any other term is read with Translate.
namespace tarnwick::ScriptLocalization {

// An aggregate, so that braces alone can fill it and the constants can be constexpr. They are
// initialised at compile time and are therefore ready before any dynamic initialiser runs. Being
// inline, each is one object shared by all sources that include the header. A Term does not
// convert to a string: `Emote::hello` is the object, `Emote::hello()` the text and
// `Emote::hello.key` the key.
struct Term {
    // Not owned. The constants below point at string literals, which live as long as the program;
    // a Term made from the buffer of a temporary string would be left with a dangling pointer.
    const char* key;

    // Looks the key up on every call and keeps nothing, so a label that was filled earlier has to
    // call again to follow a change of language. The text is returned by value: a pointer taken
    // with `c_str()` from the unnamed result is valid only until the end of that full expression.
    std::string operator()() const { return Translate(key); }
};

// The constants from here to the first nested namespace have keys with no slash. The compiler
// checks the spelling of a constant's name but not of its key, so a mistyped key still builds and
// shows up only when the text is looked up.
inline constexpr Term currentVersion{"CurrentVersion"};
inline constexpr Term defaultLevelNetFilter{"DefaultLevelNetFilter"};
inline constexpr Term newVersionAvailable{"New Version Available"};
// A separate lookup from the message above it, so the two have to be kept in step in the
// localization data. The address is read like any other term and can be changed there without
// touching code.
inline constexpr Term newVersionAvailableUrl{"New Version Available URL"};
inline constexpr Term redditLevelShareMegaThread{"RedditLevelShareMegaThread"};
inline constexpr Term roomListCreateButton{"RoomListCreateButton"};
inline constexpr Term specialMessage{"SpecialMessage"};
// Here "URL" joins the key without a space, unlike in "New Version Available URL". Keys are passed
// on exactly as written, so neither can be worked out from the other's pattern.
inline constexpr Term specialMessageUrl{"SpecialMessageURL"};
// The space and the hyphen are part of the key.
inline constexpr Term tarnwickSingleLine{"Tarnwick -SingleLine"};

namespace CharacterNames {
// These identifiers return in CharacterNames_WinMessage, and a few of them in UnlockableText, with
// other keys. The qualifier alone decides which text a caller gets.
inline constexpr Term armadillo{"CharacterNames/Armadillo"};
inline constexpr Term axolotl{"CharacterNames/Axolotl"};
inline constexpr Term brimble{"CharacterNames/Brimble"};
inline constexpr Term bunny{"CharacterNames/Bunny"};
inline constexpr Term chameleon{"CharacterNames/Chameleon"};
inline constexpr Term cobra{"CharacterNames/Cobra"};
inline constexpr Term elephant{"CharacterNames/Elephant"};
inline constexpr Term hippo{"CharacterNames/Hippo"};
inline constexpr Term macaw{"CharacterNames/Macaw"};
inline constexpr Term mammoth{"CharacterNames/Mammoth"};
inline constexpr Term monkey{"CharacterNames/Monkey"};
inline constexpr Term quandor{"CharacterNames/Quandor"};
inline constexpr Term raccoon{"CharacterNames/Raccoon"};
inline constexpr Term ram{"CharacterNames/Ram"};
// A term of its own beside `bunny`; neither falls back to the other here.
inline constexpr Term realBunny{"CharacterNames/RealBunny"};
inline constexpr Term redPanda{"CharacterNames/RedPanda"};
inline constexpr Term robotMonkey{"CharacterNames/RobotMonkey"};
inline constexpr Term sheep{"CharacterNames/Sheep"};
inline constexpr Term skunk{"CharacterNames/Skunk"};
inline constexpr Term snake{"CharacterNames/Snake"};
inline constexpr Term squirrel{"CharacterNames/Squirrel"};
inline constexpr Term triceratops{"CharacterNames/Triceratops"};
inline constexpr Term turtle{"CharacterNames/Turtle"};
inline constexpr Term zebra{"CharacterNames/Zebra"};
}  // namespace CharacterNames

namespace CharacterNames_WinMessage {
// Repeats the 24 identifiers of CharacterNames with "WinMessage/" inside the key:
// `CharacterNames::ram()` reads "CharacterNames/Ram", and `CharacterNames_WinMessage::ram()` reads
// "CharacterNames/WinMessage/Ram". Nothing ties the two lists together, so a character whose both
// texts are read by name needs an entry in each. Using directives for both namespaces in one scope
// would make an unqualified `ram` ambiguous.
inline constexpr Term armadillo{"CharacterNames/WinMessage/Armadillo"};
inline constexpr Term axolotl{"CharacterNames/WinMessage/Axolotl"};
inline constexpr Term brimble{"CharacterNames/WinMessage/Brimble"};
inline constexpr Term bunny{"CharacterNames/WinMessage/Bunny"};
inline constexpr Term chameleon{"CharacterNames/WinMessage/Chameleon"};
inline constexpr Term cobra{"CharacterNames/WinMessage/Cobra"};
inline constexpr Term elephant{"CharacterNames/WinMessage/Elephant"};
inline constexpr Term hippo{"CharacterNames/WinMessage/Hippo"};
inline constexpr Term macaw{"CharacterNames/WinMessage/Macaw"};
inline constexpr Term mammoth{"CharacterNames/WinMessage/Mammoth"};
inline constexpr Term monkey{"CharacterNames/WinMessage/Monkey"};
inline constexpr Term quandor{"CharacterNames/WinMessage/Quandor"};
inline constexpr Term raccoon{"CharacterNames/WinMessage/Raccoon"};
inline constexpr Term ram{"CharacterNames/WinMessage/Ram"};
inline constexpr Term realBunny{"CharacterNames/WinMessage/RealBunny"};
inline constexpr Term redPanda{"CharacterNames/WinMessage/RedPanda"};
inline constexpr Term robotMonkey{"CharacterNames/WinMessage/RobotMonkey"};
inline constexpr Term sheep{"CharacterNames/WinMessage/Sheep"};
inline constexpr Term skunk{"CharacterNames/WinMessage/Skunk"};
inline constexpr Term snake{"CharacterNames/WinMessage/Snake"};
inline constexpr Term squirrel{"CharacterNames/WinMessage/Squirrel"};
inline constexpr Term triceratops{"CharacterNames/WinMessage/Triceratops"};
inline constexpr Term turtle{"CharacterNames/WinMessage/Turtle"};
inline constexpr Term zebra{"CharacterNames/WinMessage/Zebra"};
}  // namespace CharacterNames_WinMessage

namespace Emote {
// Each emote is a whole phrase under its own key. Nothing here gives an emote a number or an
// order, so the lines can be moved without changing what a constant reads.
inline constexpr Term amazing{"Emote/Amazing"};
inline constexpr Term beRightBack{"Emote/BeRightBack"};
inline constexpr Term bomb{"Emote/Bomb"};
inline constexpr Term glueHere{"Emote/GlueHere"};
inline constexpr Term goodbye{"Emote/Goodbye"};
inline constexpr Term goodgame{"Emote/Goodgame"};
inline constexpr Term goodIdea{"Emote/GoodIdea"};
inline constexpr Term greatRun{"Emote/GreatRun"};
inline constexpr Term hahaha{"Emote/Hahaha"};
inline constexpr Term hello{"Emote/Hello"};
inline constexpr Term higher{"Emote/Higher"};
inline constexpr Term hurryUp{"Emote/HurryUp"};
inline constexpr Term impossible{"Emote/Impossible"};
inline constexpr Term lower{"Emote/Lower"};
inline constexpr Term moreTraps{"Emote/MoreTraps"};
inline constexpr Term niceOutfit{"Emote/NiceOutfit"};
inline constexpr Term no{"Emote/No"};
inline constexpr Term noooo{"Emote/Noooo"};
inline constexpr Term noProblem{"Emote/NoProblem"};
// The lower-case "o" is in the key as well as in the name, so correcting one spelling does not
// correct the other.
inline constexpr Term notThatone{"Emote/NotThatone"};
inline constexpr Term notThere{"Emote/NotThere"};
inline constexpr Term okay{"Emote/Okay"};
// The leading "k" belongs to the C++ name only; the key is "Emote/OMG".
inline constexpr Term kOmg{"Emote/OMG"};
inline constexpr Term ouch{"Emote/Ouch"};
inline constexpr Term overHere{"Emote/OverHere"};
inline constexpr Term rematch{"Emote/Rematch"};
inline constexpr Term soClose{"Emote/SoClose"};
inline constexpr Term sorry{"Emote/Sorry"};
inline constexpr Term thanks{"Emote/Thanks"};
inline constexpr Term thinking{"Emote/Thinking"};
inline constexpr Term tooEasy{"Emote/TooEasy"};
inline constexpr Term uhOh{"Emote/UhOh"};
inline constexpr Term waitingForAFriend{"Emote/WaitingForAFriend"};
inline constexpr Term wellDone{"Emote/WellDone"};
inline constexpr Term wellPlayed{"Emote/WellPlayed"};
inline constexpr Term whoops{"Emote/Whoops"};
inline constexpr Term wow{"Emote/Wow"};
inline constexpr Term yeah{"Emote/Yeah"};
inline constexpr Term yes{"Emote/Yes"};
}  // namespace Emote

namespace Emote_Title {
// The subcategory is flattened into the namespace name, so the qualifier is `Emote_Title`, not
// `Emote::Title`. The key keeps its slashes, as in "Emote/Title/Design".
inline constexpr Term apologies{"Emote/Title/Apologies"};
inline constexpr Term compliments{"Emote/Title/Compliments"};
inline constexpr Term design{"Emote/Title/Design"};
inline constexpr Term greetings{"Emote/Title/Greetings"};
inline constexpr Term information{"Emote/Title/Information"};
inline constexpr Term reactions{"Emote/Title/Reactions"};
}  // namespace Emote_Title

namespace InGameText {
// The name spells the digit as a word, while the key keeps the digit and its underscores. The
// counts are complete phrases and not a pattern with a number put in: two, three and the last turn
// have terms here, but four turns, for example, have none.
inline constexpr Term twoTurnsLeft{"InGameText/_2_Turns_Left"};
inline constexpr Term threeTurnsLeft{"InGameText/_3_Turns_Left"};
inline constexpr Term fastestTimeToTheEndWins{"InGameText/Fastest time to the End Wins"};
inline constexpr Term firstToReachTheFlagWins{"InGameText/First to reach the flag wins"};
inline constexpr Term lastTurn{"InGameText/Last Turn"};
inline constexpr Term tied{"InGameText/Tied"};
inline constexpr Term timeToBeat{"InGameText/Time to Beat"};
inline constexpr Term tipHoldXToRun{"InGameText/Tip_Hold_X_to_Run"};
inline constexpr Term tipShoulderButtonRotate{"InGameText/Tip_ShoulderButtonRotate"};
inline constexpr Term victoryMessageLine1{"InGameText/victory message Line 1"};
inline constexpr Term victoryMessageLine1AltGender{"InGameText/victory message Line 1 Alt Gender"};
inline constexpr Term victoryMessageLine1NeutralGender{"InGameText/victory message Line 1 Neutral Gender"};
inline constexpr Term victoryMessageLine2{"InGameText/victory message Line 2"};
inline constexpr Term victoryMessageLine2OtherGender{"InGameText/victory message Line 2 Other Gender"};
}  // namespace InGameText

namespace InLobby {
// This key starts its last part in lower case, unlike the others in the category. It is the key's
// own spelling and is passed on as it stands.
inline constexpr Term autoStart{"InLobby/autoStart"};
inline constexpr Term challengeModeButtonText{"InLobby/ChallengeModeButtonText"};
inline constexpr Term countdownGo{"InLobby/Countdown Go"};
inline constexpr Term creativeText{"InLobby/CreativeText"};
inline constexpr Term freePlayButtonText{"InLobby/FreePlayButtonText"};
inline constexpr Term mode{"InLobby/Mode"};
inline constexpr Term partyText{"InLobby/PartyText"};
inline constexpr Term starting{"InLobby/Starting"};
inline constexpr Term voting{"InLobby/Voting"};
}  // namespace InLobby

namespace LevelNames {
// The keys mix two styles: `theFarm` reads "LevelNames/The Farm" with a space, but `theBallroom`
// reads "LevelNames/TheBallroom" without one. A key built from a level's name by one rule would
// therefore miss some of these, so use the constants.
inline constexpr Term blankLevel{"LevelNames/Blank Level"};
inline constexpr Term danceParty{"LevelNames/Dance Party"};
inline constexpr Term desert{"LevelNames/Desert"};
inline constexpr Term iceberg{"LevelNames/Iceberg"};
inline constexpr Term jungle{"LevelNames/Jungle"};
inline constexpr Term metalPlant{"LevelNames/Metal Plant"};
inline constexpr Term metro{"LevelNames/Metro"};
inline constexpr Term oldHouse{"LevelNames/Old House"};
inline constexpr Term rollercoaster{"LevelNames/Rollercoaster"};
inline constexpr Term rooftops{"LevelNames/Rooftops"};
inline constexpr Term spaceLevel{"LevelNames/SpaceLevel"};
inline constexpr Term theFarm{"LevelNames/The Farm"};
inline constexpr Term thePier{"LevelNames/The Pier"};
inline constexpr Term theBallroom{"LevelNames/TheBallroom"};
inline constexpr Term waterfall{"LevelNames/Waterfall"};
inline constexpr Term windmill{"LevelNames/Windmill"};
}  // namespace LevelNames

namespace Modifiers {
// This namespace shares its name with the class `tarnwick::Modifiers`. Inside ScriptLocalization
// the plain name finds the namespace, and a using directive for ScriptLocalization within tarnwick
// can make it ambiguous where the class is visible too. The class's text getters spell many of
// these keys as literals instead of using the constants, so a key that is renamed has to be
// changed in both places.
inline constexpr Term agony{"Modifiers/Agony"};
inline constexpr Term big{"Modifiers/Big"};
inline constexpr Term characterBig{"Modifiers/CharacterBig"};
inline constexpr Term characterHuge{"Modifiers/CharacterHuge"};
inline constexpr Term characterSize{"Modifiers/CharacterSize"};
// Gravity, jump strength, speed and character size each have a term for the normal value, so a
// translation can word them differently, for instance to agree in gender with the noun.
inline constexpr Term characterSizeNormal{"Modifiers/CharacterSizeNormal"};
inline constexpr Term characterTiny{"Modifiers/CharacterTiny"};
inline constexpr Term characterWayTiny{"Modifiers/CharacterWayTiny"};
// The separator between a modifier's name and its value. It is a term because punctuation and
// spacing differ between languages; AddModString puts it in only when there is a value.
inline constexpr Term colonSpace{"Modifiers/ColonSpace"};
inline constexpr Term danceInvincibility{"Modifiers/DanceInvincibility"};
inline constexpr Term doNotLoadLevelSpecificModifiers{"Modifiers/DoNotLoadLevelSpecificModifiers"};
inline constexpr Term doNotLoadModifiersDescription{"Modifiers/DoNotLoadModifiersDescription"};
inline constexpr Term doomsdayLava{"Modifiers/DoomsdayLava"};
inline constexpr Term doomsdayMeteors{"Modifiers/DoomsdayMeteors"};
// Named `doubled` because `double` is a C++ keyword; the key is still "Modifiers/Double".
inline constexpr Term doubled{"Modifiers/Double"};
inline constexpr Term faster{"Modifiers/Faster"};
inline constexpr Term fastest{"Modifiers/Fastest"};
inline constexpr Term flipBoth{"Modifiers/FlipBoth"};
inline constexpr Term flipLeftRight{"Modifiers/FlipLeftRight"};
inline constexpr Term flipUpDown{"Modifiers/FlipUpDown"};
inline constexpr Term frictionless{"Modifiers/Frictionless"};
inline constexpr Term gameSpeed{"Modifiers/GameSpeed"};
inline constexpr Term ghost{"Modifiers/Ghost"};
inline constexpr Term gravity{"Modifiers/Gravity"};
inline constexpr Term high{"Modifiers/High"};
inline constexpr Term huge{"Modifiers/Huge"};
// Distinct from `invisible` below. The list of active modifiers reads "Modifiers/Invisible", so a
// change to this text does not reach that list.
inline constexpr Term invisibility{"Modifiers/Invisibility"};
inline constexpr Term invisible{"Modifiers/Invisible"};
inline constexpr Term jetPacksExclamation{"Modifiers/JetPacksExclamation"};
inline constexpr Term jumpStrength{"Modifiers/Jump Strength"};
inline constexpr Term jumpHigh{"Modifiers/JumpHigh"};
inline constexpr Term jumpLow{"Modifiers/JumpLow"};
inline constexpr Term jumpNormal{"Modifiers/JumpNormal"};
inline constexpr Term low{"Modifiers/Low"};
inline constexpr Term medium{"Modifiers/Medium"};
inline constexpr Term mirrorControls{"Modifiers/MirrorControls"};
inline constexpr Term mirrorLevel{"Modifiers/MirrorLevel"};
inline constexpr Term modifiersTitle{"Modifiers/ModifiersTitle"};
inline constexpr Term moveBlockSpeed{"Modifiers/MoveBlockSpeed"};
inline constexpr Term multiJump{"Modifiers/MultiJump"};
// Stands for a whole empty list of modifiers. A single modifier that is off uses "RuleBook/Off"
// instead.
inline constexpr Term none{"Modifiers/None"};
inline constexpr Term normal{"Modifiers/Normal"};
// The list of active modifiers takes its line from "Modifiers/PlayersCollide", the next term, and
// not from this one.
inline constexpr Term playerPlayerCollisions{"Modifiers/PlayerPlayerCollisions"};
inline constexpr Term playersCollide{"Modifiers/PlayersCollide"};
// The key has the British spelling, while the setting and the getter for its value are spelt
// "Behavior". A search for one spelling misses the other.
inline constexpr Term postDeathBehaviour{"Modifiers/PostDeathBehaviour"};
inline constexpr Term previewInTreehouse{"Modifiers/PreviewInTreehouse"};
inline constexpr Term projectileExplosions{"Modifiers/ProjectileExplosions"};
inline constexpr Term projectileRateOfFire{"Modifiers/ProjectileRateOfFire"};
inline constexpr Term projectileSpeed{"Modifiers/ProjectileSpeed"};
inline constexpr Term slower{"Modifiers/Slower"};
inline constexpr Term slowest{"Modifiers/Slowest"};
inline constexpr Term small{"Modifiers/Small"};
inline constexpr Term speedNormal{"Modifiers/SpeedNormal"};
inline constexpr Term sprintSpeed{"Modifiers/SprintSpeed"};
// The fourth jump strength, mode 3 in GetJumpSpeedValueString. Its key has a space, unlike those
// of the other three strengths.
inline constexpr Term tinyHop{"Modifiers/Tiny Hop"};
inline constexpr Term triple{"Modifiers/Triple"};
inline constexpr Term unlimited{"Modifiers/Unlimited"};
inline constexpr Term walljumps{"Modifiers/Walljumps"};
inline constexpr Term whenMoving{"Modifiers/WhenMoving"};
inline constexpr Term whenStationary{"Modifiers/WhenStationary"};
inline constexpr Term zombie{"Modifiers/Zombie"};
}  // namespace Modifiers

namespace Network {
// Keys in this category follow no single style of capitals or spaces, so copy them from here and
// do not rebuild them from the constant's name.
inline constexpr Term afkKicker{"Network/AFKKicker"};
inline constexpr Term all{"Network/All"};
inline constexpr Term areYouSureCancelKick{"Network/AreYouSureCancelKick"};
// The key runs "Areyousure" together in lower case, whereas the terms on either side have
// "AreYouSure". The constant's name hides the difference.
inline constexpr Term areYouSureKick{"Network/AreyousureKick"};
inline constexpr Term areYouSureVoteToKick{"Network/AreYouSureVoteToKick"};
inline constexpr Term autoDetect{"Network/AutoDetect"};
inline constexpr Term cameraFollows{"Network/CameraFollows"};
inline constexpr Term chatAndEmotes{"Network/ChatAndEmotes"};
inline constexpr Term disconnected{"Network/Disconnected"};
inline constexpr Term emoteLimitReached{"Network/EmoteLimitReached"};
inline constexpr Term gameInProgressNoJoin{"Network/Game In Progress No Join"};
inline constexpr Term hostEndedGame{"Network/Host ended game"};
inline constexpr Term kickedByHost{"Network/Kicked By host"};
inline constexpr Term lobbyTag{"Network/LobbyTag"};
inline constexpr Term matchfull{"Network/matchfull"};
inline constexpr Term nameVisibility{"Network/Name Visibility"};
inline constexpr Term playerKicked{"Network/PlayerKicked"};
inline constexpr Term playerVotedToKick{"Network/PlayerVotedToKick"};
inline constexpr Term poorConnection{"Network/Poor Connection"};
inline constexpr Term privacy{"Network/Privacy"};
inline constexpr Term reportPlayerSelectReason{"Network/ReportPlayerSelectReason"};
// The next term is its counterpart, but the keys are spaced differently: "Someone left lobby"
// against "SomeoneJoined lobby".
inline constexpr Term someoneLeftLobby{"Network/Someone left lobby"};
inline constexpr Term someoneJoinedLobby{"Network/SomeoneJoined lobby"};
inline constexpr Term startHosting{"Network/Start Hosting"};
inline constexpr Term stopHosting{"Network/Stop Hosting"};
inline constexpr Term textChatDisabledInOptions{"Network/Text Chat Disabled in options"};
}  // namespace Network

namespace Network_Data {
// Not the same text as `RuleBook::gameMode`, whose key is "RuleBook/Game Mode" with a space.
inline constexpr Term gameMode{"Network/Data/GameMode"};
}  // namespace Network_Data

namespace Network_Tag {
// These constants give the text to show for a tag. The text changes with the language, so compare
// or store the key, or some other fixed value, and not the result of the call.
inline constexpr Term beginner{"Network/Tag/Beginner"};
inline constexpr Term competitive{"Network/Tag/Competitive"};
inline constexpr Term customLevels{"Network/Tag/CustomLevels"};
inline constexpr Term fun{"Network/Tag/Fun"};
}  // namespace Network_Tag

namespace NewAdd {
inline constexpr Term clickInputPassword{"NewAdd/ClickInputPassword"};
inline constexpr Term clickSetPassword{"NewAdd/ClickSetPassword"};
inline constexpr Term joinRoom{"NewAdd/JoinRoom"};
inline constexpr Term roomPassword{"NewAdd/RoomPassword"};
// The two room states are separate complete texts. Nothing here maps a state to its term, so the
// caller makes that choice.
inline constexpr Term roomStatePlaying{"NewAdd/RoomStatePlaying"};
inline constexpr Term roomStateReady{"NewAdd/RoomStateReady"};
inline constexpr Term roomTag{"NewAdd/RoomTag"};
}  // namespace NewAdd

namespace Options {
inline constexpr Term crossPlatformPlay{"Options/CrossPlatformPlay"};
inline constexpr Term hertz{"Options/hertz"};
}  // namespace Options

namespace Options_Options {
// The doubled "Options" is real: the category and the subcategory have the same name, as in
// "Options/Options/Quality". With one of them left out, the key would be a different one.
inline constexpr Term backgroundAudio{"Options/Options/BackgroundAudio"};
inline constexpr Term quality{"Options/Options/Quality"};
inline constexpr Term qualityHi{"Options/Options/QualityHi"};
inline constexpr Term qualityLo{"Options/Options/QualityLo"};
inline constexpr Term qualityMed{"Options/Options/QualityMed"};
inline constexpr Term resolution{"Options/Options/Resolution"};
inline constexpr Term showVersion{"Options/Options/ShowVersion"};
// The label's key is all lower case, while those of its two values begin with capitals: "vsync"
// beside "VSyncOn" and "VSyncOff". The values have their own terms and do not share `RuleBook::on`
// and `RuleBook::off`.
inline constexpr Term vsync{"Options/Options/vsync"};
inline constexpr Term vSyncOn{"Options/Options/VSyncOn"};
inline constexpr Term vSyncOff{"Options/Options/VSyncOff"};
inline constexpr Term windowed{"Options/Options/windowed"};
}  // namespace Options_Options

namespace Options_Twitch {
inline constexpr Term awaitingValidChannel{"Options/Twitch/Awaiting Valid Channel"};
inline constexpr Term enableTwitchVoting{"Options/Twitch/Enable Twitch Voting"};
inline constexpr Term joinedSuccessfully{"Options/Twitch/Joined Successfully"};
inline constexpr Term showTwitchChat{"Options/Twitch/Show Twitch Chat"};
}  // namespace Options_Twitch

namespace RuleBook {
// Read beyond the rules as well: the modifier texts use "RuleBook/Always" for invisibility mode 3,
// "RuleBook/On" and "RuleBook/Off" for switches, and the delay and seconds terms for the doomsday
// modifiers. Rewording one of them changes those lines too.
inline constexpr Term always{"RuleBook/Always"};
inline constexpr Term challengeModeText{"RuleBook/ChallengeModeText"};
inline constexpr Term creativeModeText{"RuleBook/CreativeModeText"};
inline constexpr Term delay{"RuleBook/Delay"};
inline constexpr Term doublePartyBoxText{"RuleBook/DoublePartyBoxText"};
inline constexpr Term freePlayText{"RuleBook/FreePlayText"};
inline constexpr Term gameMode{"RuleBook/Game Mode"};
inline constexpr Term lengthLimit{"RuleBook/Length Limit"};
inline constexpr Term noLimit{"RuleBook/NoLimit"};
inline constexpr Term off{"RuleBook/Off"};
inline constexpr Term on{"RuleBook/On"};
inline constexpr Term partyModeText{"RuleBook/PartyModeText"};
inline constexpr Term piecePerRound{"RuleBook/PiecePerRound"};
inline constexpr Term placementTimer{"RuleBook/Placement Timer"};
inline constexpr Term pointsToWin{"RuleBook/Points to Win"};
inline constexpr Term runTimerLimit{"RuleBook/RunTimerLimit"};
// Follows a number and a space in the doomsday texts, so the translation should not begin with a
// space of its own.
inline constexpr Term secondsAbbreviation{"RuleBook/secondsAbbreviation"};
inline constexpr Term twoPlayers{"RuleBook/TwoPlayers"};
}  // namespace RuleBook

namespace RuleBook_Presets {
inline constexpr Term autoPick{"RuleBook/Presets/AutoPick"};
inline constexpr Term disabled{"RuleBook/Presets/Disabled"};
inline constexpr Term enablePoint{"RuleBook/Presets/EnablePoint"};
inline constexpr Term hostLoadedThreeParts{"RuleBook/Presets/HostLoadedThreeParts"};
inline constexpr Term livesPerRound{"RuleBook/Presets/LivesPerRound"};
inline constexpr Term partyBoxMode{"RuleBook/Presets/PartyBoxMode"};
inline constexpr Term respawn{"RuleBook/Presets/Respawn"};
// Singular and plural are two terms with no rule here for choosing between them, so the caller
// decides from the count. Languages with more than two plural forms have to fit into these two.
inline constexpr Term respawnPlural{"RuleBook/Presets/RespawnPlural"};
inline constexpr Term respawnSingular{"RuleBook/Presets/RespawnSingular"};
// The key has a lower-case "m" in "Permatch", although the next one has a capital in "PerRound".
inline constexpr Term respawnsPermatch{"RuleBook/Presets/RespawnsPermatch"};
inline constexpr Term respawnsPerRound{"RuleBook/Presets/RespawnsPerRound"};
inline constexpr Term rulesetNameTooLong{"RuleBook/Presets/RulesetNameTooLong"};
inline constexpr Term standard{"RuleBook/Presets/Standard"};
}  // namespace RuleBook_Presets

namespace Snapshot {
// Each message here is a fixed key. The constants take no arguments, so a file name or code that
// belongs in a message has to be put in by the caller after the lookup.
inline constexpr Term codeNotValidated{"Snapshot/CodeNotValidated"};
inline constexpr Term couldNotDelete{"Snapshot/CouldNotDelete"};
inline constexpr Term ellipsis{"Snapshot/Ellipsis"};
inline constexpr Term empty{"Snapshot/Empty"};
inline constexpr Term errorLoadingFromDisk{"Snapshot/ErrorLoadingFromDisk"};
inline constexpr Term errorSavingFile{"Snapshot/ErrorSavingFile"};
inline constexpr Term errorTooBig{"Snapshot/ErrorTooBig"};
inline constexpr Term errorUploadingSnapshot{"Snapshot/ErrorUploadingSnapshot"};
inline constexpr Term errorWhileRenamingFile{"Snapshot/ErrorWhileRenamingFile"};
inline constexpr Term fileAlreadyExists{"Snapshot/FileAlreadyExists"};
inline constexpr Term invalidCharacters{"Snapshot/InvalidCharacters"};
inline constexpr Term invalidCode{"Snapshot/InvalidCode"};
inline constexpr Term levelName{"Snapshot/LevelName"};
inline constexpr Term localSaveIndicator{"Snapshot/LocalSaveIndicator"};
inline constexpr Term localSnapshot{"Snapshot/localSnapshot"};
inline constexpr Term lookingUpCode{"Snapshot/LookingUpCode"};
// The part numbers do not form a pair here: the description has a P1 and the title a P2, and no
// constant names the other part of either. The two Twitter terms further down do have both parts.
inline constexpr Term redditShareDescriptionP1{"Snapshot/RedditShareDescriptionP1"};
inline constexpr Term redditShareTitleP2{"Snapshot/RedditShareTitleP2"};
inline constexpr Term savedFileAs{"Snapshot/SavedFileAs"};
inline constexpr Term savedSnapshot{"Snapshot/SavedSnapshot"};
// The Off and On tooltips are whole texts, so the caller picks one by the state of the setting and
// does not append `RuleBook::on` or `RuleBook::off`.
inline constexpr Term saveModifiersTooltipOff{"Snapshot/SaveModifiersTooltipOff"};
inline constexpr Term saveModifiersTooltipOn{"Snapshot/SaveModifiersTooltipOn"};
inline constexpr Term shareableCodeClipboard{"Snapshot/ShareableCodeClipboard"};
inline constexpr Term shareLimitMaxMessage{"Snapshot/ShareLimitMaxMessage"};
inline constexpr Term shareLimitMessage{"Snapshot/ShareLimitMessage"};
inline constexpr Term specifyFilename{"Snapshot/SpecifyFilename"};
inline constexpr Term twitterShareP1{"Snapshot/TwitterShareP1"};
inline constexpr Term twitterShareP2{"Snapshot/TwitterShareP2"};
inline constexpr Term uploadingSnapshot{"Snapshot/UploadingSnapshot"};
}  // namespace Snapshot

namespace Stats {
// These are labels only; no counter is stored or linked here. Some keys have spaces and some do
// not, as "Stats/Black Hole" and "Stats/HockeyPuck" show.
inline constexpr Term arrow{"Stats/Arrow"};
inline constexpr Term barbwire{"Stats/Barbwire"};
inline constexpr Term blackHole{"Stats/Black Hole"};
inline constexpr Term bombsExploded{"Stats/BombsExploded"};
inline constexpr Term coinsCollect{"Stats/CoinsCollect"};
inline constexpr Term fanPropeller{"Stats/Fan Propeller"};
inline constexpr Term flamingTennisball{"Stats/Flaming Tennisball"};
inline constexpr Term flippingBlock{"Stats/Flipping block"};
inline constexpr Term hockeyPuck{"Stats/HockeyPuck"};
inline constexpr Term largeContraptions{"Stats/LargeContraptions"};
inline constexpr Term linearSaw{"Stats/Linear Saw"};
inline constexpr Term piecesDestroyed{"Stats/Pieces Destroyed"};
inline constexpr Term piecesGlued{"Stats/PiecesGlued"};
inline constexpr Term piecesPlaced{"Stats/PiecesPlaced"};
inline constexpr Term punchingPlant{"Stats/Punching Plant"};
inline constexpr Term spikeBall{"Stats/SpikeBall"};
inline constexpr Term spinningSaw{"Stats/Spinning Saw"};
inline constexpr Term springBounces{"Stats/Spring Bounces"};
inline constexpr Term teleports{"Stats/Teleports"};
inline constexpr Term trapPoints{"Stats/Trap points"};
inline constexpr Term trapsPlaced{"Stats/Traps Placed"};
}  // namespace Stats

namespace Twitch_Voting {
// Here the underscore in the namespace stands for a space, not for a slash: the category is
// "Twitch Voting", and the keys have only two parts.
inline constexpr Term numVotes{"Twitch Voting/Num Votes"};
inline constexpr Term numVotesSingular{"Twitch Voting/Num Votes Singular"};
inline constexpr Term userVoted{"Twitch Voting/User Voted"};
}  // namespace Twitch_Voting

namespace LevelTerminal {
// A complete text for each answer, so no separate yes or no is joined to a label.
inline constexpr Term modifiersEnabledNo{"LevelTerminal/ModifiersEnabledNo"};
inline constexpr Term modifiersEnabledYes{"LevelTerminal/ModifiersEnabledYes"};
inline constexpr Term showAllLevels{"LevelTerminal/ShowAllLevels"};
inline constexpr Term showOnlyModifiers{"LevelTerminal/ShowOnlyModifiers"};
inline constexpr Term showWithoutModifiers{"LevelTerminal/ShowWithoutModifiers"};
}  // namespace LevelTerminal

namespace UnlockableText {
// Terms named after a character alone, such as this one, are different texts from those of the
// same name in CharacterNames: `UnlockableText::cobra()` reads "UnlockableText/Cobra", not
// "CharacterNames/Cobra".
inline constexpr Term armadillo{"UnlockableText/Armadillo"};
inline constexpr Term brimbleMohawk{"UnlockableText/Brimble Mohawk"};
inline constexpr Term brimbleSuspenders{"UnlockableText/Brimble Suspenders"};
// Written without a space, unlike the two Brimble keys above it. The space in an outfit's key
// varies even within one character, so it cannot be inferred from a neighbour.
inline constexpr Term brimbleArara{"UnlockableText/BrimbleArara"};
inline constexpr Term bunnyPropeller{"UnlockableText/Bunny Propeller"};
inline constexpr Term bunnyTutu{"UnlockableText/Bunny Tutu"};
inline constexpr Term chameleonCape{"UnlockableText/Chameleon Cape"};
inline constexpr Term chameleonGoggles{"UnlockableText/Chameleon Goggles"};
// Characters, levels and outfits each have a lower text of their own, so code that shows an unlock
// has to choose by its kind.
inline constexpr Term characterUnlockLowerText{"UnlockableText/Character Unlock Lower Text"};
inline constexpr Term cobra{"UnlockableText/Cobra"};
inline constexpr Term forPlayer{"UnlockableText/ForPlayer"};
inline constexpr Term hippoBalloon{"UnlockableText/HippoBalloon"};
inline constexpr Term hippoBoots{"UnlockableText/HippoBoots"};
inline constexpr Term hippoFloaty{"UnlockableText/HippoFloaty"};
inline constexpr Term levelUnlockLowerText{"UnlockableText/Level Unlock Lower Text"};
inline constexpr Term outfitUnlockLowerText{"UnlockableText/Outfit Unlock Lower Text"};
inline constexpr Term quandorBowtie{"UnlockableText/Quandor Bowtie"};
inline constexpr Term quandorTopHat{"UnlockableText/Quandor Top Hat"};
inline constexpr Term quandorRaceDay{"UnlockableText/QuandorRaceDay"};
inline constexpr Term quandorZebra{"UnlockableText/QuandorZebra"};
inline constexpr Term raccoonNeckTie{"UnlockableText/Raccoon NeckTie"};
inline constexpr Term raccoonCrown{"UnlockableText/Raccoon Crown"};
inline constexpr Term sheepPartyHat{"UnlockableText/Sheep Party hat"};
inline constexpr Term sheepSash{"UnlockableText/Sheep Sash"};
inline constexpr Term snakeCap{"UnlockableText/SnakeCap"};
inline constexpr Term snakeHoverboard{"UnlockableText/SnakeHoverboard"};
inline constexpr Term snakeScarf{"UnlockableText/SnakeScarf"};
inline constexpr Term squirrelHeadphones{"UnlockableText/Squirrel Headphones"};
inline constexpr Term squirrelRainboots{"UnlockableText/Squirrel Rainboots"};
inline constexpr Term triceratops{"UnlockableText/Triceratops"};
inline constexpr Term turtleHelmet{"UnlockableText/TurtleHelmet"};
inline constexpr Term turtleNinjaStripes{"UnlockableText/TurtleNinjaStripes"};
inline constexpr Term turtlePirateCostume{"UnlockableText/TurtlePirateCostume"};
}  // namespace UnlockableText

}  // namespace tarnwick::ScriptLocalization
