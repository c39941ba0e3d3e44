"""The translator's commands in the office suite: translate the document or the selection, choose the
direction, show the options. The menu entries (Addons.xcu) call the job with the command as argument;
the work is done by the plug-in server WrenfieldExt, reached through its automation channel."""

import unohelper
from com.sun.star.task import XJobExecutor

from wrenfield_office.client import ExtClient, ServerError
from wrenfield_office.hosts import translate_document

IMPLEMENTATION_NAME = "example.orbelianworks.wrenfield.Translator"

# The direction chosen in this office session; 0 until the user chose one.
_direction = 0


def _message(ctx, text):
    """Shows the text in a message box of the office's current window; nothing when there is none."""
    try:
        smgr = ctx.ServiceManager
        desktop = smgr.createInstanceWithContext("com.sun.star.frame.Desktop", ctx)
        frame = desktop.getCurrentFrame()
        if frame is None:
            return
        toolkit = smgr.createInstanceWithContext("com.sun.star.awt.Toolkit", ctx)
        from com.sun.star.awt.MessageBoxType import WARNINGBOX
        box = toolkit.createMessageBox(frame.getContainerWindow(), WARNINGBOX, 1, "Wrenfield", text)
        box.execute()
    except Exception:  # noqa: BLE001 - headless: nobody to tell
        pass


def _choose_direction(client):
    """The server's pair dialog; the chosen pair is kept for the session. 0 when cancelled."""
    global _direction
    answer = client.choose_direction()
    if answer.ok and answer.value:
        _direction = int(answer.value)
        return _direction
    return 0


def run_command(ctx, command, client=None):
    """Runs one menu command: "document", "selection", "direction" or "options"."""
    client = client or ExtClient()
    try:
        with client:
            if command == "options":
                client.show_options()
                return
            if command == "direction":
                _choose_direction(client)
                return
            if command not in ("document", "selection"):
                return
            smgr = ctx.ServiceManager
            desktop = smgr.createInstanceWithContext("com.sun.star.frame.Desktop", ctx)
            document = desktop.getCurrentComponent()
            if document is None:
                return
            pair = _direction or _choose_direction(client)
            if not pair:
                return  # the pair dialog was cancelled: nothing is touched
            result = translate_document(document, client, command == "selection", pair)
            if result.status == "error":
                _message(ctx, "The translation failed: %s" % result.message)
            elif result.status == "invalid":
                _message(ctx, "The translator cannot translate this: %s" % result.message)
            elif result.status == "refused":
                _message(ctx, "The translator is busy with another translation. Try again when it has ended.")
            elif result.status == "uninitialised":
                _message(ctx, "The translator could not load its settings and dictionaries.")
    except ServerError as failure:
        _message(ctx, "The translator cannot be reached: %s" % failure)


class TranslatorJob(unohelper.Base, XJobExecutor):
    def __init__(self, ctx):
        self.ctx = ctx

    def trigger(self, argument):
        run_command(self.ctx, argument)


g_ImplementationHelper = unohelper.ImplementationHelper()
g_ImplementationHelper.addImplementation(TranslatorJob, IMPLEMENTATION_NAME, ("com.sun.star.task.Job",))
