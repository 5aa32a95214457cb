/*
 * Builds the "EmoteSystem" template: a dial with four cards around it, the phrases for three
 * situations, and the animator that opens, selects and confirms. BuildEmoteWheel puts an
 * EmoteSystem on the root, fills its fields and passes the cards to AnimateEmoteWheel, whose
 * confirm clips call back into that system when they end. Titles, emote rows, card places, labels
 * and the animator's "Direction" values share one index order, so a change of order must be made
 * in all of them.
 */
#include "content/animals/emote_wheel.h"

#include "content/screens/kit.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/character/emote_system.h"

namespace tarnwick {
namespace {

/// For the run, for building and for the hub; everything in the order up, right, down, left.
std::array<EmoteSystem::Catalogue, 3> EmoteCatalogues() {
    using enum EmoteMeanings;
    using Emotes = EmoteSystem::Emotes;
    // Shared by the run and the hub, so a change here shows in both.
    const Emotes manners{EmoteThanks, EmoteNoProblem, EmoteSorry, EmoteWhoops};
    // Row i of emotes belongs to title i: for the run, `manners` is the third row and so opens
    // under TitleApology.
    return {{
        {{TitleCompliment, TitleReactions, TitleApology, TitleInformation},
         {Emotes{EmoteGreatRun, EmoteWellPlayed, EmoteGoodGame, EmoteAmazing},
          Emotes{EmoteHahaha, EmoteOuch, EmoteExpletive, EmoteNooo}, manners,
          Emotes{EmoteSoClose, EmoteTooEasy, EmoteImpossible, EmoteHurryUp}}},
        {{TitleDesign, TitleReactions, TitleCompliment, TitleInformation},
         {Emotes{EmoteHigher, EmoteGlueHere, EmoteLower, EmoteBomb},
          Emotes{EmoteOmg, EmoteUhOh, EmoteNotThere, EmoteNotThatOne},
          Emotes{EmoteGoodIdea, EmoteWellDone, EmoteThanks, EmoteWow},
          Emotes{EmoteOverHere, EmoteMoreTraps, EmoteThinking, EmoteHurryUp}}},
        {{TitleGreetings, TitleReactions, TitleApology, TitleInformation},
         {Emotes{EmoteHello, EmoteNiceOutfit, EmoteGoodbye, EmoteGoodGame},
          Emotes{EmoteYes, EmoteYeah, EmoteNo, EmoteOkay}, manners,
          Emotes{EmoteOverHere, EmoteRematch, EmoteBeRightBack, EmoteWaitingForAFriend}}},
    }};
}

using EmoteCards = std::array<Ref<GameObject>, 4>;

Animator& AnimateEmoteWheel(EmoteSystem& wheel, GameObject& dial, const EmoteCards& cards) {
    constexpr float kConfirmTime = 0.8f;
    Animator& animator = AddAnimator(dial, Animator::Timing::Unscaled);
    animator.Clip("Closed")
        .Clip("Open", 0.2f)
        .FromAny({when::Trigger("Reset")})
        .Scale({{0, 0.6f}, {0.2f, 1}}, Ease::Back)
        .OnEnter([] { Audio::PostEvent("UI_Emote_Open"); });

    // Each direction needs its own pair of clips because the key positions differ: four cards make
    // eight clips.
    for (int chosen = 0; chosen < std::ssize(cards); ++chosen) {
        const AnimatorCondition direction = when::Equal("Direction", chosen);
        AnimationClip& select = animator.Clip("Select " + std::to_string(chosen), 0.25f);
        select.FromAny({when::Trigger("Select"), direction}).OnEnter([] { Audio::PostEvent("UI_Emote_Select"); });
        AnimationClip& confirm = animator.Clip("Confirm " + std::to_string(chosen), kConfirmTime);
        confirm.FromAny({when::Trigger("Confirm"), direction}).OnEnter([] { Audio::PostEvent("UI_Emote_Send"); });
        // The cards finish scaling at 0.15 s; the event waits for the clip's end at 0.8 s, so the
        // sent message can be read before the wheel is hidden.
        confirm.Event(kConfirmTime, wheel, &EmoteSystem::HideEmoteUI);

        // The messages fan out of their category's card; of them, the one that was sent stays.
        for (const Ref<GameObject>& card : cards) {
            // Places are read here, while building, so the cards must already stand where they
            // belong. With chosen = 1 all four start at (168, 0), and the first travels to (0,
            // 104).
            select.On(*card).Position({{0, XY(cards[chosen]->LocalPosition())}, {0.25f, XY(card->LocalPosition())}},
                                      Ease::Back);
            confirm.On(*card).Scale({{0, 1}, {0.15f, card == cards[chosen] ? 1.15f : 0.0f}}, Ease::InOut);
        }
    }
    return animator;
}

void BuildEmoteWheel(GameObject& root) {
    // Offsets from the dial's centre, y upwards. A side card's inner edge lies at 168 - 90 = 78,
    // just inside the dial's radius of 80.
    static constexpr Vec2 kCardPlaces[] = {{0, 104}, {168, 0}, {0, -104}, {-168, 0}};
    AddScreenCanvas(root, kit::kChatOrder - 1);
    auto& wheel = root.AddComponent<EmoteSystem>();
    wheel.catalogues = EmoteCatalogues();

    GameObject& holder = AddRect(root, "Wheel", Placement::Sized(530, 280));
    wheel.centerHolder = UiRect::Of(holder);
    wheel.emoteCanvasGroup = holder.AddComponent<CanvasGroup>();
    // Starts unseen; the clips only move and scale, so they never raise this alpha.
    wheel.emoteCanvasGroup->alpha = 0;
    wheel.emoteCanvasGroup->takesPointer = false;

    GameObject& dial =
        AddImage(holder, "Dial", "character/extras#emote_wheel", Placement::Sized(160, 160)).SceneObject();
    wheel.characterPortrait = AddImage(dial, "Portrait", {}, Placement::Sized(88, 88));
    wheel.characterPortrait->preserveAspect = true;
    wheel.characterPortrait->SetEnabled(false);

    EmoteCards cards;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        cards[i] = kit::Card(dial, "Card", Placement::Centered(kCardPlaces[i], {180, 58})).SceneObject();
        wheel.labels[i] = kit::Value(*cards[i], "Emote", 23, Placement::Fill({12, 6, 14, 9}));
    }
    // Must follow the loop, as the clips take their key positions from the finished cards.
    wheel.animator = AnimateEmoteWheel(wheel, dial, cards);
}

}  // namespace

void RegisterEmoteWheel() { Templates::Register("EmoteSystem", BuildEmoteWheel); }

}  // namespace tarnwick
