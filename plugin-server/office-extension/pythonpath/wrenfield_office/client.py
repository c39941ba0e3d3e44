"""The client side of the plug-in server's automation channel, with the standard library only.

The server listens on a local socket in a folder of the user's runtime folder that only the user can
enter ("wrenfield-automation/<product id>"). A request is one JSON object on one line,
{"member": ..., "value": ...}; the answer is one JSON object on one line, {"status": ..., "value": ...}.
When nobody answers, the client starts the server named by its registration record
("automation-server.conf", an "Exec=" line with the server's absolute path) and tries again for a while.
"""

import json
import os
import socket
import subprocess
import tempfile
import time

PRODUCT_ID = 19
REGISTRATION_FILE_NAME = "automation-server.conf"
# The longest answer line taken (the server's own limit).
MAX_LINE_BYTES = 16 * 1024 * 1024
# A record is a few lines; a bigger file is not ours.
MAX_RECORD_BYTES = 64 * 1024


class ServerError(Exception):
    """The server cannot be reached, or the connection broke in the middle of a call."""


class Answer:
    """One answer: its status ("ok", "refused", "cancelled", "uninitialised", "invalid", "error"), its value
    and, for errors, a message."""

    def __init__(self, status, value=None, message=""):
        self.status = status
        self.value = value
        self.message = message

    @property
    def ok(self):
        return self.status == "ok"

    def __repr__(self):
        return "Answer(%r, %r, %r)" % (self.status, self.value, self.message)


def runtime_folder():
    """The user's runtime folder, as the server finds it: $XDG_RUNTIME_DIR when it is a folder of the user,
    else "runtime-<user>" in the temporary folder."""
    folder = os.environ.get("XDG_RUNTIME_DIR", "")
    if folder:
        try:
            info = os.stat(folder)
            if os.path.isdir(folder) and info.st_uid == os.geteuid():
                return folder
        except OSError:
            pass
    try:
        import pwd
        name = pwd.getpwuid(os.geteuid()).pw_name
    except (ImportError, KeyError):
        name = str(os.geteuid())
    return os.path.join(tempfile.gettempdir(), "runtime-" + name)


def socket_path(product_id=PRODUCT_ID):
    return os.path.join(runtime_folder(), "wrenfield-automation", str(product_id))


def registration_files():
    """The user's record, then the machine's."""
    user = os.environ.get("WRENFIELD_USER_CONFIG_DIR", "")
    if not user:
        config = os.environ.get("XDG_CONFIG_HOME", "") or os.path.join(os.path.expanduser("~"), ".config")
        user = os.path.join(config, "wrenfield")
    machine = os.environ.get("WRENFIELD_MACHINE_CONFIG_DIR", "") or "/etc/xdg/wrenfield"
    return [os.path.join(os.path.normpath(user), REGISTRATION_FILE_NAME),
            os.path.join(os.path.normpath(machine), REGISTRATION_FILE_NAME)]


def read_registration(files=None):
    """The server program the first record names; raises ServerError when there is none, the record is
    malformed or its program is not an executable file."""
    for record in files if files is not None else registration_files():
        if not os.path.lexists(record):
            continue
        try:
            if os.path.getsize(record) > MAX_RECORD_BYTES:
                raise ServerError("the registration record %s is too large" % record)
            with open(record, "rb") as f:
                data = f.read(MAX_RECORD_BYTES + 1)
        except OSError as failure:
            raise ServerError("cannot read %s: %s" % (record, failure)) from failure
        program = ""
        for line in data.split(b"\n"):
            line = line.rstrip(b"\r")
            if line.startswith(b"Exec="):
                program = line[len(b"Exec="):].decode("utf-8", "replace")
        if not program or not os.path.isabs(program):
            raise ServerError("the registration record %s names no program" % record)
        if not os.path.isfile(program) or not os.access(program, os.X_OK):
            raise ServerError("the registered plug-in server %s is not a program" % program)
        return program
    raise ServerError("the plug-in server is not registered")


def start_program(program):
    """Starts the program alone (never through a shell), detached from this process."""
    subprocess.Popen([program], stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                     stderr=subprocess.DEVNULL, close_fds=True, start_new_session=True)


class ExtClient:
    """Typed calls of the automation members. Each call sends one request and waits for its answer."""

    def __init__(self, path=None, start_server=True, start_timeout=15.0, retry_interval=0.1,
                 call_timeout=None, starter=start_program, registration=None):
        self.path = path or socket_path()
        self.start_server = start_server
        self.start_timeout = start_timeout
        self.retry_interval = retry_interval
        # None waits as long as the connection stays open (a translation may take long).
        self.call_timeout = call_timeout
        self.starter = starter
        self.registration = registration
        self._socket = None
        self._buffer = b""

    # ---- connection ----

    def _try_connect(self):
        s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        try:
            s.settimeout(2.0)
            s.connect(self.path)
        except OSError:
            s.close()
            return None
        s.settimeout(self.call_timeout)
        return s

    def connect(self):
        """Connects; when nobody answers, starts the registered server and tries again until the time
        limit. Raises ServerError when the server cannot be reached."""
        if self._socket is not None:
            return
        self._socket = self._try_connect()
        if self._socket is not None:
            return
        if not self.start_server:
            raise ServerError("nobody answers on %s" % self.path)
        self.starter(read_registration(self.registration))
        deadline = time.monotonic() + self.start_timeout
        while time.monotonic() < deadline:
            time.sleep(self.retry_interval)
            self._socket = self._try_connect()
            if self._socket is not None:
                return
        raise ServerError("the plug-in server did not answer within %g seconds" % self.start_timeout)

    def close(self):
        if self._socket is not None:
            try:
                self._socket.close()
            finally:
                self._socket = None
                self._buffer = b""

    def __enter__(self):
        self.connect()
        return self

    def __exit__(self, *exc):
        self.close()

    # ---- calls ----

    def _read_line(self):
        while b"\n" not in self._buffer:
            if len(self._buffer) > MAX_LINE_BYTES:
                raise ServerError("the server's answer is too long")
            try:
                chunk = self._socket.recv(65536)
            except OSError as failure:
                raise ServerError("the connection to the plug-in server failed: %s" % failure) from failure
            if not chunk:
                raise ServerError("the plug-in server closed the connection")
            self._buffer += chunk
        line, _, self._buffer = self._buffer.partition(b"\n")
        return line

    def call(self, member, value=None):
        """One request; the answer. Raises ServerError when the connection breaks."""
        self.connect()
        request = {"member": member}
        if value is not None:
            request["value"] = value
        data = json.dumps(request, ensure_ascii=False, separators=(",", ":")).encode("utf-8") + b"\n"
        try:
            self._socket.sendall(data)
            line = self._read_line()
        except ServerError:
            self.close()
            raise
        except OSError as failure:
            self.close()
            raise ServerError("the connection to the plug-in server failed: %s" % failure) from failure
        try:
            answer = json.loads(line.decode("utf-8"))
        except ValueError as failure:
            self.close()
            raise ServerError("the plug-in server's answer is not JSON") from failure
        if not isinstance(answer, dict) or not isinstance(answer.get("status"), str):
            self.close()
            raise ServerError("the plug-in server's answer has no status")
        return Answer(answer["status"], answer.get("value"), answer.get("message", "") or "")

    def direction(self):
        return self.call("Direction")

    def set_direction(self, pair):
        return self.call("Direction", int(pair))

    def choose_direction(self):
        return self.call("ChooseDirection")

    def show_options(self, app_id=0):
        return self.call("ShowOptions", int(app_id))

    def ff_init(self):
        return self.call("FFInit")

    def ff_finish(self):
        return self.call("FFFinish")

    def ff_stop(self):
        return self.call("FFStop")

    def set_ff_text_in(self, text):
        return self.call("FFTextIn", text)

    def ff_text_out(self):
        return self.call("FFTextOut")
