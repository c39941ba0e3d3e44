"""The menu commands of the extension's component, over a stand-in office (its scripting modules replaced by
stubs) and a stand-in server."""

import sys
import types
import unittest
from types import SimpleNamespace

from fakes import FakeClient, FakeRange
from wrenfield_office.client import ServerError


def load_component():
    """The component module, with stubs for the suite's modules where the suite's are not there."""
    try:
        import unohelper  # noqa: F401
        from com.sun.star.task import XJobExecutor  # noqa: F401
    except ImportError:
        unohelper = types.ModuleType("unohelper")

        class Base:
            pass

        class XJobExecutor:
            pass

        unohelper.Base = Base

        class ImplementationHelper:
            def addImplementation(self, *args):
                pass

        unohelper.ImplementationHelper = ImplementationHelper
        sys.modules["unohelper"] = unohelper
        for name in ("com", "com.sun", "com.sun.star", "com.sun.star.task"):
            sys.modules.setdefault(name, types.ModuleType(name))
        sys.modules["com.sun.star.task"].XJobExecutor = XJobExecutor
    import wrenfield_translator
    return wrenfield_translator


class FakeSpreadsheet:
    def __init__(self, rows):
        self.cells = FakeRange(rows)
        cursor = self.cells
        cursor.gotoStartOfUsedArea = lambda expand: None
        cursor.gotoEndOfUsedArea = lambda expand: None
        sheet = SimpleNamespace(createCursor=lambda: cursor)
        self.controller = SimpleNamespace(getActiveSheet=lambda: sheet)

    def supportsService(self, name):
        return name == "com.sun.star.sheet.SpreadsheetDocument"

    def getCurrentController(self):
        return self.controller


def context_of(document):
    desktop = SimpleNamespace(getCurrentComponent=lambda: document, getCurrentFrame=lambda: None)
    manager = SimpleNamespace(createInstanceWithContext=lambda name, ctx: desktop)
    return SimpleNamespace(ServiceManager=manager)


class Commands(unittest.TestCase):
    def setUp(self):
        self.component = load_component()
        self.component._direction = 0

    def test_translate_asks_for_the_direction_once(self):
        sheet = FakeSpreadsheet([["one", "two"]])
        client = FakeClient()
        self.component.run_command(context_of(sheet), "document", client)
        self.assertEqual(sheet.cells.texts(), [["ONE", "TWO"]])
        self.assertEqual(client.calls[:3], ["ChooseDirection", ("Direction", 14), "FFInit"])
        # The direction chosen is kept for the session.
        again = FakeClient()
        self.component.run_command(context_of(FakeSpreadsheet([["x"]])), "document", again)
        self.assertNotIn("ChooseDirection", again.calls)
        self.assertEqual(again.calls[0], ("Direction", 14))

    def test_a_cancelled_direction_touches_nothing(self):
        sheet = FakeSpreadsheet([["one"]])
        client = FakeClient(chosen_pair=0)
        self.component.run_command(context_of(sheet), "document", client)
        self.assertEqual(sheet.cells.texts(), [["one"]])
        self.assertEqual(client.calls, ["ChooseDirection", "close"])

    def test_direction_and_options_commands(self):
        client = FakeClient(chosen_pair=13)
        self.component.run_command(context_of(None), "direction", client)
        self.assertEqual(self.component._direction, 13)
        client = FakeClient()
        self.component.run_command(context_of(None), "options", client)
        self.assertEqual(client.calls, ["ShowOptions", "close"])

    def test_a_refused_request_is_told(self):
        told = []
        shown = self.component._message
        self.component._message = lambda ctx, text: told.append(text)
        self.component._direction = 14
        sheet = FakeSpreadsheet([["one"]])
        try:
            self.component.run_command(context_of(sheet), "document", FakeClient(init="refused"))
        finally:
            self.component._message = shown
        self.assertEqual(sheet.cells.texts(), [["one"]])
        self.assertEqual(len(told), 1)
        self.assertIn("busy", told[0])

    def test_an_unreachable_server_is_told_not_raised(self):
        class Unreachable(FakeClient):
            def __enter__(self):
                raise ServerError("the plug-in server is not registered")

        told = []
        shown = self.component._message
        self.component._message = lambda ctx, text: told.append(text)
        try:
            self.component.run_command(context_of(FakeSpreadsheet([["one"]])), "document", Unreachable())
        finally:
            self.component._message = shown
        self.assertEqual(len(told), 1)
        self.assertIn("not registered", told[0])


if __name__ == "__main__":
    unittest.main()
