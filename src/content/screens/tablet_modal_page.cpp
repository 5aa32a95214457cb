/*
 * Builds the one dialog that the tablet's screens share for editing rules and showing messages. A
 * full scrim lies behind a centred panel, and the panel holds every kind of content at once: mode
 * toggles, a plus and minus counter, a grid of choices and a plain message. The overlay component
 * keeps a reference to each part so that it can show the ones a rule needs. Presses on the
 * counter, OK and close keys all end in methods of that component.
 */
#include "content/screens/tablet_screens.h"

#include "content/screens/kit.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "game/rules/rule_rows.h"
#include "game/tablet/tablet_modal_overlay.h"
#include "game/tablet/tablet_toggle_button_group.h"

namespace tarnwick::tablet_screens {

void BuildModalOverlay(GameObject& layer, Tablet& tablet) {
    GameObject& root = AddRect(layer, "ModalOverlay");
    auto& modal = root.AddComponent<TabletModalOverlay>();
    // Stored on the tablet at once, since the builders of other screens take the dialog from
    // there.
    tablet.modalOverlay = modal;
    modal.backgroundCanvasGroup = root.AddComponent<CanvasGroup>();
    Image& scrim = AddImage(root, "Scrim", {}, Placement::Fill(), kit::kPlum.WithAlpha(0.45f));
    // The scrim covers the whole layer and takes the pointer, so a press beside the panel does not
    // reach what lies beneath.
    scrim.takesPointer = true;
    Image& panel = kit::Panel(root, "Panel", Placement::Sized(720, 400));
    GameObject& body = panel.SceneObject();
    modal.multipleChoiceCanvasGroup = body.AddComponent<CanvasGroup>();
    modal.titleText = Label(body, "Title", "", tablet_kit::kTitleSize - 4, Placement::Top(54, 26, 40));

    // The parts, of which each rule shows some.
    GameObject& toggles = AddRect(body, "Toggles", Placement::Top(66, 96, 30));
    // Each rule with modes gets its own row, and the rows are not laid out in a column: they share
    // one place, so one should show at a time.
    for (const RuleRow& rule : RuleRow::All()) {
        if (rule.kind != RuleRow::Kind::ModeAndNumber) continue;
        GameObject& row = AddRect(toggles, rule.name);
        AddRow(row, 8);
        auto& group = row.AddComponent<TabletToggleButtonGroup>();
        // Each key gives up 8 units for the gap. Four modes make keys of 152, and with three gaps
        // of 8 the row takes 632 of the 640 units.
        const float width = 640 / static_cast<float>(rule.modes.size()) - 8;
        // The index in rule.modes is the value given to the group, so reordering the modes changes
        // what each key stands for.
        for (int mode = 0; mode < std::ssize(rule.modes); ++mode) {
            const char* term = rule.modes[mode].term;
            group.Add(Key(row, term, term, Placement::Sized(width, 60), ButtonType::Transparent), mode);
        }
        modal.modeToggles.emplace_back(rule.rule, group);
    }

    GameObject& plusMinus = AddRect(body, "PlusMinus", Placement::Centered({0, -10}, {520, 80}));
    modal.plusMinusContainer = plusMinus;
    tablet_kit::IconKey(plusMinus, "Minus", "ui/icons#minus", Placement::Corner(align::kLeft, {0, 0}, {84, 76}))
        .onClick.Connect(modal, [&modal](Ref<PickCursor>) { modal.OnClickMinus(); });
    tablet_kit::IconKey(plusMinus, "Plus", "ui/icons#plus", Placement::Corner(align::kRight, {0, 0}, {84, 76}))
        .onClick.Connect(modal, [&modal](Ref<PickCursor>) { modal.OnClickPlus(); });
    kit::Well(plusMinus, "Window", Placement::Fill({100, 2, 100, 2}));
    modal.plusMinusLabel = Label(plusMinus, "Value", "", tablet_kit::kTitleSize, Placement::Fill({110, 6, 110, 6}));

    GameObject& choices = AddRect(body, "Choices", Placement::Centered({0, -30}, {660, 140}));
    modal.choiceContainer = choices;
    AddGrid(choices, {210, 60}, {10, 10}, 3);
    // Six keys fill the grid: three columns of 210 with two gaps take 650 of 660 units, and two
    // rows with one gap take 130 of 140. They start without a caption or a handler.
    for (int index = 0; index < 6; ++index) {
        modal.choiceButtons.push_back(
            Key(choices, "Choice" + std::to_string(index), "", Placement::Sized(210, 60), ButtonType::Transparent));
    }

    modal.simpleMessageContainer = AddRect(body, "Message", Placement::Fill({40, 90, 40, 110}));
    modal.simpleMessageText =
        Label(*modal.simpleMessageContainer, "Text", "", tablet_kit::kTextSize, Placement::Fill());

    // The key sits in a container of its own, so OK can be hidden as a whole while the close key,
    // a direct child of the panel, stays.
    GameObject& ok = AddRect(body, "Ok", Placement::Bottom(70, 28, 200));
    modal.okButtonContainer = ok;
    modal.okButton = Key(ok, "OkKey", "Windows/OK", Placement::Fill(), ButtonType::Simple);
    modal.okButton->onClick.Connect(modal, [&modal](Ref<PickCursor>) { modal.OnAccept(); });
    tablet_kit::IconKey(body, "Close", "ui/icons#close", Placement::Corner(align::kTopRight, {-18, -18}, {60, 56}),
                        ButtonType::Transparent)
        .onClick.Connect(modal, [&modal](Ref<PickCursor>) { modal.OnCancel(); });
}

}  // namespace tarnwick::tablet_screens
