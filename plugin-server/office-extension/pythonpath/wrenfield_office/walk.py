"""Translating a document item by item through the plug-in server.

A container holds numbered items (from 1): the sentences of a text document, the cells of a range, the
shapes of slides. It offers four operations:

    count()        the number of items
    read(index)    the item's text, or None when the item has no text (it is then neither sent nor written)
    write(index, text)
    recount()      the number of items after a write (a translation can split or join sentences)

One walk is one request bracket of the server: FFInit (a cancelled or refused FFInit ends the walk with the
document untouched), then per item FFTextIn and FFTextOut, FFStop after each item (1 ends the walk), and
FFFinish always, also after a failure.
"""


# The target language of each pair 1..51 (this module's own numbering: 0 Polish, 1 English, 2 German, 3 French,
# 4 Italian, 5 Spanish, 6 Russian; others have no office language here).
_PL, _EN, _DE, _FR, _IT, _ES, _RU = 0, 1, 2, 3, 4, 5, 6
_OTHER = -1
_PAIR_TARGETS = [
    _PL, _EN, _PL, _DE, _PL, _FR, _PL, _IT,  # 1-8
    _PL, _ES, _PL, _RU, _EN, _DE, _EN, _FR,  # 9-16
    _EN, _IT, _EN, _ES, _EN, _OTHER, _EN, _OTHER,  # 17-24
    _EN, _RU, _DE, _FR, _DE, _IT, _DE, _RU,  # 25-32
    _DE, _ES, _FR, _IT, _FR, _ES, _IT, _ES,  # 33-40
    _EN, _OTHER, _EN, _OTHER, _EN, _OTHER, _EN, _OTHER,  # 41-48
    _EN, _FR, _EN,  # bundles 49-51
]
# The word processor's language id of a target language.
_LANGUAGE_IDS = {_PL: 1045, _EN: 2057, _DE: 1031, _FR: 1036, _IT: 1040, _ES: 1034, _RU: 1049}
# The office suite's locale of a language id.
LOCALES = {1045: ("pl", "PL"), 2057: ("en", "GB"), 1031: ("de", "DE"), 1036: ("fr", "FR"),
           1040: ("it", "IT"), 1034: ("es", "ES"), 1049: ("ru", "RU")}


def pair_target_language(pair):
    if 1 <= pair <= len(_PAIR_TARGETS):
        return _PAIR_TARGETS[pair - 1]
    return _OTHER


def word_language_id(language):
    """The language id of a target language; 0 for any other language."""
    return _LANGUAGE_IDS.get(language, 0)


def _split_breaks(text):
    """The lines of a text and the breaks after them, cut as the server cuts (CR LF, CR or LF)."""
    lines, breaks = [], []
    start, i, n = 0, 0, len(text)
    while i < n:
        c = text[i]
        if c == "\r" or c == "\n":
            lines.append(text[start:i])
            if c == "\r" and i + 1 < n and text[i + 1] == "\n":
                breaks.append("\r\n")
                i += 1
            else:
                breaks.append(c)
            start = i + 1
        i += 1
    if start < n:
        lines.append(text[start:])
    return lines, breaks


def service_text(output, source):
    """The server's translation of the source as the item takes it back. The server ends every line with
    CR LF: the last one is dropped, and the breaks between lines become the item's own breaks again (a
    break that ended the source ends the translation too)."""
    if output.endswith("\r\n"):
        output = output[:-2]
    _, breaks = _split_breaks(source)
    if not breaks:
        return output
    lines = output.split("\r\n")
    result = []
    for i, line in enumerate(lines):
        if i > 0:
            result.append(breaks[min(i - 1, len(breaks) - 1)])
        result.append(line)
    if source.endswith(("\r", "\n")) and len(lines) == len(breaks):
        result.append(breaks[-1])
    return "".join(result)


class WalkResult:
    """How a walk ended: "done", "stopped" (the user aborted), "cancelled" (the pair dialog was cancelled
    or a translation was aborted), "refused" (another request runs), or "error" (with a message)."""

    def __init__(self, status, written=0, message=""):
        self.status = status
        self.written = written
        self.message = message

    def __repr__(self):
        return "WalkResult(%r, written=%d, %r)" % (self.status, self.written, self.message)


def walk(client, container):
    """Translates the container's items in place through the server (see the module's text)."""
    init = client.ff_init()
    if not init.ok:
        return WalkResult(init.status, 0, init.message)
    result = WalkResult("done")
    try:
        count = container.count()
        index = 1
        while index <= count:
            text = container.read(index)
            if text is not None and text.strip():
                sent = client.set_ff_text_in(text)
                if not sent.ok:
                    result = WalkResult(sent.status, result.written, sent.message)
                    break
                out = client.ff_text_out()
                if not out.ok:
                    # An aborted translation comes back only as far as it got: it is not written.
                    result = WalkResult(out.status, result.written, out.message)
                    break
                container.write(index, service_text(out.value or "", text))
                result.written += 1
                try:
                    recounted = container.recount()
                except Exception:  # noqa: BLE001 - a count that fails ends the walk
                    recounted = 0
                if recounted is None:
                    recounted = 0
                if recounted != count:
                    index += recounted - count
                    count = recounted
            stop = client.ff_stop()
            if stop.ok and stop.value:
                result.status = "stopped"
                break
            index += 1
    finally:
        # Also after a failure of the document or of the channel (which then goes on to the caller).
        try:
            client.ff_finish()
        except ServerError:
            pass
    return result


# ---- the containers of the three kinds of document ----

def _enum_name(value):
    return getattr(value, "value", value)


class SpreadsheetCells:
    """The cells of one or more ranges, row by row, left to right. Only text cells are read and written:
    formulas and numbers keep their contents (and empty cells stay empty)."""

    def __init__(self, ranges):
        self._ranges = []
        for r in ranges:
            rows = r.getRows().getCount()
            columns = r.getColumns().getCount()
            if rows > 0 and columns > 0:
                self._ranges.append((r, rows, columns))

    def _cell(self, index):
        i = index - 1
        for r, rows, columns in self._ranges:
            if i < rows * columns:
                return r.getCellByPosition(i % columns, i // columns)
            i -= rows * columns
        raise IndexError("no cell %d" % index)

    def count(self):
        return sum(rows * columns for _, rows, columns in self._ranges)

    def read(self, index):
        cell = self._cell(index)
        if _enum_name(cell.getType()) != "TEXT":
            return None
        return cell.getString()

    def write(self, index, text):
        cell = self._cell(index)
        if _enum_name(cell.getType()) == "TEXT":
            cell.setString(text)

    def recount(self):
        return self.count()


TEXT_SHAPE_SERVICE = "com.sun.star.drawing.Text"


class PresentationShapes:
    """The shapes of slides: every shape counts; one without text is neither read nor written. A slide
    without shapes adds nothing."""

    def __init__(self, slides):
        self._shapes = []
        for slide in slides:
            for k in range(slide.getCount()):
                self._shapes.append((slide, k))

    def _shape(self, index):
        slide, k = self._shapes[index - 1]
        return slide.getByIndex(k)

    @staticmethod
    def _has_text(shape):
        try:
            return bool(shape.supportsService(TEXT_SHAPE_SERVICE)) and bool(shape.getString())
        except Exception:  # noqa: BLE001 - a shape that cannot say has no text for us
            return False

    def count(self):
        return len(self._shapes)

    def read(self, index):
        shape = self._shape(index)
        return shape.getString() if self._has_text(shape) else None

    def write(self, index, text):
        shape = self._shape(index)
        if self._has_text(shape):
            shape.setString(text)

    def recount(self):
        return self.count()


class DocumentSentences:
    """The sentences of a text document or of its selection. The model gives the sentences as ranges
    (getString, goLeft(1, True) moving the end back one character, setString), the sentences of a range
    just written, and sets a range's language:

        model.sentences()          -> list of ranges
        model.sentences_in(range)  -> list of ranges
        model.set_language(range, language_id)

    A sentence is read without its trailing characters of code 31 or less (paragraph, cell and line
    marks), so the marks stay where they are; the written range takes the target language. After a write
    the sentence's place holds as many items as the translation has sentences, so the walk goes on with
    the sentence that followed the one written."""

    def __init__(self, model, language_id=0):
        self._model = model
        self._language_id = language_id
        self._sentences = []
        self._written = None

    def count(self):
        self._sentences = list(self._model.sentences())
        return len(self._sentences)

    def read(self, index):
        r = self._sentences[index - 1]
        text = r.getString()
        while text and ord(text[-1]) <= 31:
            r.goLeft(1, True)
            shorter = r.getString()
            if len(shorter) >= len(text):
                break
            text = shorter
        return text

    def write(self, index, text):
        r = self._sentences[index - 1]
        if self._language_id:
            self._model.set_language(r, self._language_id)
        r.setString(text)
        self._written = index

    def recount(self):
        if self._written is None:
            return len(self._sentences)
        index, self._written = self._written, None
        parts = list(self._model.sentences_in(self._sentences[index - 1])) or [self._sentences[index - 1]]
        self._sentences[index - 1:index] = parts
        return len(self._sentences)
