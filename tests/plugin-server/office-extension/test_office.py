"""The office extension end to end: the office suite runs headless with the package added to a profile of
the test's own, the test makes a text document, a spreadsheet and a presentation in it, and translates each
through a running WrenfieldExt on the real dictionaries (over its automation channel), reading the saved
document back where it checks what was stored. Exits 77 (skipped) without the suite, its Python
module, the server program or the dictionaries.

Run as a program: python3 test_office.py."""

import glob
import os
import shutil
import socket
import subprocess
import sys
import tempfile
import time
import unittest

ENGLISH_GERMAN = 14


def missing_prerequisite():
    try:
        import uno  # noqa: F401
    except ImportError:
        return "the office suite's Python module (python3-uno) is not installed"
    for program in ("soffice", "unopkg"):
        if not shutil.which(program):
            return "%s is not on the search path (libreoffice-*-nogui)" % program
    server = os.environ.get("WRENFIELD_EXT_PROGRAM", "")
    if not os.access(server, os.X_OK):
        return "no WrenfieldExt program (WRENFIELD_EXT_PROGRAM)"
    if not os.path.isfile(os.environ.get("WRENFIELD_OFFICE_EXTENSION", "")):
        return "no office extension package (WRENFIELD_OFFICE_EXTENSION)"
    if not glob.glob(os.path.join(os.environ.get("WRENFIELD_DICTIONARY_DIR", ""), "*.sg")):
        return "no dictionaries in WRENFIELD_DICTIONARY_DIR"
    return None


def file_url(path):
    import uno
    return uno.systemPathToFileUrl(path)


class OfficeEndToEnd(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        import uno
        cls.root = tempfile.mkdtemp(prefix="wrenfield-office-")
        runtime = os.path.join(cls.root, "runtime")
        os.mkdir(runtime, 0o700)
        environment = dict(os.environ, XDG_RUNTIME_DIR=runtime, QT_QPA_PLATFORM="offscreen",
                           WRENFIELD_USER_CONFIG_DIR=os.path.join(cls.root, "config"),
                           WRENFIELD_MACHINE_CONFIG_DIR=os.path.join(cls.root, "machine"),
                           XDG_CONFIG_HOME=os.path.join(cls.root, "xdg-config"),
                           XDG_DATA_HOME=os.path.join(cls.root, "xdg-data"))
        cls.socket = os.path.join(runtime, "wrenfield-automation", "19")
        cls.server = subprocess.Popen(
            [os.environ["WRENFIELD_EXT_PROGRAM"], "--data", os.environ["WRENFIELD_DICTIONARY_DIR"], "--socket",
             cls.socket, "--grace-ms", "600000"], env=environment, stdin=subprocess.DEVNULL)

        # The package goes into a profile (and, for the administrator, a shared cache) of the test's own.
        cls.settings = ["-env:UserInstallation=" + file_url(os.path.join(cls.root, "profile"))]
        shared = []
        if os.geteuid() == 0:
            cls.settings.append("-env:UNO_SHARED_PACKAGES_CACHE=" + file_url(os.path.join(cls.root, "shared")))
            shared = ["--shared"]
        subprocess.run(["unopkg", "add", *shared, "--suppress-license", *cls.settings,
                        os.environ["WRENFIELD_OFFICE_EXTENSION"]], check=True, timeout=300)

        pipe = "wrenfield-office-%d" % os.getpid()
        cls.office = subprocess.Popen(
            ["soffice", "--headless", "--invisible", "--norestore", "--nologo", *cls.settings,
             "--accept=pipe,name=%s;urp;" % pipe], stdin=subprocess.DEVNULL)
        local = uno.getComponentContext()
        resolver = local.ServiceManager.createInstanceWithContext("com.sun.star.bridge.UnoUrlResolver", local)
        deadline = time.monotonic() + 120
        while True:
            try:
                cls.context = resolver.resolve("uno:pipe,name=%s;urp;StarOffice.ComponentContext" % pipe)
                break
            except Exception:  # noqa: BLE001 - not up yet
                if time.monotonic() > deadline:
                    raise
                time.sleep(0.5)
        cls.desktop = cls.context.ServiceManager.createInstanceWithContext("com.sun.star.frame.Desktop", cls.context)
        cls.wait_for_server()

    @classmethod
    def wait_for_server(cls):
        """The server loads the dictionaries before it listens: under load that can outlast the suite's
        start, and the tests' clients do not start a server of their own."""
        deadline = time.monotonic() + 300
        while True:
            probe = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
            try:
                probe.connect(cls.socket)
                return
            except OSError:
                if cls.server.poll() is not None:
                    raise RuntimeError("WrenfieldExt ended with status %d" % cls.server.returncode)
                if time.monotonic() > deadline:
                    raise
                time.sleep(0.2)
            finally:
                probe.close()

    @classmethod
    def tearDownClass(cls):
        try:
            cls.desktop.terminate()
        except Exception:  # noqa: BLE001 - the bridge goes down with the office
            pass
        for process in (cls.office, cls.server):
            try:
                process.wait(timeout=30)
            except subprocess.TimeoutExpired:
                process.terminate()
                process.wait(timeout=30)
        shutil.rmtree(cls.root, ignore_errors=True)

    def setUp(self):
        from wrenfield_office.client import ExtClient
        self.client = ExtClient(self.socket, start_server=False)
        self.documents = []

    def tearDown(self):
        self.client.close()
        for document in self.documents:
            document.close(True)

    def new(self, kind):
        import uno
        hidden = uno.createUnoStruct("com.sun.star.beans.PropertyValue")
        hidden.Name, hidden.Value = "Hidden", True
        document = self.desktop.loadComponentFromURL("private:factory/" + kind, "_blank", 0, (hidden,))
        self.documents.append(document)
        return document

    def load(self, url):
        import uno
        hidden = uno.createUnoStruct("com.sun.star.beans.PropertyValue")
        hidden.Name, hidden.Value = "Hidden", True
        document = self.desktop.loadComponentFromURL(url, "_blank", 0, (hidden,))
        self.documents.append(document)
        return document

    def saved_and_read_back(self, document, name):
        """The document stored in the suite's own format, closed and opened again."""
        url = file_url(os.path.join(self.root, name))
        document.storeToURL(url, ())
        self.documents.remove(document)
        document.close(True)
        return self.load(url)

    def translate(self, document, selection=False):
        from wrenfield_office.hosts import translate_document
        result = translate_document(document, self.client, selection, ENGLISH_GERMAN)
        self.assertEqual(result.status, "done", result.message)
        return result

    def test_the_package_gives_the_menu_job(self):
        job = self.context.ServiceManager.createInstanceWithContext("example.orbelianworks.wrenfield.Translator",
                                                                    self.context)
        self.assertIsNotNone(job, "the package's component loads in the suite")

    def test_text_document(self):
        document = self.new("swriter")
        text = document.getText()
        text.setString("The house is small. The dog sleeps.\nThe garden is big.")
        result = self.translate(document)
        self.assertEqual(result.written, 3)
        paragraphs = document.getText().getString().split("\n")
        self.assertEqual(len(paragraphs), 2, "the paragraphs stay")
        self.assertIn("Haus", paragraphs[0])
        self.assertIn("Hund", paragraphs[0])
        self.assertIn("Garten", paragraphs[1])
        cursor = text.createTextCursor()
        cursor.gotoStart(False)
        cursor.goRight(3, True)
        self.assertEqual((cursor.CharLocale.Language, cursor.CharLocale.Country), ("de", "DE"))

    def test_spreadsheet(self):
        document = self.new("scalc")
        sheet = document.getSheets().getByIndex(0)
        sheet.getCellByPosition(0, 0).setString("The house is small.")
        sheet.getCellByPosition(1, 0).setFormula("=1+2")
        sheet.getCellByPosition(0, 1).setValue(5)
        sheet.getCellByPosition(1, 1).setString("The dog sleeps.")
        self.translate(document)
        self.assertIn("Haus", sheet.getCellByPosition(0, 0).getString())
        self.assertEqual(sheet.getCellByPosition(1, 0).getFormula(), "=1+2")
        self.assertEqual(sheet.getCellByPosition(0, 1).getValue(), 5)
        self.assertIn("Hund", sheet.getCellByPosition(1, 1).getString())

    def test_presentation(self):
        document = self.new("simpress")
        pages = document.getDrawPages()
        title = pages.getByIndex(0).getByIndex(0)
        title.setString("The house is small.")
        pages.insertNewByIndex(0)  # a second slide, whose placeholders stay empty
        self.translate(document)
        self.assertIn("Haus", title.getString())

    def test_text_document_with_headings_a_table_and_a_line_break_read_back(self):
        from com.sun.star.text.ControlCharacter import LINE_BREAK, PARAGRAPH_BREAK
        document = self.new("swriter")
        text = document.getText()
        cursor = text.createTextCursor()
        cursor.setPropertyValue("ParaStyleName", "Heading 1")
        text.insertString(cursor, "The house", False)
        text.insertControlCharacter(cursor, PARAGRAPH_BREAK, False)
        cursor.setPropertyValue("ParaStyleName", "Text Body")
        text.insertString(cursor, "The house is small.", False)
        text.insertControlCharacter(cursor, LINE_BREAK, False)
        text.insertString(cursor, "The dog sleeps.", False)
        table = document.createInstance("com.sun.star.text.TextTable")
        table.initialize(2, 2)
        text.insertTextContent(text.getEnd(), table, False)
        table.getCellByName("A1").setString("The garden is big.")
        table.getCellByName("B2").setString("The tree is green.")
        table.getCellByName("B1").setValue(5)
        text.insertString(text.getEnd(), "The dog is small.", False)
        paragraphs_before = len(self.paragraphs(document))

        self.translate(document)
        document = self.saved_and_read_back(document, "translated.odt")

        paragraphs = self.paragraphs(document)
        self.assertEqual(len(paragraphs), paragraphs_before, "no paragraph is added or lost")
        heading, body = paragraphs[0], paragraphs[1]
        self.assertEqual(heading.getPropertyValue("ParaStyleName"), "Heading 1")
        self.assertIn("Haus", heading.getString())
        # The manual line break stays a line break inside its paragraph, between the two translations.
        lines = body.getString().split("\n")
        self.assertEqual(len(lines), 2, repr(body.getString()))
        self.assertIn("Haus", lines[0])
        self.assertIn("Hund", lines[1])
        self.assertIn("Hund", paragraphs[-1].getString())
        table = document.getTextTables().getByIndex(0)
        self.assertIn("Garten", table.getCellByName("A1").getString())
        self.assertIn("Baum", table.getCellByName("B2").getString())
        self.assertEqual(table.getCellByName("B1").getValue(), 5)
        self.assertEqual(table.getCellByName("A2").getString(), "")

    @staticmethod
    def paragraphs(document):
        """The body's paragraphs (a table is not one)."""
        found = []
        parts = document.getText().createEnumeration()
        while parts.hasMoreElements():
            part = parts.nextElement()
            if part.supportsService("com.sun.star.text.Paragraph"):
                found.append(part)
        return found

    def test_spreadsheet_read_back(self):
        document = self.new("scalc")
        sheet = document.getSheets().getByIndex(0)
        sheet.getCellByPosition(0, 0).setString("The house is small.")
        sheet.getCellByPosition(1, 0).setValue(42.5)
        sheet.getCellByPosition(2, 0).setFormula("=B1*2")
        sheet.getCellByPosition(0, 1).setFormula('="The dog" & " sleeps."')
        sheet.getCellByPosition(1, 1).setString("The dog sleeps.")
        self.translate(document)
        document = self.saved_and_read_back(document, "translated.ods")
        sheet = document.getSheets().getByIndex(0)
        self.assertIn("Haus", sheet.getCellByPosition(0, 0).getString())
        self.assertEqual(sheet.getCellByPosition(1, 0).getValue(), 42.5)
        # Formulas keep their formulas (and so their results), a text result included.
        self.assertEqual(sheet.getCellByPosition(2, 0).getFormula(), "=B1*2")
        self.assertEqual(sheet.getCellByPosition(2, 0).getValue(), 85)
        self.assertEqual(sheet.getCellByPosition(0, 1).getFormula(), '="The dog" & " sleeps."')
        self.assertIn("Hund", sheet.getCellByPosition(1, 1).getString())

    def test_presentation_read_back(self):
        document = self.new("simpress")
        pages = document.getDrawPages()
        title = pages.getByIndex(0).getByIndex(0)
        title.setString("The house is small.")
        pages.insertNewByIndex(0)
        shape = document.createInstance("com.sun.star.drawing.TextShape")
        pages.getByIndex(1).add(shape)
        shape.setString("The dog sleeps.")
        self.translate(document)
        document = self.saved_and_read_back(document, "translated.odp")
        pages = document.getDrawPages()
        texts = [pages.getByIndex(p).getByIndex(k).getString()
                 for p in range(pages.getCount()) for k in range(pages.getByIndex(p).getCount())]
        self.assertTrue(any("Haus" in t for t in texts), texts)
        self.assertTrue(any("Hund" in t for t in texts), texts)

    def test_selections(self):
        # The first sentence of a text.
        document = self.new("swriter")
        document.getText().setString("The house is small. The dog sleeps.")
        cursor = document.getText().createTextCursor()
        cursor.gotoStart(False)
        cursor.gotoEndOfSentence(True)
        document.getCurrentController().select(cursor)
        self.assertEqual(self.translate(document, selection=True).written, 1)
        self.assertTrue(document.getText().getString().endswith(" The dog sleeps."))
        self.assertIn("Haus", document.getText().getString())

        # Two cells of three.
        sheets = self.new("scalc")
        sheet = sheets.getSheets().getByIndex(0)
        for column, text in enumerate(["The house.", "The dog.", "The garden."]):
            sheet.getCellByPosition(column, 0).setString(text)
        sheets.getCurrentController().select(sheet.getCellRangeByName("A1:B1"))
        self.translate(sheets, selection=True)
        self.assertIn("Hund", sheet.getCellByPosition(1, 0).getString())
        self.assertEqual(sheet.getCellByPosition(2, 0).getString(), "The garden.")

        # The current slide of two.
        slides = self.new("simpress")
        pages = slides.getDrawPages()
        pages.getByIndex(0).getByIndex(0).setString("The house is small.")
        pages.insertNewByIndex(0)
        shape = slides.createInstance("com.sun.star.drawing.TextShape")
        pages.getByIndex(1).add(shape)
        shape.setString("The dog sleeps.")
        slides.getCurrentController().setCurrentPage(pages.getByIndex(1))
        self.translate(slides, selection=True)
        self.assertIn("Hund", shape.getString())
        self.assertEqual(pages.getByIndex(0).getByIndex(0).getString(), "The house is small.")


if __name__ == "__main__":
    reason = missing_prerequisite()
    if reason:
        print("skipped: " + reason)
        sys.exit(77)
    result = unittest.main(exit=False).result
    # Without the interpreter's clean-up: tearing down the UNO bridge there now and then crashes after the
    # tests have passed.
    sys.stdout.flush()
    sys.stderr.flush()
    os._exit(0 if result.wasSuccessful() else 1)
