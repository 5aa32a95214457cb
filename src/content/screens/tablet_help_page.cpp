/*
 * Builds the tablet's help screen: one page each for keyboard, pad and touch, with a pager below.
 * A table in BuildHelpScreen feeds the loop that makes the pages and lists them in the diagram
 * component. That component is the centre of the screen: the swiper and both arrow keys refer to
 * it, and it holds the page controller, the arrow keys and the page number.
 */
#include "content/screens/tablet_screens.h"

#include "content/screens/kit.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "game/tablet/help_tips_swiper.h"
#include "game/tablet/tablet_controller_diagram.h"
#include "game/tablet/tablet_help_screen.h"
#include "game/tablet/tablet_subdialog_controller.h"

namespace tarnwick::tablet_screens {
namespace {

// One row of the page table. The name serves both as the page object's name and as the end of its
// title's term: "Pad" gives "Tablet/Help/Pad". The lines own no storage, so a copy of a row must
// not outlive the table it came from.
struct HelpPage {
    const char* name;
    const char* picture;
    Vec2 size;
    std::initializer_list<const char*> lines;
};

}  // namespace

void BuildHelpScreen(Parts& parts) {
    auto& screen = AddScreen<TabletHelpScreen>(parts, "HelpScreen");
    tablet_kit::Header(screen, "Tablet/HelpTitle");
    GameObject& object = screen.SceneObject();
    auto& dialogs = AddPages(object, Placement::Fill({30, 90, 30, 80}), "Diagrams");
    GameObject& pages = dialogs.SceneObject();
    dialogs.submenuAudio = false;
    // The pages turn with the arrows and the rotate keys; Back leaves the screen from any of them.
    auto& diagram = object.AddComponent<TabletControllerDiagram>();
    diagram.subdialogController = dialogs;
    screen.helpDiagramController = diagram;
    object.AddComponent<HelpTipsSwiper>().tabletControllerDiagram = diagram;

    const HelpPage kPages[] = {
        {"Keyboard",
         "ui/tablet#keyboard",
         {420, 146},
         {"Tablet/Help/KeysMove", "Tablet/Help/KeysJump", "Tablet/Help/KeysSprint", "Tablet/Help/KeysAccept",
          "Tablet/Help/KeysBack", "Tablet/Help/KeysMouse", "Tablet/Help/KeysZoom"}},
        {"Pad",
         "ui/tablet#pad",
         {400, 220},
         {"Tablet/Help/PadMove", "Tablet/Help/PadJump", "Tablet/Help/PadSprint", "Tablet/Help/PadBack",
          "Tablet/Help/PadRotate", "Tablet/Help/PadMenu"}},
        {"Touch",
         "ui/tablet#phone",
         {440, 240},
         {"Tablet/Help/TouchMove", "Tablet/Help/TouchJump", "Tablet/Help/TouchPlace", "Tablet/Help/TouchBack"}},
    };
    for (const HelpPage& help : kPages) {
        GameObject& page = AddRect(pages, help.name);
        // The order of the table becomes the order of the pages, and its first row the page shown
        // at the start.
        diagram.subdialogs.push_back(UiRect::Of(page));
        Label(page, "Title", std::string("Tablet/Help/") + help.name, tablet_kit::kTextSize + 4,
              Placement::Top(40, 0, 40), TabletTextLabel::LabelType::Subtitle);
        // The picture is drawn 5% larger than the table says: the pad's 400 x 220 becomes 420 x
        // 231.
        Image& picture =
            AddImage(page, "Picture", help.picture, Placement::Corner(align::kLeft, {10, -10}, help.size * 1.05f));
        picture.preserveAspect = true;
        // Covers the right half of the page, 30 narrower and 60 shorter. The shift of -20 moves
        // most of that height to the top, 30 + 20 = 50, which keeps the lines below the title's
        // 40.
        GameObject& column = AddRect(page, "Lines", {{0.5f, 0}, {1, 1}, align::kCenter, {-10, -20}, {-30, -60}});
        AddColumn(column, 6, align::kCenter).stretch = true;
        for (const char* line : help.lines) {
            Label(column, "Line", line, tablet_kit::kSmallTextSize + 1, Placement::Sized(520, 44))
                .GetComponent<Text>()
                ->alignment = align::kLeft;
        }
    }
    // Needs at least one page in the list, so it has to come after the loop.
    dialogs.startingSubdialog = diagram.subdialogs.front();

    GameObject& pager = AddRect(object, "Pager", Placement::Bottom(60, 16, 300));
    diagram.prevControllerButton =
        tablet_kit::IconKey(pager, "Previous", "ui/icons#left", Placement::Corner(align::kLeft, {0, 0}, {64, 58}));
    // The handler holds a reference to the diagram, not a copy, so it works on the same page list
    // and stays valid only as long as that component lives.
    diagram.prevControllerButton->onClick.Connect(diagram, [&diagram](Ref<PickCursor>) { diagram.OnClickPrev(); });
    diagram.nextControllerButton =
        tablet_kit::IconKey(pager, "Next", "ui/icons#right", Placement::Corner(align::kRight, {0, 0}, {64, 58}));
    diagram.nextControllerButton->onClick.Connect(diagram, [&diagram](Ref<PickCursor>) { diagram.OnClickNext(); });
    // The margins of 80 keep the number clear of the keys, which take 64 at either end.
    diagram.pageNumberIndicator = kit::Value(pager, "Page", tablet_kit::kTextSize, Placement::Fill({80, 0, 80, 0}));
    parts.tablet.tabletScreens.back()->SceneObject().SetName("HelpScreen");
}

}  // namespace tarnwick::tablet_screens
