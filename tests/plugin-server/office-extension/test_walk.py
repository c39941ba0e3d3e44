"""The walk of the office extension over fake containers and a fake server: one table of cases."""

import unittest

from fakes import FakeClient, FakeRange, FakeShape, FakeSlide, FakeTextModel
from wrenfield_office.walk import (DocumentSentences, PresentationShapes, SpreadsheetCells, pair_target_language,
                                   service_text, walk, word_language_id)


class Broken(Exception):
    pass


def sentences(pieces, language_id=0):
    model = FakeTextModel(pieces)
    return model, DocumentSentences(model, language_id)


class WalkTable(unittest.TestCase):
    def test_cases(self):
        translations = {"First.": "Erstens. Zweitens.", "Next.": "Weiter."}

        def paragraph_mark():
            model, container = sentences(["Hello world.\r", "Good day.\r"], 1031)
            client = FakeClient()
            result = walk(client, container)
            self.assertEqual(result.status, "done")
            self.assertEqual(client.texts_in, ["Hello world.", "Good day."])
            self.assertEqual(model.text(), "HELLO WORLD.\rGOOD DAY.\r")
            self.assertEqual(model.languages, [("Hello world.", 1031), ("Good day.", 1031)])

        def split_sentence():
            model, container = sentences(["First. ", "Next."])
            client = FakeClient(translate=lambda line: translations[line])
            walk(client, container)
            self.assertEqual(client.texts_in, ["First.", "Next."], "the sentence after the one written is next")
            self.assertEqual(model.text(), "Erstens. Zweitens. Weiter.")

        def selection_row_by_row():
            cells = FakeRange([["a", "b", "c"], ["d", "e", "f"]])
            client = FakeClient()
            walk(client, SpreadsheetCells([cells]))
            self.assertEqual([p for what, p in cells.log if what == "read"],
                             [(0, 0), (0, 1), (0, 2), (1, 0), (1, 1), (1, 2)])
            self.assertEqual(cells.texts(), [["A", "B", "C"], ["D", "E", "F"]])

        def formulas_and_numbers_untouched():
            cells = FakeRange([[("TEXT", "word"), ("FORMULA", "=A1"), ("VALUE", "5"), ("EMPTY", "")]])
            client = FakeClient()
            walk(client, SpreadsheetCells([cells]))
            self.assertEqual(client.texts_in, ["word"])
            self.assertEqual(cells.texts(), [["WORD", "=A1", "5", ""]])
            self.assertEqual([c.writes for c in cells.cells.values()], [1, 0, 0, 0])

        def slides():
            empty = FakeShape(None)
            deck = [FakeSlide([FakeShape("Title"), empty]), FakeSlide([]), FakeSlide([FakeShape("End")])]
            container = PresentationShapes(deck)
            self.assertEqual(container.count(), 3, "the shape without text counts, the empty slide adds none")
            client = FakeClient()
            walk(client, container)
            self.assertEqual(client.texts_in, ["Title", "End"])
            self.assertEqual((empty.reads, empty.writes), (0, 0))
            self.assertEqual(client.calls.count("FFStop"), 3)
            self.assertEqual([s.text for s in deck[0].shapes + deck[2].shapes], ["TITLE", None, "END"])

        def stop_after_second_item():
            cells = FakeRange([["a", "b", "c", "d"]])
            client = FakeClient(stop_after=2)
            result = walk(client, SpreadsheetCells([cells]))
            self.assertEqual(result.status, "stopped")
            self.assertEqual(result.written, 2)
            self.assertEqual(cells.texts(), [["A", "B", "c", "d"]])
            self.assertEqual(client.calls[-2:], ["FFStop", "FFFinish"])

        def aborted_translation_not_written():
            cells = FakeRange([["a", "b"]])
            client = FakeClient(out_status="cancelled")
            result = walk(client, SpreadsheetCells([cells]))
            self.assertEqual(result.status, "cancelled")
            self.assertEqual(cells.texts(), [["a", "b"]])
            self.assertEqual(client.calls, ["FFInit", "FFTextIn", "FFTextOut", "FFFinish"])

        def finish_after_exception():
            class Failing(SpreadsheetCells):
                def write(self, index, text):
                    if index == 2:
                        raise Broken("the document went away")
                    super().write(index, text)

            cells = FakeRange([["a", "b", "c"]])
            client = FakeClient()
            with self.assertRaises(Broken):
                walk(client, Failing([cells]))
            self.assertEqual(client.calls[-1], "FFFinish")
            self.assertEqual(client.calls.count("FFFinish"), 1)
            self.assertEqual(cells.texts(), [["A", "b", "c"]])

        def cancelled_init():
            model, container = sentences(["Hello.\r"])
            cells = FakeRange([["a"]])
            for c in (container, SpreadsheetCells([cells])):
                client = FakeClient(init="cancelled")
                result = walk(client, c)
                self.assertEqual(result.status, "cancelled")
                self.assertEqual(client.calls, ["FFInit"])
            self.assertEqual(model.text(), "Hello.\r")
            self.assertEqual(cells.log, [])

        def added_line_end_dropped():
            cells = FakeRange([["one", "two\nlines", "end\n", "win\r\ndows"]])
            client = FakeClient()
            walk(client, SpreadsheetCells([cells]))
            self.assertEqual(cells.texts(), [["ONE", "TWO\nLINES", "END\n", "WIN\r\nDOWS"]])

        cases = [paragraph_mark, split_sentence, selection_row_by_row, formulas_and_numbers_untouched, slides,
                 stop_after_second_item, aborted_translation_not_written, finish_after_exception, cancelled_init,
                 added_line_end_dropped]
        for case in cases:
            with self.subTest(case.__name__):
                case()


class ServiceText(unittest.TestCase):
    def test_line_ends(self):
        table = [
            ("Das Haus.\r\n", "The house.", "Das Haus."),
            ("Das Haus.", "The house.", "Das Haus."),
            ("A\r\nB\r\n", "a\nb", "A\nB"),
            ("A\r\n\r\nB\r\n", "a\r\rb", "A\r\rB"),
            ("A\r\n", "a\n", "A\n"),
            ("A\r\n\r\n", "a\n\n", "A\n\n"),
            ("", "a", ""),
        ]
        for output, source, expected in table:
            with self.subTest(source=source):
                self.assertEqual(service_text(output, source), expected)

    def test_target_language_ids(self):
        self.assertEqual(word_language_id(pair_target_language(13)), 2057)  # German to English: British English
        self.assertEqual(word_language_id(pair_target_language(14)), 1031)
        self.assertEqual(word_language_id(pair_target_language(22)), 0)  # Portuguese has none
        self.assertEqual(word_language_id(pair_target_language(0)), 0)


if __name__ == "__main__":
    unittest.main()
