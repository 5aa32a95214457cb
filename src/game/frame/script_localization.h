#pragma once

#include "engine/text/localization.h"

/// The terms that code reads by name, one namespace a category: `ScriptLocalization::Network::Disconnected()` is the
/// text of "Network/Disconnected" in the current language. Any other term is read with Translate.
namespace tarnwick::ScriptLocalization {

struct Term {
    const char* key;

    std::string operator()() const { return Translate(key); }
};

inline constexpr Term CurrentVersion{"CurrentVersion"};
inline constexpr Term DefaultLevelNetFilter{"DefaultLevelNetFilter"};
inline constexpr Term New_Version_Available{"New Version Available"};
inline constexpr Term New_Version_Available_URL{"New Version Available URL"};
inline constexpr Term RedditLevelShareMegaThread{"RedditLevelShareMegaThread"};
inline constexpr Term RoomListCreateButton{"RoomListCreateButton"};
inline constexpr Term SpecialMessage{"SpecialMessage"};
inline constexpr Term SpecialMessageURL{"SpecialMessageURL"};
inline constexpr Term Tarnwick__SingleLine{"Tarnwick -SingleLine"};

namespace CharacterNames {
inline constexpr Term Armadillo{"CharacterNames/Armadillo"};
inline constexpr Term Axolotl{"CharacterNames/Axolotl"};
inline constexpr Term Brimble{"CharacterNames/Brimble"};
inline constexpr Term Bunny{"CharacterNames/Bunny"};
inline constexpr Term Chameleon{"CharacterNames/Chameleon"};
inline constexpr Term Cobra{"CharacterNames/Cobra"};
inline constexpr Term Elephant{"CharacterNames/Elephant"};
inline constexpr Term Hippo{"CharacterNames/Hippo"};
inline constexpr Term Macaw{"CharacterNames/Macaw"};
inline constexpr Term Mammoth{"CharacterNames/Mammoth"};
inline constexpr Term Monkey{"CharacterNames/Monkey"};
inline constexpr Term Quandor{"CharacterNames/Quandor"};
inline constexpr Term Raccoon{"CharacterNames/Raccoon"};
inline constexpr Term Ram{"CharacterNames/Ram"};
inline constexpr Term RealBunny{"CharacterNames/RealBunny"};
inline constexpr Term RedPanda{"CharacterNames/RedPanda"};
inline constexpr Term RobotMonkey{"CharacterNames/RobotMonkey"};
inline constexpr Term Sheep{"CharacterNames/Sheep"};
inline constexpr Term Skunk{"CharacterNames/Skunk"};
inline constexpr Term Snake{"CharacterNames/Snake"};
inline constexpr Term Squirrel{"CharacterNames/Squirrel"};
inline constexpr Term Triceratops{"CharacterNames/Triceratops"};
inline constexpr Term Turtle{"CharacterNames/Turtle"};
inline constexpr Term Zebra{"CharacterNames/Zebra"};
}  // namespace CharacterNames

namespace CharacterNames_WinMessage {
inline constexpr Term Armadillo{"CharacterNames/WinMessage/Armadillo"};
inline constexpr Term Axolotl{"CharacterNames/WinMessage/Axolotl"};
inline constexpr Term Brimble{"CharacterNames/WinMessage/Brimble"};
inline constexpr Term Bunny{"CharacterNames/WinMessage/Bunny"};
inline constexpr Term Chameleon{"CharacterNames/WinMessage/Chameleon"};
inline constexpr Term Cobra{"CharacterNames/WinMessage/Cobra"};
inline constexpr Term Elephant{"CharacterNames/WinMessage/Elephant"};
inline constexpr Term Hippo{"CharacterNames/WinMessage/Hippo"};
inline constexpr Term Macaw{"CharacterNames/WinMessage/Macaw"};
inline constexpr Term Mammoth{"CharacterNames/WinMessage/Mammoth"};
inline constexpr Term Monkey{"CharacterNames/WinMessage/Monkey"};
inline constexpr Term Quandor{"CharacterNames/WinMessage/Quandor"};
inline constexpr Term Raccoon{"CharacterNames/WinMessage/Raccoon"};
inline constexpr Term Ram{"CharacterNames/WinMessage/Ram"};
inline constexpr Term RealBunny{"CharacterNames/WinMessage/RealBunny"};
inline constexpr Term RedPanda{"CharacterNames/WinMessage/RedPanda"};
inline constexpr Term RobotMonkey{"CharacterNames/WinMessage/RobotMonkey"};
inline constexpr Term Sheep{"CharacterNames/WinMessage/Sheep"};
inline constexpr Term Skunk{"CharacterNames/WinMessage/Skunk"};
inline constexpr Term Snake{"CharacterNames/WinMessage/Snake"};
inline constexpr Term Squirrel{"CharacterNames/WinMessage/Squirrel"};
inline constexpr Term Triceratops{"CharacterNames/WinMessage/Triceratops"};
inline constexpr Term Turtle{"CharacterNames/WinMessage/Turtle"};
inline constexpr Term Zebra{"CharacterNames/WinMessage/Zebra"};
}  // namespace CharacterNames_WinMessage

namespace Emote {
inline constexpr Term Amazing{"Emote/Amazing"};
inline constexpr Term BeRightBack{"Emote/BeRightBack"};
inline constexpr Term Bomb{"Emote/Bomb"};
inline constexpr Term GlueHere{"Emote/GlueHere"};
inline constexpr Term Goodbye{"Emote/Goodbye"};
inline constexpr Term Goodgame{"Emote/Goodgame"};
inline constexpr Term GoodIdea{"Emote/GoodIdea"};
inline constexpr Term GreatRun{"Emote/GreatRun"};
inline constexpr Term Hahaha{"Emote/Hahaha"};
inline constexpr Term Hello{"Emote/Hello"};
inline constexpr Term Higher{"Emote/Higher"};
inline constexpr Term HurryUp{"Emote/HurryUp"};
inline constexpr Term Impossible{"Emote/Impossible"};
inline constexpr Term Lower{"Emote/Lower"};
inline constexpr Term MoreTraps{"Emote/MoreTraps"};
inline constexpr Term NiceOutfit{"Emote/NiceOutfit"};
inline constexpr Term No{"Emote/No"};
inline constexpr Term Noooo{"Emote/Noooo"};
inline constexpr Term NoProblem{"Emote/NoProblem"};
inline constexpr Term NotThatone{"Emote/NotThatone"};
inline constexpr Term NotThere{"Emote/NotThere"};
inline constexpr Term Okay{"Emote/Okay"};
inline constexpr Term OMG{"Emote/OMG"};
inline constexpr Term Ouch{"Emote/Ouch"};
inline constexpr Term OverHere{"Emote/OverHere"};
inline constexpr Term Rematch{"Emote/Rematch"};
inline constexpr Term SoClose{"Emote/SoClose"};
inline constexpr Term Sorry{"Emote/Sorry"};
inline constexpr Term Thanks{"Emote/Thanks"};
inline constexpr Term Thinking{"Emote/Thinking"};
inline constexpr Term TooEasy{"Emote/TooEasy"};
inline constexpr Term UhOh{"Emote/UhOh"};
inline constexpr Term WaitingForAFriend{"Emote/WaitingForAFriend"};
inline constexpr Term WellDone{"Emote/WellDone"};
inline constexpr Term WellPlayed{"Emote/WellPlayed"};
inline constexpr Term Whoops{"Emote/Whoops"};
inline constexpr Term Wow{"Emote/Wow"};
inline constexpr Term Yeah{"Emote/Yeah"};
inline constexpr Term Yes{"Emote/Yes"};
}  // namespace Emote

namespace Emote_Title {
inline constexpr Term Apologies{"Emote/Title/Apologies"};
inline constexpr Term Compliments{"Emote/Title/Compliments"};
inline constexpr Term Design{"Emote/Title/Design"};
inline constexpr Term Greetings{"Emote/Title/Greetings"};
inline constexpr Term Information{"Emote/Title/Information"};
inline constexpr Term Reactions{"Emote/Title/Reactions"};
}  // namespace Emote_Title

namespace InGameText {
inline constexpr Term _2_Turns_Left{"InGameText/_2_Turns_Left"};
inline constexpr Term _3_Turns_Left{"InGameText/_3_Turns_Left"};
inline constexpr Term Fastest_time_to_the_End_Wins{"InGameText/Fastest time to the End Wins"};
inline constexpr Term First_to_reach_the_flag_wins{"InGameText/First to reach the flag wins"};
inline constexpr Term Last_Turn{"InGameText/Last Turn"};
inline constexpr Term Tied{"InGameText/Tied"};
inline constexpr Term Time_to_Beat{"InGameText/Time to Beat"};
inline constexpr Term Tip_Hold_X_to_Run{"InGameText/Tip_Hold_X_to_Run"};
inline constexpr Term Tip_ShoulderButtonRotate{"InGameText/Tip_ShoulderButtonRotate"};
inline constexpr Term victory_message_Line_1{"InGameText/victory message Line 1"};
inline constexpr Term victory_message_Line_1_Alt_Gender{"InGameText/victory message Line 1 Alt Gender"};
inline constexpr Term victory_message_Line_1_Neutral_Gender{"InGameText/victory message Line 1 Neutral Gender"};
inline constexpr Term victory_message_Line_2{"InGameText/victory message Line 2"};
inline constexpr Term victory_message_Line_2_Other_Gender{"InGameText/victory message Line 2 Other Gender"};
}  // namespace InGameText

namespace InLobby {
inline constexpr Term autoStart{"InLobby/autoStart"};
inline constexpr Term ChallengeModeButtonText{"InLobby/ChallengeModeButtonText"};
inline constexpr Term Countdown_Go{"InLobby/Countdown Go"};
inline constexpr Term CreativeText{"InLobby/CreativeText"};
inline constexpr Term FreePlayButtonText{"InLobby/FreePlayButtonText"};
inline constexpr Term Mode{"InLobby/Mode"};
inline constexpr Term PartyText{"InLobby/PartyText"};
inline constexpr Term Starting{"InLobby/Starting"};
inline constexpr Term Voting{"InLobby/Voting"};
}  // namespace InLobby

namespace LevelNames {
inline constexpr Term Blank_Level{"LevelNames/Blank Level"};
inline constexpr Term Dance_Party{"LevelNames/Dance Party"};
inline constexpr Term Desert{"LevelNames/Desert"};
inline constexpr Term Iceberg{"LevelNames/Iceberg"};
inline constexpr Term Jungle{"LevelNames/Jungle"};
inline constexpr Term Metal_Plant{"LevelNames/Metal Plant"};
inline constexpr Term Metro{"LevelNames/Metro"};
inline constexpr Term Old_House{"LevelNames/Old House"};
inline constexpr Term Rollercoaster{"LevelNames/Rollercoaster"};
inline constexpr Term Rooftops{"LevelNames/Rooftops"};
inline constexpr Term SpaceLevel{"LevelNames/SpaceLevel"};
inline constexpr Term The_Farm{"LevelNames/The Farm"};
inline constexpr Term The_Pier{"LevelNames/The Pier"};
inline constexpr Term TheBallroom{"LevelNames/TheBallroom"};
inline constexpr Term Waterfall{"LevelNames/Waterfall"};
inline constexpr Term Windmill{"LevelNames/Windmill"};
}  // namespace LevelNames

namespace Modifiers {
inline constexpr Term Agony{"Modifiers/Agony"};
inline constexpr Term Big{"Modifiers/Big"};
inline constexpr Term CharacterBig{"Modifiers/CharacterBig"};
inline constexpr Term CharacterHuge{"Modifiers/CharacterHuge"};
inline constexpr Term CharacterSize{"Modifiers/CharacterSize"};
inline constexpr Term CharacterSizeNormal{"Modifiers/CharacterSizeNormal"};
inline constexpr Term CharacterTiny{"Modifiers/CharacterTiny"};
inline constexpr Term CharacterWayTiny{"Modifiers/CharacterWayTiny"};
inline constexpr Term ColonSpace{"Modifiers/ColonSpace"};
inline constexpr Term DanceInvincibility{"Modifiers/DanceInvincibility"};
inline constexpr Term DoNotLoadLevelSpecificModifiers{"Modifiers/DoNotLoadLevelSpecificModifiers"};
inline constexpr Term DoNotLoadModifiersDescription{"Modifiers/DoNotLoadModifiersDescription"};
inline constexpr Term DoomsdayLava{"Modifiers/DoomsdayLava"};
inline constexpr Term DoomsdayMeteors{"Modifiers/DoomsdayMeteors"};
inline constexpr Term Double{"Modifiers/Double"};
inline constexpr Term Faster{"Modifiers/Faster"};
inline constexpr Term Fastest{"Modifiers/Fastest"};
inline constexpr Term FlipBoth{"Modifiers/FlipBoth"};
inline constexpr Term FlipLeftRight{"Modifiers/FlipLeftRight"};
inline constexpr Term FlipUpDown{"Modifiers/FlipUpDown"};
inline constexpr Term Frictionless{"Modifiers/Frictionless"};
inline constexpr Term GameSpeed{"Modifiers/GameSpeed"};
inline constexpr Term Ghost{"Modifiers/Ghost"};
inline constexpr Term Gravity{"Modifiers/Gravity"};
inline constexpr Term High{"Modifiers/High"};
inline constexpr Term Huge{"Modifiers/Huge"};
inline constexpr Term Invisibility{"Modifiers/Invisibility"};
inline constexpr Term Invisible{"Modifiers/Invisible"};
inline constexpr Term JetPacksExclamation{"Modifiers/JetPacksExclamation"};
inline constexpr Term Jump_Strength{"Modifiers/Jump Strength"};
inline constexpr Term JumpHigh{"Modifiers/JumpHigh"};
inline constexpr Term JumpLow{"Modifiers/JumpLow"};
inline constexpr Term JumpNormal{"Modifiers/JumpNormal"};
inline constexpr Term Low{"Modifiers/Low"};
inline constexpr Term Medium{"Modifiers/Medium"};
inline constexpr Term MirrorControls{"Modifiers/MirrorControls"};
inline constexpr Term MirrorLevel{"Modifiers/MirrorLevel"};
inline constexpr Term ModifiersTitle{"Modifiers/ModifiersTitle"};
inline constexpr Term MoveBlockSpeed{"Modifiers/MoveBlockSpeed"};
inline constexpr Term MultiJump{"Modifiers/MultiJump"};
inline constexpr Term None{"Modifiers/None"};
inline constexpr Term Normal{"Modifiers/Normal"};
inline constexpr Term PlayerPlayerCollisions{"Modifiers/PlayerPlayerCollisions"};
inline constexpr Term PlayersCollide{"Modifiers/PlayersCollide"};
inline constexpr Term PostDeathBehaviour{"Modifiers/PostDeathBehaviour"};
inline constexpr Term PreviewInTreehouse{"Modifiers/PreviewInTreehouse"};
inline constexpr Term ProjectileExplosions{"Modifiers/ProjectileExplosions"};
inline constexpr Term ProjectileRateOfFire{"Modifiers/ProjectileRateOfFire"};
inline constexpr Term ProjectileSpeed{"Modifiers/ProjectileSpeed"};
inline constexpr Term Slower{"Modifiers/Slower"};
inline constexpr Term Slowest{"Modifiers/Slowest"};
inline constexpr Term Small{"Modifiers/Small"};
inline constexpr Term SpeedNormal{"Modifiers/SpeedNormal"};
inline constexpr Term SprintSpeed{"Modifiers/SprintSpeed"};
inline constexpr Term Tiny_Hop{"Modifiers/Tiny Hop"};
inline constexpr Term Triple{"Modifiers/Triple"};
inline constexpr Term Unlimited{"Modifiers/Unlimited"};
inline constexpr Term Walljumps{"Modifiers/Walljumps"};
inline constexpr Term WhenMoving{"Modifiers/WhenMoving"};
inline constexpr Term WhenStationary{"Modifiers/WhenStationary"};
inline constexpr Term Zombie{"Modifiers/Zombie"};
}  // namespace Modifiers

namespace Network {
inline constexpr Term AFKKicker{"Network/AFKKicker"};
inline constexpr Term All{"Network/All"};
inline constexpr Term AreYouSureCancelKick{"Network/AreYouSureCancelKick"};
inline constexpr Term AreYouSureKick{"Network/AreyousureKick"};
inline constexpr Term AreYouSureVoteToKick{"Network/AreYouSureVoteToKick"};
inline constexpr Term AutoDetect{"Network/AutoDetect"};
inline constexpr Term CameraFollows{"Network/CameraFollows"};
inline constexpr Term ChatAndEmotes{"Network/ChatAndEmotes"};
inline constexpr Term Disconnected{"Network/Disconnected"};
inline constexpr Term EmoteLimitReached{"Network/EmoteLimitReached"};
inline constexpr Term Game_In_Progress_No_Join{"Network/Game In Progress No Join"};
inline constexpr Term Host_ended_game{"Network/Host ended game"};
inline constexpr Term Kicked_By_host{"Network/Kicked By host"};
inline constexpr Term LobbyTag{"Network/LobbyTag"};
inline constexpr Term matchfull{"Network/matchfull"};
inline constexpr Term Name_Visibility{"Network/Name Visibility"};
inline constexpr Term PlayerKicked{"Network/PlayerKicked"};
inline constexpr Term PlayerVotedToKick{"Network/PlayerVotedToKick"};
inline constexpr Term Poor_Connection{"Network/Poor Connection"};
inline constexpr Term Privacy{"Network/Privacy"};
inline constexpr Term ReportPlayerSelectReason{"Network/ReportPlayerSelectReason"};
inline constexpr Term Someone_left_lobby{"Network/Someone left lobby"};
inline constexpr Term SomeoneJoined_lobby{"Network/SomeoneJoined lobby"};
inline constexpr Term Start_Hosting{"Network/Start Hosting"};
inline constexpr Term Stop_Hosting{"Network/Stop Hosting"};
inline constexpr Term Text_Chat_Disabled_in_options{"Network/Text Chat Disabled in options"};
}  // namespace Network

namespace Network_Data {
inline constexpr Term GameMode{"Network/Data/GameMode"};
}  // namespace Network_Data

namespace Network_Tag {
inline constexpr Term Beginner{"Network/Tag/Beginner"};
inline constexpr Term Competitive{"Network/Tag/Competitive"};
inline constexpr Term CustomLevels{"Network/Tag/CustomLevels"};
inline constexpr Term Fun{"Network/Tag/Fun"};
}  // namespace Network_Tag

namespace NewAdd {
inline constexpr Term ClickInputPassword{"NewAdd/ClickInputPassword"};
inline constexpr Term ClickSetPassword{"NewAdd/ClickSetPassword"};
inline constexpr Term JoinRoom{"NewAdd/JoinRoom"};
inline constexpr Term RoomPassword{"NewAdd/RoomPassword"};
inline constexpr Term RoomStatePlaying{"NewAdd/RoomStatePlaying"};
inline constexpr Term RoomStateReady{"NewAdd/RoomStateReady"};
inline constexpr Term RoomTag{"NewAdd/RoomTag"};
}  // namespace NewAdd

namespace Options {
inline constexpr Term CrossPlatformPlay{"Options/CrossPlatformPlay"};
inline constexpr Term hertz{"Options/hertz"};
}  // namespace Options

namespace Options_Options {
inline constexpr Term BackgroundAudio{"Options/Options/BackgroundAudio"};
inline constexpr Term Quality{"Options/Options/Quality"};
inline constexpr Term QualityHi{"Options/Options/QualityHi"};
inline constexpr Term QualityLo{"Options/Options/QualityLo"};
inline constexpr Term QualityMed{"Options/Options/QualityMed"};
inline constexpr Term Resolution{"Options/Options/Resolution"};
inline constexpr Term ShowVersion{"Options/Options/ShowVersion"};
inline constexpr Term vsync{"Options/Options/vsync"};
inline constexpr Term VSyncOn{"Options/Options/VSyncOn"};
inline constexpr Term VSyncOff{"Options/Options/VSyncOff"};
inline constexpr Term windowed{"Options/Options/windowed"};
}  // namespace Options_Options

namespace Options_Twitch {
inline constexpr Term Awaiting_Valid_Channel{"Options/Twitch/Awaiting Valid Channel"};
inline constexpr Term Enable_Twitch_Voting{"Options/Twitch/Enable Twitch Voting"};
inline constexpr Term Joined_Successfully{"Options/Twitch/Joined Successfully"};
inline constexpr Term Show_Twitch_Chat{"Options/Twitch/Show Twitch Chat"};
}  // namespace Options_Twitch

namespace RuleBook {
inline constexpr Term Always{"RuleBook/Always"};
inline constexpr Term ChallengeModeText{"RuleBook/ChallengeModeText"};
inline constexpr Term CreativeModeText{"RuleBook/CreativeModeText"};
inline constexpr Term Delay{"RuleBook/Delay"};
inline constexpr Term DoublePartyBoxText{"RuleBook/DoublePartyBoxText"};
inline constexpr Term FreePlayText{"RuleBook/FreePlayText"};
inline constexpr Term Game_Mode{"RuleBook/Game Mode"};
inline constexpr Term Length_Limit{"RuleBook/Length Limit"};
inline constexpr Term NoLimit{"RuleBook/NoLimit"};
inline constexpr Term Off{"RuleBook/Off"};
inline constexpr Term On{"RuleBook/On"};
inline constexpr Term PartyModeText{"RuleBook/PartyModeText"};
inline constexpr Term PiecePerRound{"RuleBook/PiecePerRound"};
inline constexpr Term Placement_Timer{"RuleBook/Placement Timer"};
inline constexpr Term Points_to_Win{"RuleBook/Points to Win"};
inline constexpr Term RunTimerLimit{"RuleBook/RunTimerLimit"};
inline constexpr Term secondsAbbreviation{"RuleBook/secondsAbbreviation"};
inline constexpr Term TwoPlayers{"RuleBook/TwoPlayers"};
}  // namespace RuleBook

namespace RuleBook_Presets {
inline constexpr Term AutoPick{"RuleBook/Presets/AutoPick"};
inline constexpr Term Disabled{"RuleBook/Presets/Disabled"};
inline constexpr Term EnablePoint{"RuleBook/Presets/EnablePoint"};
inline constexpr Term HostLoadedThreeParts{"RuleBook/Presets/HostLoadedThreeParts"};
inline constexpr Term LivesPerRound{"RuleBook/Presets/LivesPerRound"};
inline constexpr Term PartyBoxMode{"RuleBook/Presets/PartyBoxMode"};
inline constexpr Term Respawn{"RuleBook/Presets/Respawn"};
inline constexpr Term RespawnPlural{"RuleBook/Presets/RespawnPlural"};
inline constexpr Term RespawnSingular{"RuleBook/Presets/RespawnSingular"};
inline constexpr Term RespawnsPermatch{"RuleBook/Presets/RespawnsPermatch"};
inline constexpr Term RespawnsPerRound{"RuleBook/Presets/RespawnsPerRound"};
inline constexpr Term RulesetNameTooLong{"RuleBook/Presets/RulesetNameTooLong"};
inline constexpr Term Standard{"RuleBook/Presets/Standard"};
}  // namespace RuleBook_Presets

namespace Snapshot {
inline constexpr Term CodeNotValidated{"Snapshot/CodeNotValidated"};
inline constexpr Term CouldNotDelete{"Snapshot/CouldNotDelete"};
inline constexpr Term Ellipsis{"Snapshot/Ellipsis"};
inline constexpr Term Empty{"Snapshot/Empty"};
inline constexpr Term ErrorLoadingFromDisk{"Snapshot/ErrorLoadingFromDisk"};
inline constexpr Term ErrorSavingFile{"Snapshot/ErrorSavingFile"};
inline constexpr Term ErrorTooBig{"Snapshot/ErrorTooBig"};
inline constexpr Term ErrorUploadingSnapshot{"Snapshot/ErrorUploadingSnapshot"};
inline constexpr Term ErrorWhileRenamingFile{"Snapshot/ErrorWhileRenamingFile"};
inline constexpr Term FileAlreadyExists{"Snapshot/FileAlreadyExists"};
inline constexpr Term InvalidCharacters{"Snapshot/InvalidCharacters"};
inline constexpr Term InvalidCode{"Snapshot/InvalidCode"};
inline constexpr Term LevelName{"Snapshot/LevelName"};
inline constexpr Term LocalSaveIndicator{"Snapshot/LocalSaveIndicator"};
inline constexpr Term localSnapshot{"Snapshot/localSnapshot"};
inline constexpr Term LookingUpCode{"Snapshot/LookingUpCode"};
inline constexpr Term RedditShareDescriptionP1{"Snapshot/RedditShareDescriptionP1"};
inline constexpr Term RedditShareTitleP2{"Snapshot/RedditShareTitleP2"};
inline constexpr Term SavedFileAs{"Snapshot/SavedFileAs"};
inline constexpr Term SavedSnapshot{"Snapshot/SavedSnapshot"};
inline constexpr Term SaveModifiersTooltipOff{"Snapshot/SaveModifiersTooltipOff"};
inline constexpr Term SaveModifiersTooltipOn{"Snapshot/SaveModifiersTooltipOn"};
inline constexpr Term ShareableCodeClipboard{"Snapshot/ShareableCodeClipboard"};
inline constexpr Term ShareLimitMaxMessage{"Snapshot/ShareLimitMaxMessage"};
inline constexpr Term ShareLimitMessage{"Snapshot/ShareLimitMessage"};
inline constexpr Term SpecifyFilename{"Snapshot/SpecifyFilename"};
inline constexpr Term TwitterShareP1{"Snapshot/TwitterShareP1"};
inline constexpr Term TwitterShareP2{"Snapshot/TwitterShareP2"};
inline constexpr Term UploadingSnapshot{"Snapshot/UploadingSnapshot"};
}  // namespace Snapshot

namespace Stats {
inline constexpr Term Arrow{"Stats/Arrow"};
inline constexpr Term Barbwire{"Stats/Barbwire"};
inline constexpr Term Black_Hole{"Stats/Black Hole"};
inline constexpr Term BombsExploded{"Stats/BombsExploded"};
inline constexpr Term CoinsCollect{"Stats/CoinsCollect"};
inline constexpr Term Fan_Propeller{"Stats/Fan Propeller"};
inline constexpr Term Flaming_Tennisball{"Stats/Flaming Tennisball"};
inline constexpr Term Flipping_block{"Stats/Flipping block"};
inline constexpr Term HockeyPuck{"Stats/HockeyPuck"};
inline constexpr Term LargeContraptions{"Stats/LargeContraptions"};
inline constexpr Term Linear_Saw{"Stats/Linear Saw"};
inline constexpr Term Pieces_Destroyed{"Stats/Pieces Destroyed"};
inline constexpr Term PiecesGlued{"Stats/PiecesGlued"};
inline constexpr Term PiecesPlaced{"Stats/PiecesPlaced"};
inline constexpr Term Punching_Plant{"Stats/Punching Plant"};
inline constexpr Term SpikeBall{"Stats/SpikeBall"};
inline constexpr Term Spinning_Saw{"Stats/Spinning Saw"};
inline constexpr Term Spring_Bounces{"Stats/Spring Bounces"};
inline constexpr Term Teleports{"Stats/Teleports"};
inline constexpr Term Trap_points{"Stats/Trap points"};
inline constexpr Term Traps_Placed{"Stats/Traps Placed"};
}  // namespace Stats

namespace Twitch_Voting {
inline constexpr Term Num_Votes{"Twitch Voting/Num Votes"};
inline constexpr Term Num_Votes_Singular{"Twitch Voting/Num Votes Singular"};
inline constexpr Term User_Voted{"Twitch Voting/User Voted"};
}  // namespace Twitch_Voting

namespace LevelTerminal {
inline constexpr Term ModifiersEnabledNo{"LevelTerminal/ModifiersEnabledNo"};
inline constexpr Term ModifiersEnabledYes{"LevelTerminal/ModifiersEnabledYes"};
inline constexpr Term ShowAllLevels{"LevelTerminal/ShowAllLevels"};
inline constexpr Term ShowOnlyModifiers{"LevelTerminal/ShowOnlyModifiers"};
inline constexpr Term ShowWithoutModifiers{"LevelTerminal/ShowWithoutModifiers"};
}  // namespace LevelTerminal

namespace UnlockableText {
inline constexpr Term Armadillo{"UnlockableText/Armadillo"};
inline constexpr Term Brimble_Mohawk{"UnlockableText/Brimble Mohawk"};
inline constexpr Term Brimble_Suspenders{"UnlockableText/Brimble Suspenders"};
inline constexpr Term BrimbleArara{"UnlockableText/BrimbleArara"};
inline constexpr Term Bunny_Propeller{"UnlockableText/Bunny Propeller"};
inline constexpr Term Bunny_Tutu{"UnlockableText/Bunny Tutu"};
inline constexpr Term Chameleon_Cape{"UnlockableText/Chameleon Cape"};
inline constexpr Term Chameleon_Goggles{"UnlockableText/Chameleon Goggles"};
inline constexpr Term Character_Unlock_Lower_Text{"UnlockableText/Character Unlock Lower Text"};
inline constexpr Term Cobra{"UnlockableText/Cobra"};
inline constexpr Term ForPlayer{"UnlockableText/ForPlayer"};
inline constexpr Term HippoBalloon{"UnlockableText/HippoBalloon"};
inline constexpr Term HippoBoots{"UnlockableText/HippoBoots"};
inline constexpr Term HippoFloaty{"UnlockableText/HippoFloaty"};
inline constexpr Term Level_Unlock_Lower_Text{"UnlockableText/Level Unlock Lower Text"};
inline constexpr Term Outfit_Unlock_Lower_Text{"UnlockableText/Outfit Unlock Lower Text"};
inline constexpr Term Quandor_Bowtie{"UnlockableText/Quandor Bowtie"};
inline constexpr Term Quandor_Top_Hat{"UnlockableText/Quandor Top Hat"};
inline constexpr Term QuandorRaceDay{"UnlockableText/QuandorRaceDay"};
inline constexpr Term QuandorZebra{"UnlockableText/QuandorZebra"};
inline constexpr Term Raccoon_NeckTie{"UnlockableText/Raccoon NeckTie"};
inline constexpr Term Raccoon_Crown{"UnlockableText/Raccoon Crown"};
inline constexpr Term Sheep_Party_hat{"UnlockableText/Sheep Party hat"};
inline constexpr Term Sheep_Sash{"UnlockableText/Sheep Sash"};
inline constexpr Term SnakeCap{"UnlockableText/SnakeCap"};
inline constexpr Term SnakeHoverboard{"UnlockableText/SnakeHoverboard"};
inline constexpr Term SnakeScarf{"UnlockableText/SnakeScarf"};
inline constexpr Term Squirrel_Headphones{"UnlockableText/Squirrel Headphones"};
inline constexpr Term Squirrel_Rainboots{"UnlockableText/Squirrel Rainboots"};
inline constexpr Term Triceratops{"UnlockableText/Triceratops"};
inline constexpr Term TurtleHelmet{"UnlockableText/TurtleHelmet"};
inline constexpr Term TurtleNinjaStripes{"UnlockableText/TurtleNinjaStripes"};
inline constexpr Term TurtlePirateCostume{"UnlockableText/TurtlePirateCostume"};
}  // namespace UnlockableText

}  // namespace tarnwick::ScriptLocalization
