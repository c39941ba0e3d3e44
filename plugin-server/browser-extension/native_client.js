// The connection to the native-messaging host: requests with ids, answers matched to them, an answer
// that came in pieces joined again. Shared by the page and the mail extension.
"use strict";

const NativeHostName = "com.orbelianworks.wrenfield";

class NativeClient {
  // port: a runtime.Port of connectNative (or a stand-in with postMessage, onMessage, onDisconnect).
  constructor(connect) {
    this.connect = connect;
    this.port = null;
    this.nextId = 1;
    this.waiting = new Map(); // id -> {resolve, pieces}
  }

  open() {
    if (this.port) return this.port;
    const port = this.connect();
    port.onMessage.addListener((message) => this.received(message));
    port.onDisconnect.addListener(() => {
      if (this.port === port) this.port = null;
      for (const [, entry] of this.waiting)
        entry.resolve({ status: "error", message: "the translator's host ended" });
      this.waiting.clear();
    });
    this.port = port;
    return port;
  }

  received(message) {
    if (!message || typeof message !== "object" || typeof message.id !== "number") return;
    const entry = this.waiting.get(message.id);
    if (!entry) return;
    let answer = message;
    if (typeof message.pieces === "number") {
      if (!Number.isInteger(message.piece) || typeof message.data !== "string" || message.piece < 0 ||
          message.piece >= message.pieces) return;
      entry.pieces[message.piece] = message.data;
      if (Object.keys(entry.pieces).length < message.pieces) return;
      try {
        answer = JSON.parse(Array.from({ length: message.pieces }, (_, i) => entry.pieces[i]).join(""));
      } catch (e) {
        answer = { status: "error", message: "a broken answer" };
      }
    }
    this.waiting.delete(message.id);
    entry.resolve(answer);
  }

  // The answer {status, value, message} of a member of the server.
  call(member, value) {
    const id = this.nextId++;
    return new Promise((resolve) => {
      this.waiting.set(id, { resolve, pieces: {} });
      try {
        const request = { id, member };
        if (value !== undefined) request.value = value;
        this.open().postMessage(request);
      } catch (e) {
        this.waiting.delete(id);
        resolve({ status: "error", message: String(e) });
      }
    });
  }
}

if (typeof module !== "undefined") module.exports = { NativeClient, NativeHostName };
