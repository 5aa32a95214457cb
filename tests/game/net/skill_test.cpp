/*
 * Checks the skill arithmetic on its own against known figures, then the tracker that feeds it
 * from match results in a hosted game. The calculator takes ratings with ranks, 1 being the best
 * and equal ranks a draw, and returns new ratings in the order given. The tracker turns scores
 * into such ranks and announces each new mean in a message, which the last test collects.
 */
#include "game/core/events/match_events.h"
#include "game/net/game_player.h"
#include "game/net/lobby_skill_tracker.h"
#include "game/net/network_player_tracker.h"
#include "support/hosted_fixture.h"

namespace tarnwick {
namespace {

TEST(SkillCalculator, MatchQualityIsThePublishedDrawChanceWhateverTheOrder) {
    const Rating fresh;
    // The last three rows hold the same three players in different orders and must agree on 0.162.
    const struct {
        std::vector<Rating> players;
        double quality;
    } cases[] = {
        {{fresh, fresh}, 0.447},
        {{fresh, fresh, fresh}, 0.200},
        {{fresh, fresh, fresh, fresh}, 0.089},
        {{{30, 2}, {20, 4}, fresh}, 0.162},
        {{fresh, {30, 2}, {20, 4}}, 0.162},
        {{{20, 4}, fresh, {30, 2}}, 0.162},
    };
    for (const auto& match : cases) {
        EXPECT_NEAR(SkillCalculator{}.MatchQuality(match.players), match.quality, 0.0005)
            << testing::PrintToString(match.players.size()) << " players, first mean " << match.players[0].mean;
    }
    // Two players: the closed form of the same density.
    const double spread = 2 * (25.0 / 6) * (25.0 / 6) + 3 * 3 + 1;
    // The means differ by 7, which gives the 49, and spread is 34.72 + 9 + 1 = 44.72. The result
    // is about 0.881 * 0.578 = 0.509.
    EXPECT_NEAR(SkillCalculator{}.MatchQuality({{31, 3}, {24, 1}}),
                std::sqrt(2 * (25.0 / 6) * (25.0 / 6) / spread) * std::exp(-49 / (2 * spread)), 1e-12);
    EXPECT_THROW(SkillCalculator{}.MatchQuality({fresh}), std::domain_error);
}

TEST(SkillCalculator, NewcomersGetTheRatingsOfThePublishedEquations) {
    // In the row {3, 1, 2} the first player came last, so the lowest mean, 18.325, stands first:
    // results are not sorted by rank.
    const struct {
        std::vector<int> ranks;
        std::vector<Rating> expected;
    } cases[] = {
        {{1, 2}, {{29.396, 7.171}, {20.604, 7.171}}},
        {{1, 1}, {{25, 6.458}, {25, 6.458}}},
        {{3, 1, 2}, {{18.325, 6.656}, {31.675, 6.656}, {25, 6.208}}},
        {{1, 1, 1}, {{25, 5.699}, {25, 5.695}, {25, 5.699}}},
        {{1, 2, 3, 4}, {{33.207, 6.348}, {27.401, 5.787}, {22.599, 5.787}, {16.793, 6.348}}},
    };
    for (const auto& match : cases) {
        SCOPED_TRACE(testing::PrintToString(match.ranks));
        std::vector<SkillCalculator::Result> results;
        for (const int rank : match.ranks) results.push_back({{}, rank});
        const auto ratings = SkillCalculator{}.NewRatings(results);
        for (std::size_t i = 0; i < results.size(); ++i) {
            EXPECT_NEAR(ratings[i].mean, match.expected[i].mean, 0.001);
            EXPECT_NEAR(ratings[i].standardDeviation, match.expected[i].standardDeviation, 0.001);
        }
    }
}

TEST(SkillCalculator, ADrawPullsUnequalPlayersTogetherAndNonsenseIsRefused) {
    // The strong player's rating is also the less certain one, so it moves further: down by about
    // 15, while the newcomer gains about 6.7.
    const Rating strong{50, 12.5};
    const auto ratings = SkillCalculator{}.NewRatings({{{}, 1}, {strong, 1}});
    EXPECT_NEAR(ratings[0].mean, 31.662, 0.001);
    EXPECT_NEAR(ratings[1].mean, 35.011, 0.001);
    EXPECT_NEAR(SkillCalculator{}.NewRatings({{strong, 1}, {{}, 1}})[1].mean, ratings[0].mean, 1e-9);

    // So expected a result carries almost no information, and the mean must stay put rather than
    // be upset by a vanishing probability.
    EXPECT_NEAR(SkillCalculator{}.NewRatings({{{200, 1}, 1}, {{1, 1}, 2}})[0].mean, 200, 1e-6) << "a foregone win";
    EXPECT_THROW(SkillCalculator{}.NewRatings({{{std::nan(""), 1}, 1}, {{}, 2}}), std::domain_error);
    EXPECT_THROW(SkillCalculator{}.NewRatings({{{}, 1}}), std::domain_error);
}

using SkillTrackerTest = HostedTest;

TEST_F(SkillTrackerTest, EachScoreCountsForItsOwnPlayerWhateverTheTurnOrder) {
    HostLocally(4);
    EnterLevel();
    const auto player = [&](int number) { return lobby->playerTracker->GetGamePlayer(number); };
    EventLog<NetworkMessageReceivedEvent> received;

    // A lone score gives nobody to compare with, and the calculator throws on one player. It must
    // leave player 1's rating fresh, or the means expected below would not match.
    GameEventManager::SendEvent(GameResultsEvent({{player(1), 9}}));
    GameEventManager::SendEvent(GameResultsEvent({{player(4), 5}, {player(1), 3}, {player(2), 5}}));
    RunFrames();

    std::map<int, double> means;
    for (const auto& e : received.events) {
        // A later message for the same player overwrites the earlier one, so the map ends with the
        // latest means.
        if (const auto* update = MessageOf<MsgPlayerSkillUpdated>(e))
            means[update->networkPlayerNumber] = update->skillMean;
    }
    // Listed as players 1, 2 and 4. Two of them share the top score of 5 and rank 1, so the score
    // of 3 ranks third, not second.
    const auto expected = SkillCalculator{}.NewRatings({{{}, 3}, {{}, 1}, {{}, 1}});
    EXPECT_EQ(means, (std::map<int, double>{{1, expected[0].mean}, {2, expected[1].mean}, {4, expected[2].mean}}));

    const auto& ratings = GameObject::FindFirstOfType<LobbySkillTracker>()->ratings;
    EXPECT_EQ(ratings[0]->mean, means[1]);
    lobby->GetLobbyPlayer(3)->RemoveFromSession();
    RunFrames(3);
    // Slots go by player number less one, so player 3 leaving empties slot 2.
    EXPECT_FALSE(ratings[2]);
}

}  // namespace
}  // namespace tarnwick
