"""Stand-ins for the plug-in server's client and for the office suite's objects the containers use."""

import re
from types import SimpleNamespace

from wrenfield_office.client import Answer


def split_lines(text):
    """The lines of a text as the server cuts them (CR LF, CR or LF; no empty line after a last break)."""
    lines, start, i = [], 0, 0
    while i < len(text):
        if text[i] in "\r\n":
            lines.append(text[start:i])
            if text[i] == "\r" and i + 1 < len(text) and text[i + 1] == "\n":
                i += 1
            start = i + 1
        i += 1
    if start < len(text):
        lines.append(text[start:])
    return lines


class FakeClient:
    """Answers the members as the server does; translate maps one line to its translation. stop_after makes
    FFStop answer 1 from that item on; out_status answers FFTextOut with another status."""

    def __init__(self, init="ok", translate=str.upper, stop_after=None, out_status="ok", chosen_pair=14):
        self.init = init
        self.chosen_pair = chosen_pair
        self.translate = translate
        self.stop_after = stop_after
        self.out_status = out_status
        self.calls = []
        self.texts_in = []
        self._text = ""
        self._stops = 0

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.calls.append("close")

    def choose_direction(self):
        self.calls.append("ChooseDirection")
        if not self.chosen_pair:
            return Answer("cancelled", 0)
        return Answer("ok", self.chosen_pair)

    def show_options(self, app_id=0):
        self.calls.append("ShowOptions")
        return Answer("ok")

    def set_direction(self, pair):
        self.calls.append(("Direction", pair))
        return Answer("ok", pair)

    def ff_init(self):
        self.calls.append("FFInit")
        return Answer(self.init)

    def set_ff_text_in(self, text):
        self.calls.append("FFTextIn")
        self.texts_in.append(text)
        self._text = text
        return Answer("ok")

    def ff_text_out(self):
        self.calls.append("FFTextOut")
        out = "".join(self.translate(line) + "\r\n" for line in split_lines(self._text))
        return Answer(self.out_status, out)

    def ff_stop(self):
        self.calls.append("FFStop")
        self._stops += 1
        return Answer("ok", 1 if self.stop_after is not None and self._stops >= self.stop_after else 0)

    def ff_finish(self):
        self.calls.append("FFFinish")
        return Answer("ok")


# ---- text documents ----

class FakeSentence:
    """A sentence range: its text with what follows up to the next sentence (marks, spaces); end is where
    the range ends."""

    def __init__(self, full, end):
        self.full = full
        self.end = end

    def getString(self):
        return self.full[:self.end]

    def goLeft(self, count, expand):
        assert expand
        self.end = max(0, self.end - count)

    def setString(self, text):
        self.full = text + self.full[self.end:]
        self.end = len(text)


class FakeTextModel:
    """A document of sentences, each "text" followed by its marks and spaces."""

    def __init__(self, pieces):
        self.ranges = []
        for piece in pieces:
            # The range takes the marks after the sentence, not the spaces (as the suite's sentences do).
            self.ranges.append(FakeSentence(piece, len(piece.rstrip(" "))))
        self.languages = []

    def text(self):
        return "".join(r.full for r in self.ranges)

    def sentences(self):
        return list(self.ranges)

    def sentences_in(self, written):
        parts = re.split(r"(?<=[.!?]) ", written.getString())
        if len(parts) < 2:
            return [written]
        rest = written.full[written.end:]
        pieces = [FakeSentence(p + " ", len(p)) for p in parts[:-1]]
        pieces.append(FakeSentence(parts[-1] + rest, len(parts[-1])))
        i = self.ranges.index(written)
        self.ranges[i:i + 1] = pieces
        return pieces

    def set_language(self, r, language_id):
        self.languages.append((r.getString(), language_id))


# ---- spreadsheets ----

class FakeCell:
    def __init__(self, log, position, kind="TEXT", text=""):
        self.log = log
        self.position = position
        self.kind = kind
        self.text = text
        self.writes = 0

    def getType(self):
        return SimpleNamespace(value=self.kind)

    def getString(self):
        self.log.append(("read", self.position))
        return self.text

    def setString(self, text):
        self.log.append(("write", self.position))
        self.writes += 1
        self.text = text


class FakeRange:
    """rows: lists of (kind, text) or plain texts."""

    def __init__(self, rows):
        self.log = []
        self.cells = {}
        for r, row in enumerate(rows):
            for c, value in enumerate(row):
                kind, text = value if isinstance(value, tuple) else ("TEXT", value)
                self.cells[(r, c)] = FakeCell(self.log, (r, c), kind, text)
        self.rows = len(rows)
        self.columns = len(rows[0]) if rows else 0

    def getRows(self):
        return SimpleNamespace(getCount=lambda: self.rows)

    def getColumns(self):
        return SimpleNamespace(getCount=lambda: self.columns)

    def getCellByPosition(self, column, row):
        return self.cells[(row, column)]

    def texts(self):
        return [[self.cells[(r, c)].text for c in range(self.columns)] for r in range(self.rows)]


# ---- presentations ----

class FakeShape:
    """A shape with a text frame holding the text, or (text None) one without a text frame."""

    def __init__(self, text):
        self.text = text
        self.reads = 0
        self.writes = 0

    def supportsService(self, name):
        return self.text is not None and name == "com.sun.star.drawing.Text"

    def getString(self):
        assert self.text is not None, "a shape without a text frame is never read"
        self.reads += 1
        return self.text

    def setString(self, text):
        assert self.text is not None, "a shape without a text frame is never written"
        self.writes += 1
        self.text = text


class FakeSlide:
    def __init__(self, shapes):
        self.shapes = shapes

    def getCount(self):
        return len(self.shapes)

    def getByIndex(self, i):
        return self.shapes[i]
