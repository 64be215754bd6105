# SPDX-FileCopyrightText: 2026 Brindlemoor
# SPDX-License-Identifier: LicenseRef-freeware
"""The playing board on the screen: found by its background, its controls at the places
the build's table gives, scaled by the program's scale, and read back from screenshots."""

from .core import Failure
from .x11 import box, centre


class Board:
    """The open board inside the frame: left and top are the screen position of its
    client area."""

    def __init__(self, x, left, top, scale=1):
        self.x, self.left, self.top, self.scale = x, left, top, scale
        self.places = x.session.places()
        self.border = int(self.places.constant("pictureBorder"))

    @classmethod
    def find(cls, x, frame, scale=1, timeout=10):
        """The board once its background shows: the first pixels of it below and right of
        the frame's corner."""
        background = x.session.places().colour("boardBackground")
        fx, _ = x.origin(frame)

        def corner(shot):
            top = shot.find_in_column(fx + 5, background)
            left = None if top is None else shot.find_in_row(top + 5, background)
            return None if left is None else (left, top)
        _, (left, top) = x.wait_screen("the board's background did not show", corner, timeout)
        return cls(x, left, top, scale)

    @classmethod
    def open(cls, x, frame, scale=1):
        """Chooses "Start" in the frame's menu and finds the board it opens."""
        x.click_menu(frame, "MDIForm1/mnuStart", scale)
        x.wait_title(frame, "Zandrel - [Playing Board]", "Start did not open the board")
        return cls.find(x, frame, scale)

    def box(self, name):
        return box(self.left, self.top, self.places.control("Form1", name), self.scale)

    def click(self, name):
        self.x.click(*centre(self.left, self.top, self.places.control("Form1", name), self.scale))

    def space_name(self, space):
        return "Picture2" if space == "current" else "Picture1(%s)" % space

    def stone_point(self, space):
        """A stone's disc covers its picture's pixel 8,16 (left of its mark): that point on
        the screen, inside the box's border, for a space (0 to 71) or "current"."""
        x, y, _, _ = self.box(self.space_name(space))
        return x + self.scale * (self.border + 8), y + self.scale * (self.border + 16)

    def click_space(self, space):
        self.x.click(*self.stone_point(space))

    def stone(self, shot, space):
        """The colour at the space's stone point."""
        return shot.pixel(*self.stone_point(space))

    def look(self, shot, name, below=None):
        """A control's pixels, cut where a second control given below it starts (a counter
        shares its lowest row with its "Add")."""
        x, y, w, h = self.box(name)
        if below:
            h = self.box(below)[1] - y
        return shot.region(x, y, w, h)

    def space_look(self, shot, space):
        """A space's inside, within its border."""
        x, y, w, h = self.box(self.space_name(space))
        b = self.border * self.scale
        return shot.region(x + b, y + b, w - 2 * b, h - 2 * b)

    def spaces_look(self, shot):
        """The 72 spaces together, as one box."""
        places = [self.box("Picture1(%d)" % i) for i in range(72)]
        if len(places) != 72:
            raise Failure("the table does not hold the board's 72 spaces")
        x0, y0 = min(p[0] for p in places), min(p[1] for p in places)
        x1, y1 = max(p[0] + p[2] for p in places), max(p[1] + p[3] for p in places)
        return shot.region(x0, y0, x1 - x0, y1 - y0)

    def wait_stone(self, space, colours, what, timeout=10):
        """Waits for the space's stone to show one of the colours; returns (shot, colour)."""
        return self.x.wait_screen(what, lambda shot: self.stone(shot, space) in colours and self.stone(shot, space),
                                  timeout)


RED, GREEN, BLACK = (255, 0, 0), (0, 255, 0), (0, 0, 0)
