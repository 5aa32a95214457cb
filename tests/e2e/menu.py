"""The main menu and its tablet, as a newcomer reaches them: with the mouse, the keyboard and nothing else."""

from harness import answer_the_name_question

SIDEBAR = "SidebarLayer/Sidebar/Container/Pages/MainMenuHome/Keys/"


def present(device, tail, text=None):
    """Shown objects on the screen whose path ends so: the driver finds objects by name, or by their whole path."""

    def on_screen(each):
        x, y = each["screen"]
        return 0 <= x <= 1280 and 0 <= y <= 720

    found = device.shown(tail.split("/")[-1], text)
    return [each for each in found if each["path"].endswith(tail) and on_screen(each)]


def at(device, tail, text=None):
    found = present(device, tail, text)
    if len(found) != 1:
        device.fail(f"'{tail}' should find one shown object, but finds {[each['path'] for each in found]}")
    return found[0]


def reach_the_menu(device, first_time=True):
    device.wait_for_scene("MainMenu", seconds=40)
    # Windows spring open before they take a click.
    device.run(2)
    if first_time:
        device.click(device.wait_for("Agree"))
        device.run(1)
        device.click(device.wait_for("Login"))
        device.run(2)
        answer_the_name_question(device)
    device.click(device.wait_for("Start"))
    device.run(2)


def open_tablet(device):
    device.click(device.wait_for("PlayPrompt/Holder/Play"))
    device.wait_until(lambda: present(device, SIDEBAR + "PlayLocal"), "the tablet's home")
    device.run(0.5)


def back(device):
    device.press("Backspace")
    device.run(1.2)


def streaming_page(device):
    open_tablet(device)
    device.click(at(device, SIDEBAR + "Streaming"))
    device.run(1.2)
