"""The extension's client of the automation channel against a stand-in server on a local socket."""

import json
import os
import socket
import stat
import sys
import tempfile
import textwrap
import threading
import unittest

from wrenfield_office.client import ExtClient, ServerError, read_registration, runtime_folder, socket_path


def serve(path, answers, requests, close_after=None):
    """Serves one connection on the path: records each request and answers from the list."""
    listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    listener.bind(path)
    listener.listen(1)

    def run():
        connection, _ = listener.accept()
        buffer = b""
        served = 0
        with connection:
            while True:
                chunk = connection.recv(65536)
                if not chunk:
                    break
                buffer += chunk
                while b"\n" in buffer:
                    line, _, buffer = buffer.partition(b"\n")
                    requests.append(json.loads(line.decode("utf-8")))
                    if close_after is not None and served >= close_after:
                        listener.close()
                        return
                    connection.sendall(json.dumps(answers[served]).encode("utf-8") + b"\n")
                    served += 1
        listener.close()

    thread = threading.Thread(target=run, daemon=True)
    thread.start()
    return thread


class ClientTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.path = os.path.join(self.folder.name, "19")

    def tearDown(self):
        self.folder.cleanup()

    def test_requests_and_answers_are_json_lines(self):
        requests = []
        serve(self.path, [{"status": "ok", "value": 14}, {"status": "ok"},
                          {"status": "ok", "value": "Die Größe.\r\n"}, {"status": "cancelled"}], requests)
        with ExtClient(self.path, start_server=False) as client:
            self.assertEqual(client.set_direction(14).value, 14)
            self.assertTrue(client.set_ff_text_in("The size.").ok)
            out = client.ff_text_out()
            self.assertEqual((out.status, out.value), ("ok", "Die Größe.\r\n"))
            self.assertEqual(client.ff_init().status, "cancelled")
        self.assertEqual(requests, [{"member": "Direction", "value": 14}, {"member": "FFTextIn", "value": "The size."},
                                    {"member": "FFTextOut"}, {"member": "FFInit"}])

    def test_a_broken_connection_raises(self):
        requests = []
        serve(self.path, [{"status": "ok"}], requests, close_after=1)
        client = ExtClient(self.path, start_server=False)
        self.assertTrue(client.ff_init().ok)
        with self.assertRaises(ServerError):
            client.ff_text_out()

    def test_nobody_answering_without_start_raises(self):
        with self.assertRaises(ServerError):
            ExtClient(self.path, start_server=False).connect()

    def test_the_registered_server_is_started(self):
        # A stand-in server program named by a registration record; it listens on the socket it is told.
        program = os.path.join(self.folder.name, "server")
        with open(program, "w") as f:
            f.write("#!%s\n" % sys.executable)
            f.write(textwrap.dedent("""
                import json, os, socket
                s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
                s.bind(os.environ["FAKE_SERVER_SOCKET"]); s.listen(1)
                c, _ = s.accept()
                line = c.makefile("rb").readline()
                c.sendall(json.dumps({"status": "ok", "value": json.loads(line)["member"]}).encode() + b"\\n")
            """))
        os.chmod(program, stat.S_IRWXU)
        record = os.path.join(self.folder.name, "automation-server.conf")
        with open(record, "w") as f:
            f.write("# The plug-in server\nProgID=OBWMarlowenExt.MarlowenExt\nExec=%s\n" % program)
        os.environ["FAKE_SERVER_SOCKET"] = self.path
        try:
            started = []
            processes = []

            def starter(command):
                import subprocess
                started.append(command)
                processes.append(subprocess.Popen([command], start_new_session=True))

            client = ExtClient(self.path, starter=starter, registration=[os.path.join(self.folder.name, "none"), record])
            self.assertEqual(client.ff_init().value, "FFInit")
            client.close()
            self.assertEqual(started, [program])
            self.assertEqual(processes[0].wait(timeout=30), 0)
        finally:
            del os.environ["FAKE_SERVER_SOCKET"]

    def test_bad_registrations(self):
        missing = os.path.join(self.folder.name, "missing.conf")
        no_exec = os.path.join(self.folder.name, "no-exec.conf")
        relative = os.path.join(self.folder.name, "relative.conf")
        not_program = os.path.join(self.folder.name, "not-program.conf")
        with open(no_exec, "w") as f:
            f.write("ProgID=OBWMarlowenExt.MarlowenExt\n")
        with open(relative, "w") as f:
            f.write("Exec=bin/WrenfieldExt\n")
        with open(not_program, "w") as f:
            f.write("Exec=%s\n" % no_exec)
        for files, part in (([missing], "not registered"), ([no_exec], "names no program"),
                            ([relative], "names no program"), ([not_program], "is not a program")):
            with self.subTest(part):
                with self.assertRaises(ServerError) as raised:
                    read_registration(files)
                self.assertIn(part, str(raised.exception))

    def test_socket_path_follows_the_runtime_folder(self):
        saved = os.environ.get("XDG_RUNTIME_DIR")
        try:
            os.environ["XDG_RUNTIME_DIR"] = self.folder.name
            self.assertEqual(runtime_folder(), self.folder.name)
            self.assertEqual(socket_path(), os.path.join(self.folder.name, "wrenfield-automation", "19"))
            os.environ["XDG_RUNTIME_DIR"] = os.path.join(self.folder.name, "missing")
            self.assertTrue(os.path.basename(runtime_folder()).startswith("runtime-"))
        finally:
            if saved is None:
                os.environ.pop("XDG_RUNTIME_DIR", None)
            else:
                os.environ["XDG_RUNTIME_DIR"] = saved


if __name__ == "__main__":
    unittest.main()
