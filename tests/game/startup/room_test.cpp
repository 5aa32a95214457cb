/*
 * Checks room data, the room list, request helpers and the word filter on values made in place,
 * without sending a request. Most tests build an input, call one function and compare the complete
 * result, so order and exact text matter. The word filter tests run on the engine fixture, and the
 * one for the cache needs a frame to pass between its entries.
 */
#include "game/services/cloud_config.h"
#include "game/services/room_manager.h"
#include "game/services/web_request_component.h"
#include "game/startup/record_data_manager.h"
#include "game/startup/ui_room_list_window.h"
#include "game/startup/word_filter.h"
#include "support/engine_fixture.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;

// Each room holds at most five, so a player count of 5 makes a full room and 4 leaves one place.
RoomData Room(std::string uuid, std::uint32_t players, std::string password = "", RoomState state = RoomState::Ready) {
    return {.roomUuid = uuid,
            .roomPassword = password,
            .roomMaxPlayers = 5,
            .roomState = state,
            .roomCurrentPlayers = players};
}

TEST(RoomData, PropertiesTravelInTheirOrderAndABrokenSetChangesNothing) {
    RoomData room{.roomMode = 2, .roomCurrentPlayers = 3, .roomTag = "Fun", .allPlayerInfo = {{{2, "id", "安"}}}};
    RoomCustomProperties properties = room.GetCustomProperties();
    const RoomCustomProperties expected{
        {"GameMode", "2"},         {"State", "1"},
        {"CurPlayerCount", "3"},   {"GameTag", "Fun"},
        {"GameWinScore", "5"},     {"RoomGameNum", "12"},
        {"HaveModifier", "False"}, {"PlayersInfo", R"({"allPlayer":[{"netId":2,"qUibUuid":"id","nickname":"安"}]})"},
        {"RoomHander", "默认房主"}};
    EXPECT_EQ(properties, expected);

    RoomData read;
    ASSERT_TRUE(read.SetCustomProperties(properties));
    EXPECT_EQ(read.GetNetIDNickname(2), "安");
    // Changes a valid property alongside the broken one. If the set were applied piece by piece,
    // roomMode would become 1; the last check expects it still to be 2.
    properties["GameMode"] = "1";
    // Three ways to be wrong: no JSON at all, an array where an object belongs, and a text where
    // the number should be.
    for (const char* broken : {"", "[]", R"({"allPlayer":[{"netId":"two"}]})"}) {
        properties["PlayersInfo"] = broken;
        EXPECT_FALSE(read.SetCustomProperties(properties)) << broken;
    }
    EXPECT_EQ(read.roomMode, 2);
}

TEST(RoomData, TheReconnectRecordKeepsItsForm) {
    const std::string json = R"({"roomUUID":"R","hostIP":"h","hostPort":7,"playerIDList":["a","b"],)"
                             R"("localPlayerID":"b","localSelectPlayer":"SHEEP"})";
    // Compared as text, so the order of the keys and the absence of spaces are part of the form to
    // keep.
    EXPECT_EQ(ContinueRoomInfo::FromJson(json)->ToJson(), json);
    EXPECT_FALSE(ContinueRoomInfo::FromJson(""));
}

TEST(RoomList, JoinableRoomsComeFirstAndOnlyOpenOnesAreJoinedQuickly) {
    // None of these suits a quick join: one is in play, one has five of five players and one asks
    // for a password.
    std::vector rooms{Room("playing", 2, "", RoomState::Gameing), Room("full", 5), Room("locked", 2, "***")};
    EXPECT_FALSE(RoomManager::GetCanRandomJoinRoom(rooms));
    rooms.push_back(Room("open", 4));
    EXPECT_EQ(RoomManager::GetCanRandomJoinRoom(rooms)->roomUuid, "open");

    UIRoomListWindow::SortRooms(rooms);
    std::vector<std::string> order;
    for (const RoomData& room : rooms) order.push_back(room.roomUuid);
    // The locked room comes ahead of the full one because a player with the password can still
    // enter it. The room in play comes last although it has places left.
    EXPECT_THAT(order, ElementsAre("open", "locked", "full", "playing"));
}

TEST(RoomList, ThePageStaysWithinTheRoomsThereAre) {
    RoomManager manager;
    manager.SetTotalRoomCount(60);
    manager.SetPageIndex(7);
    // Page 7 lies beyond the end of 60 rooms and falls back to the last page, 3. With no rooms at
    // all the page is 1, not 0.
    EXPECT_EQ(manager.PageIndex(), 3);
    manager.SetTotalRoomCount(0);
    EXPECT_EQ(manager.PageIndex(), 1);
}

TEST(RoomRequests, LogsHoldNoSecretAndACodeCannotLeaveItsPath) {
    // In turn: an escaped quote does not end the value, keys match in either case and with spaces
    // around the colon, empty and null values stay as they are, and a value cut off before its
    // closing quote is masked to the end.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"joinCode":"a\"b","name":"x"})", R"({"joinCode":"***","name":"x"})"},
        {R"({"JoinCode" : "ab","ticket":"t"})", R"({"JoinCode" : "***","ticket":"***"})"},
        {R"({"joinCode":"","ticket":null})", R"({"joinCode":"","ticket":null})"},
        {R"({"joinCode":"cut of)", R"({"joinCode":"***)"},
    };
    for (const auto& [json, masked] : cases) EXPECT_EQ(WebRequestComponent::MaskSecrets(json), masked);

    // The slash, space and question mark are encoded, so the code remains a single path segment.
    // Two dots contain nothing to encode and would still climb a level, so they are replaced by a
    // dash.
    EXPECT_EQ(CloudConfig::RoomUrl("../a b?c"), "/service/rooms/..%2Fa%20b%3Fc");
    EXPECT_EQ(CloudConfig::RoomUrl(".."), "/service/rooms/-");
}

using WordFilterTest = EngineTest;

TEST_F(WordFilterTest, TheCacheForgetsWhatWasUsedLongestAgo) {
    WordFilterCache cache;
    // Fills the cache with 256 entries, all used in the same frame, so the later ones can differ
    // from them in age.
    for (int i = 0; i < 256; ++i) cache.CacheWordFilterResult(std::to_string(i), "out");
    RunFrames();
    // Entry "0" keeps its first result, "out", but counts as freshly used. Adding "new" therefore
    // pushes out "1", and the text of 33 characters is not stored at all.
    cache.CacheWordFilterResult("0", "other");
    cache.CacheWordFilterResult("new", "out");
    cache.CacheWordFilterResult(std::string(33, 'x'), "out");
    EXPECT_EQ(cache.TryGetCachedString("0"), "out");
    EXPECT_FALSE(cache.TryGetCachedString("1") || cache.TryGetCachedString(std::string(33, 'x')));
    EXPECT_TRUE(cache.TryGetCachedString("2"));
}

TEST_F(WordFilterTest, QueriesArePackedIntoBatchesAndAnsweredInOrder) {
    std::vector<std::string> answers;
    const auto note = [&](const std::string& text) { answers.push_back(text); };
    const auto batches = WordFilter::PackBatches(
        {{std::string(1022, 'a'), note}, {std::string(1024, 'b'), note}, {"坏蛋", note}, {"ok", note}});
    ASSERT_EQ(batches.size(), 2u);
    // Each line of the response answers the next query in the batch, and the newline at the end
    // does not produce a third answer.
    WordFilter::ProcessBatchedWordFilterResponse(batches[1], "**\nok\n");
    EXPECT_THAT(answers, ElementsAre("**", "ok"));
}

}  // namespace
}  // namespace tarnwick
