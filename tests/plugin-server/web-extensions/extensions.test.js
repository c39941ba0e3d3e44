// The extensions' logic under Node's test runner with stand-ins for the browsers' interfaces: the host
// connection with answers in pieces, the page snapshot and its write-back, the page command, and the mail
// add-in's direction list, selection and failure.
"use strict";

const test = require("node:test");
const assert = require("node:assert");
const path = require("node:path");

const root = path.join(__dirname, "..", "..", "..", "plugin-server");
const { NativeClient } = require(path.join(root, "browser-extension", "native_client.js"));
const { takePageSnapshot, writePageSnapshot } = require(path.join(root, "browser-extension", "page.js"));
const { pageCommand } = require(path.join(root, "browser-extension", "background.js"));
const mail = require(path.join(root, "mail-extension", "mail.js"));

// A port whose host answers through respond(request) -> list of messages.
function fakePort(respond) {
  const listeners = { message: [], disconnect: [] };
  const port = {
    sent: [],
    onMessage: { addListener: (f) => listeners.message.push(f) },
    onDisconnect: { addListener: (f) => listeners.disconnect.push(f) },
    postMessage(request) {
      port.sent.push(request);
      const replies = respond(request) || [];
      queueMicrotask(() => replies.forEach((r) => listeners.message.forEach((f) => f(r))));
    },
    disconnect() { listeners.disconnect.forEach((f) => f()); },
  };
  return port;
}

function clientAnswering(answers) {
  const calls = [];
  const port = fakePort((request) => {
    calls.push(request);
    const answer = answers[request.member];
    const value = typeof answer === "function" ? answer(request.value) : answer;
    return [Object.assign({ id: request.id }, value || { status: "ok" })];
  });
  return { client: new NativeClient(() => port), calls, port };
}

test("the host's answers are matched to their requests, pieces joined", async () => {
  const answer = JSON.stringify({ id: 1, status: "ok", value: "Ä lot of text ".repeat(50) });
  const third = Math.ceil(answer.length / 3);
  const pieces = [0, 1, 2].map((i) => ({ id: 1, piece: i, pieces: 3, data: answer.slice(i * third, (i + 1) * third) }));
  const port = fakePort((request) => (request.id === 1 ? [pieces[2], { id: 99, status: "ok" }, pieces[0], pieces[1]]
                                                        : [{ id: request.id, status: "ok", value: 14 }]));
  const client = new NativeClient(() => port);
  const [first, second] = await Promise.all([client.call("FFTextOut"), client.call("Direction", 14)]);
  assert.deepStrictEqual(first, JSON.parse(answer));
  assert.strictEqual(second.value, 14);
  assert.deepStrictEqual(port.sent[1], { id: 2, member: "Direction", value: 14 });

  // A host that ends answers every waiting call with an error.
  const silent = fakePort(() => []);
  const waiting = new NativeClient(() => silent).call("Direction");
  silent.disconnect();
  assert.strictEqual((await waiting).status, "error");
});

// A document stand-in: title, body (tag and inner HTML) and frame elements.
function fakeDocument(title, tag, html, frames = []) {
  return {
    title,
    body: tag ? { tagName: tag, innerHTML: html } : null,
    querySelectorAll: (selector) => {
      assert.strictEqual(selector, "frame, iframe");
      return frames.map((doc) => ({ get contentDocument() { if (doc === "foreign") throw new Error("denied"); return doc; } }));
    },
  };
}

test("the page snapshot holds every reachable document in order and goes back the same way", () => {
  const inner = fakeDocument("inner", "BODY", "<p>c</p>");
  const page = fakeDocument("top", "FRAMESET", "<frame>", [fakeDocument("a", "BODY", "<p>a</p>", [inner]), "foreign", null]);
  global.document = page;
  const snapshot = takePageSnapshot();
  assert.deepStrictEqual(snapshot, {
    title: "top", bodyTag: "FRAMESET", body: "<frame>", frames: [
      { title: "a", bodyTag: "BODY", body: "<p>a</p>", frames: [{ title: "inner", bodyTag: "BODY", body: "<p>c</p>", frames: [] }] },
      null, null],
  });
  const translated = JSON.parse(JSON.stringify(snapshot));
  translated.title = "TOP";
  translated.body = "changed";
  translated.frames[0].title = "A";
  translated.frames[0].body = "<p>A</p>";
  translated.frames[0].frames[0].body = "<p>C</p>";
  writePageSnapshot(translated);
  assert.strictEqual(page.title, "TOP");
  assert.strictEqual(page.body.innerHTML, "<frame>"); // a frameset is never rewritten
  const frameA = page.querySelectorAll("frame, iframe")[0].contentDocument;
  assert.strictEqual(frameA.title, "a"); // only the page's own title changes
  assert.strictEqual(frameA.body.innerHTML, "<p>A</p>");
  assert.strictEqual(inner.body.innerHTML, "<p>C</p>");
  delete global.document;
});

function fakePageApi(snapshot) {
  const scripts = [];
  return {
    scripts,
    tabs: { query: async () => [{ id: 7 }] },
    scripting: {
      executeScript: async (details) => {
        scripts.push(details);
        return details.func.name === "takePageSnapshot" ? [{ result: snapshot }] : [{ result: true }];
      },
    },
  };
}

test("a direction button translates the page as kind 1 and writes the reply back", async () => {
  const snapshot = { title: "house", bodyTag: "BODY", body: "tree", frames: [] };
  const api = fakePageApi(snapshot);
  const { client, calls } = clientAnswering({
    Translate: (value) => ({ status: "ok", value: Object.assign({}, value.Document, { title: "Haus", body: "Baum" }) }),
  });
  const answer = await pageCommand(api, client, { kind: "translate", pair: 14 });
  assert.strictEqual(answer.status, "ok");
  assert.deepStrictEqual(calls.map((c) => c.member), ["Direction", "Translate"]);
  assert.strictEqual(calls[0].value, 14);
  assert.deepStrictEqual(calls[1].value, { AppId: 1, Selection: 0, Document: snapshot });
  assert.strictEqual(api.scripts[1].func.name, "writePageSnapshot");
  assert.deepStrictEqual(api.scripts[1].args[0].body, "Baum");
  assert.strictEqual(api.scripts[1].target.tabId, 7);

  // A refused request writes nothing back; a pair other than the two buttons' is never sent.
  const refusedApi = fakePageApi(snapshot);
  const refused = clientAnswering({ Translate: { status: "refused" } });
  assert.strictEqual((await pageCommand(refusedApi, refused.client, { kind: "translate", pair: 13 })).status, "refused");
  assert.strictEqual(refusedApi.scripts.length, 1);
  const other = clientAnswering({});
  assert.strictEqual((await pageCommand(refusedApi, other.client, { kind: "translate", pair: 1 })).status, "invalid");
  assert.strictEqual(other.calls.length, 0);
  await pageCommand(refusedApi, other.client, { kind: "options" });
  assert.deepStrictEqual(other.calls[0], { id: 1, member: "ShowOptions", value: 1 });
});

test("the direction list: item 1, item 2, none", () => {
  assert.strictEqual(mail.directionOfItem(1), 13);
  assert.strictEqual(mail.directionOfItem(2), 14);
  assert.strictEqual(mail.directionOfItem(0), 0);
  assert.strictEqual(mail.directionOfItem(3), 0);
  assert.strictEqual(mail.directionOfItem(undefined), 0);
});

function fakeMailApi({ tabs = [{ id: 3 }], messages = [], full = {} } = {}) {
  const composed = [];
  return {
    composed,
    mailTabs: {
      query: async () => tabs,
      getSelectedMessages: async () => ({ messages }),
    },
    messages: { getFull: async () => full },
    compose: { beginNew: async (details) => { composed.push(details); return { id: 1 }; } },
  };
}

test("a selection that is not a message does nothing", async () => {
  const cases = [
    { name: "no mail tab (a message being written is active)", api: fakeMailApi({ tabs: [] }) },
    { name: "nothing selected", api: fakeMailApi() },
    { name: "a selected folder, not a message", api: fakeMailApi({ messages: [{ name: "Inbox" }] }) },
  ];
  for (const c of cases) {
    const { client, calls } = clientAnswering({});
    let failures = 0;
    const done = await mail.translateMailClick(c.api, client, 13, async () => { failures++; });
    assert.strictEqual(done, "none", c.name);
    assert.strictEqual(calls.length, 0, c.name);
    assert.strictEqual(c.api.composed.length, 0, c.name);
    assert.strictEqual(failures, 0, c.name);
  }
});

test("the selected message goes as kind 5 and comes back as a new message", async () => {
  const original = { id: 42, subject: "The house" };
  const api = fakeMailApi({
    messages: [original],
    full: { contentType: "multipart/alternative", parts: [
      { contentType: "text/plain", body: "The tree." }, { contentType: "text/html", body: "<p>The tree.</p>" }] },
  });
  const { client, calls } = clientAnswering({
    Translate: { status: "ok", value: { subject: "Das Haus", body: "Der Baum.\r\n" } },
  });
  assert.strictEqual(await mail.translateMailClick(api, client, 14, async () => assert.fail("no failure")), "shown");
  assert.deepStrictEqual(calls[1].value, { AppId: 5, Selection: 0, Document: { subject: "The house", body: "The tree." } });
  assert.deepStrictEqual(api.composed, [{ subject: "Das Haus", plainTextBody: "Der Baum.\n", isPlainText: true }]);
  assert.deepStrictEqual(original, { id: 42, subject: "The house" }); // the selected one is untouched

  // Only HTML: its text.
  assert.strictEqual(mail.plainBody({ contentType: "text/html", body: "<p>a &amp; b</p>" }), "a & b");
});

test("a failure shows the failure text", async () => {
  const cases = [
    { name: "the server fails", answers: { Translate: { status: "error", message: "broken" } } },
    { name: "no server", answers: { Direction: { status: "error", message: "nobody answers" } } },
  ];
  for (const c of cases) {
    const api = fakeMailApi({ messages: [{ id: 1, subject: "s" }], full: { contentType: "text/plain", body: "b" } });
    const { client } = clientAnswering(c.answers);
    let failures = 0;
    assert.strictEqual(await mail.translateMailClick(api, client, 13, async () => { failures++; }), "failed", c.name);
    assert.strictEqual(failures, 1, c.name);
    assert.strictEqual(api.composed.length, 0, c.name);
  }
  // A request refused because another runs: the new message comes untranslated.
  const api = fakeMailApi({ messages: [{ id: 1, subject: "s" }], full: { contentType: "text/plain", body: "b" } });
  const { client } = clientAnswering({ Translate: { status: "refused" } });
  assert.strictEqual(await mail.translateMailClick(api, client, 13, async () => assert.fail()), "shown");
  assert.deepStrictEqual(api.composed[0], { subject: "s", plainTextBody: "b", isPlainText: true });
});
