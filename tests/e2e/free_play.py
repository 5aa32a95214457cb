"""Free play's book, worked by a bot: the play sheet, after the items, and the keys on it."""

def open_play_sheet(match, bot):
    bot.press_key("R")
    match.step(40)
    # The sheet after the items is the last that the wheel reaches.
    for _ in range(12):
        bot.device.send("wheel", 1)
        match.step(30)


def press(match, bot, word):
    """Points at a key of the sheet and accepts; answers what the mode switch then reads."""
    bot.point_at(bot.device.point(word))
    match.step(6)
    bot.accept()
    match.step(10)
    return bot.device.one(word)["text"] if word == "ModeSwitch" else None
