"""The office suite's documents as containers of the walk (walk.py), over the suite's scripting interface.

Nothing here imports the suite's modules at load time, so the module loads (and its pure parts can be
tested) without an office suite; the calls work on the suite's objects, in its own process or over a
bridge.
"""

from .client import ExtClient, ServerError
from .walk import (LOCALES, DocumentSentences, PresentationShapes, SpreadsheetCells, WalkResult,
                   pair_target_language, walk, word_language_id)

TEXT_DOCUMENT = "com.sun.star.text.TextDocument"
SPREADSHEET_DOCUMENT = "com.sun.star.sheet.SpreadsheetDocument"
PRESENTATION_DOCUMENT = "com.sun.star.presentation.PresentationDocument"
DRAWING_DOCUMENT = "com.sun.star.drawing.DrawingDocument"
DRAW_PAGE = "com.sun.star.drawing.DrawPage"


def _supports(obj, service):
    try:
        return bool(obj.supportsService(service))
    except Exception:  # noqa: BLE001
        return False


def _indexed(obj):
    """The items of an indexed container, or None when the object is none."""
    try:
        return [obj.getByIndex(i) for i in range(obj.getCount())]
    except AttributeError:
        return None


def current_selection(document):
    """What is selected in the document's window (the controller's selection, else the document's)."""
    try:
        chosen = document.getCurrentController().getSelection()
        if chosen is not None:
            return chosen
    except Exception:  # noqa: BLE001 - a document without a controller
        pass
    return document.getCurrentSelection()


# ---- text documents ----

TEXT_TABLE = "com.sun.star.text.TextTable"
PARAGRAPH = "com.sun.star.text.Paragraph"


def _region_sentences(region):
    """The sentences of a text range (the document's text is one, and so is a table's cell): paragraph by
    paragraph, the cells of a table row by row, each paragraph's sentences as cursors cut at its ends (the
    sentence moves of the suite do not cross into or over a table). A range that is part of a text (a
    selection, a sentence just written) is walked by its sentences, cut at its ends. Sentences without text
    are left out."""
    whole_text = hasattr(region, "createTextCursor") and hasattr(region, "createEnumeration")
    if not whole_text:
        return _range_sentences(region)
    parts = region.createEnumeration()
    sentences = []
    while parts.hasMoreElements():
        part = parts.nextElement()
        if _supports(part, TEXT_TABLE):
            for name in part.getCellNames():
                sentences.extend(_region_sentences(part.getCellByName(name)))
        elif _supports(part, PARAGRAPH):
            sentences.extend(_range_sentences(part))
    return sentences


def _range_sentences(region):
    """The sentences of a range within one text: cursors over each sentence, cut at the range's ends."""
    text = region.getText()
    end = region.getEnd()
    cursor = text.createTextCursorByRange(region.getStart())
    sentences = []
    while True:
        sentence = text.createTextCursorByRange(cursor.getStart())
        sentence.gotoEndOfSentence(True)
        if text.compareRegionEnds(sentence, end) < 0:
            sentence.gotoRange(end, True)
        if sentence.getString().strip():
            sentences.append(sentence)
        before = text.createTextCursorByRange(cursor.getStart())
        if not cursor.gotoNextSentence(False):
            break
        if text.compareRegionStarts(cursor, before) >= 0 or text.compareRegionStarts(cursor, end) <= 0:
            break
    return sentences


class WriterModel:
    """The sentences of a text document, or of its selected ranges."""

    def __init__(self, document, selection):
        if selection:
            ranges = _indexed(current_selection(document)) or []
            self._regions = [r for r in ranges if _has_text_range(r)]
        else:
            self._regions = [document.getText()]

    def sentences(self):
        found = []
        for region in self._regions:
            found.extend(_region_sentences(region))
        return found

    def sentences_in(self, written):
        return _region_sentences(written)

    def set_language(self, text_range, language_id):
        import uno  # the suite's module, there whenever a document is
        language, country = LOCALES[language_id]
        locale = uno.createUnoStruct("com.sun.star.lang.Locale", language, country, "")
        try:
            text_range.setPropertyValue("CharLocale", locale)
        except Exception:  # noqa: BLE001 - a range that takes no language keeps its own
            pass


def _has_text_range(obj):
    try:
        return bool(obj.getString())
    except Exception:  # noqa: BLE001
        return False


# ---- spreadsheets ----

def spreadsheet_ranges(document, selection):
    if selection:
        chosen = current_selection(document)
        ranges = _indexed(chosen) if _supports(chosen, "com.sun.star.sheet.SheetCellRanges") else [chosen]
        usable = []
        for r in ranges or []:
            try:
                r.getRows()
                usable.append(r)
            except Exception:  # noqa: BLE001 - a selected shape or chart is no range
                pass
        return usable
    sheet = document.getCurrentController().getActiveSheet()
    cursor = sheet.createCursor()
    cursor.gotoStartOfUsedArea(False)
    cursor.gotoEndOfUsedArea(True)
    return [cursor]


# ---- presentations ----

def presentation_slides(document, selection):
    if selection:
        controller = document.getCurrentController()
        try:
            chosen = _indexed(controller.getSelection()) or []
        except Exception:  # noqa: BLE001
            chosen = []
        pages = [p for p in chosen if _supports(p, DRAW_PAGE)]
        return pages or [controller.getCurrentPage()]
    return _indexed(document.getDrawPages()) or []


# ---- one request ----

def document_kind(document):
    if _supports(document, TEXT_DOCUMENT):
        return "text"
    if _supports(document, SPREADSHEET_DOCUMENT):
        return "spreadsheet"
    if _supports(document, PRESENTATION_DOCUMENT) or _supports(document, DRAWING_DOCUMENT):
        return "presentation"
    return None


def make_container(document, selection, pair):
    kind = document_kind(document)
    if kind == "text":
        language_id = word_language_id(pair_target_language(pair))
        return DocumentSentences(WriterModel(document, selection), language_id)
    if kind == "spreadsheet":
        return SpreadsheetCells(spreadsheet_ranges(document, selection))
    if kind == "presentation":
        return PresentationShapes(presentation_slides(document, selection))
    return None


def translate_document(document, client, selection, pair):
    """One request over the document (or its selection) with the pair. The result says how it ended."""
    container = make_container(document, selection, pair)
    if container is None:
        return WalkResult("invalid", 0, "this document cannot be translated")
    direction = client.set_direction(pair)
    if not direction.ok:
        return WalkResult(direction.status, 0, direction.message)
    # The document is not locked: the user sees each item change as it is written.
    return walk(client, container)


__all__ = ["ExtClient", "ServerError", "WriterModel", "document_kind", "make_container", "presentation_slides",
           "spreadsheet_ranges", "translate_document"]
