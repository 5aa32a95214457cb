/*
 * Checks the translation between tag names and bit masks, and the two tests that decide whether a
 * collision counts. Names are looked up whole in a table of known combinations. A combination
 * missing from it is still worked out but reported, and a wholly unknown name throws.
 */
#include "game/character/collision_tag.h"

#include "support/engine_fixture.h"

namespace tarnwick {
namespace {

using CollisionTags = EngineTest;

// Each name adds its bits: Solid and Hazard give 128 + 256 = 384 in either order. "Hazard_Solid"
// comes twice in the list to show that it is reported only the first time.
TEST_F(CollisionTags, NamesTurnIntoBitsAndAnUnexpectedOneIsReportedOnce) {
    for (const auto& [names, bits] : {std::pair("Untagged", 1),
                                      {"Player_Body", 65568},
                                      {"Solid,Hazard", 384},
                                      {" SpecialButton", 67108864},
                                      {"Hazard_Solid", 384},
                                      {"Hazard_Solid", 384}}) {
        EXPECT_EQ(static_cast<int>(TagComparer::GetMaskFromTagList(names)), bits) << names;
    }
    EXPECT_EQ(Logged("Hazard_Solid was not in PossibleTags"), 1);
    EXPECT_THROW(TagComparer::GetMaskFromTagList("Solid, Hazard"), std::out_of_range);
    // The failed lookup of " Hazard" must not have left an entry behind, or the next lookup would
    // succeed.
    EXPECT_FALSE(TagComparer::CompoundTags().contains(" Hazard"));
}

TEST_F(CollisionTags, AnObjectsNameAndBitsAgreeWithoutComplaint) {
    // Bits become a name on the object and are then computed back from it, so both directions have
    // to agree.
    for (const Tag tags : {Tag::Solid | Tag::Player, Tag::Solid | Tag::BlockProjectiles | Tag::NoAttach}) {
        EXPECT_EQ(SetCollisionTag(GameObject::Create("Thing"), tags).CalculateBitMask(), tags);
    }
    EXPECT_EQ(Logged("PossibleTags"), 0);
}

TEST_F(CollisionTags, TheTwoTestsDifferOnlyForWhatIsInBothMasks) {
    const TagComparer sensor{Tag::Player, Tag::Hazard, Tag::NoAttach};
    // Starts as true so that the false expected below proves the call wrote it.
    bool matched = true;
    // DoTagMatch answers whether to ignore, and reports a match through its last argument. For a
    // tag in both masks the ignored part wins here, while in ShouldIgnoreCollision the wanted part
    // wins.
    EXPECT_TRUE(TagComparer::DoTagMatch(sensor, "Hazard_NoAttach", matched));
    EXPECT_FALSE(matched);
    EXPECT_FALSE(TagComparer::ShouldIgnoreCollision(sensor, "Hazard_NoAttach"));
    EXPECT_TRUE(TagComparer::ShouldIgnoreCollision(sensor, Tag::NoAttach));
    EXPECT_FALSE(TagComparer::DoTagMatch(sensor, Tag::Hazard, matched));
    EXPECT_TRUE(matched);
}

}  // namespace
}  // namespace tarnwick
