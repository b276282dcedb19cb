#!/usr/bin/env python3
"""Plays a little of a career through playtest and leaves the README's screenshots in docs/.

It needs the release build, and ImageMagick to turn the shots into JPEG files.
"""
import json
import subprocess
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
ONWARD = ["Advance\nGame", "Continue", "Finalise\nVenue", "Finalise\nPPV", "Select\nMatch", "Confirm\nMatch",
          "Confirm\nPromo", "Sim\nEvent"]


class Player:
    def __init__(self, folder):
        self.folder = Path(folder)
        self.game = subprocess.Popen([ROOT / "build/release/playtest", "--saves", folder, "--clock", "1700000000"],
                                     stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        self.send("look")

    def send(self, command):
        print(command, file=self.game.stdin, flush=True)
        self.screen = json.loads(self.game.stdout.readline())

    def boxes_of(self, label):
        return [item["box"] for item in self.screen["items"] if item.get("text") == label]

    def tap(self, *labels):
        for label in labels:
            x, y, width, height = self.boxes_of(label)[0]
            self.send(f"touch {x + width / 2} {y + height / 2}")
            self.send("wait 1000")

    def play_until(self, scene):
        """Plays on, taking the bookings as they are offered and simulating the shows."""
        while True:
            self.tap(next(label for label in ONWARD if self.boxes_of(label)))
            if self.screen["scene"] == scene:
                return

    def shot(self, name):
        png = self.folder / "shot.png"
        self.send(f"shot {png}")
        subprocess.run(["convert", png, "-resize", "960x540", "-quality", "88", ROOT / "docs" / f"{name}.jpg"], check=True)


def main():
    with tempfile.TemporaryDirectory() as folder:
        player = Player(folder)
        player.shot("title")
        player.tap("New\nGame", "ZUZ\nRuza Dezo Viruderod")
        for _ in range(48):
            player.play_until("game")

        player.tap("Feds", "Roster")
        player.shot("roster")
        player.tap("Main\nMenu")
        player.play_until("player_fed_book_singles")
        player.shot("booking")
        player.play_until("fed_event_show_card")
        player.tap("Attend\nEvent", "Watch\nFight")
        player.send("wait 70000")
        player.shot("match")


if __name__ == "__main__":
    main()
