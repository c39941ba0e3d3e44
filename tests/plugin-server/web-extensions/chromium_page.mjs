// The page extension end to end: headless Chromium with the unpacked extension and a host manifest of the
// test's own translates a local page with a frame through a running WrenfieldExt on the real dictionaries.
// Exits 77 (skipped) without chromium, the programs or the dictionaries.
//
// Run as: node --experimental-websocket chromium_page.mjs (WRENFIELD_EXT_PROGRAM, WRENFIELD_NATIVE_HOST,
// WRENFIELD_DICTIONARY_DIR and WRENFIELD_PAGE_EXTENSION, the unpacked extension's folder, set).
import { spawn, execFileSync } from "node:child_process";
import fs from "node:fs";
import http from "node:http";
import { createRequire } from "node:module";
import net from "node:net";
import os from "node:os";
import path from "node:path";

const ChromiumId = "dakcdomedeafbldcifeobcnnkbmechka";
const HostName = "com.orbelianworks.wrenfield";

function skip(why) {
  console.log("SKIPPED: " + why);
  process.exit(77);
}

function which(program) {
  try {
    return execFileSync("sh", ["-c", `command -v ${program}`]).toString().trim();
  } catch (e) {
    return "";
  }
}

const chromium = which("chromium") || which("chromium-browser");
if (!chromium) skip("chromium is not installed");
const server = process.env.WRENFIELD_EXT_PROGRAM || "";
const hostProgram = process.env.WRENFIELD_NATIVE_HOST || "";
const dictionaries = process.env.WRENFIELD_DICTIONARY_DIR || "";
const extension = process.env.WRENFIELD_PAGE_EXTENSION || "";
if (!fs.existsSync(server) || !fs.existsSync(hostProgram)) skip("no WrenfieldExt or native host program");
if (!fs.existsSync(path.join(extension, "manifest.json"))) skip("no unpacked page extension");
if (!fs.existsSync(dictionaries) || !fs.readdirSync(dictionaries).some((f) => f.endsWith(".sg")))
  skip("no dictionaries in WRENFIELD_DICTIONARY_DIR");
// Node before 22 has no WebSocket of its own (20 with --experimental-websocket): npm's "ws" from the folder
// WRENFIELD_NODE_MODULES (the test command installs it into the build tree) stands in.
let WebSocketClient = globalThis.WebSocket;
if (typeof WebSocketClient === "undefined" && process.env.WRENFIELD_NODE_MODULES) {
  try {
    WebSocketClient = createRequire(path.join(process.env.WRENFIELD_NODE_MODULES, "index.js"))("ws");
  } catch (e) {
    // reported below
  }
}
if (typeof WebSocketClient === "undefined")
  skip("this node has no WebSocket and npm's ws is not in WRENFIELD_NODE_MODULES (the test command installs it)");

const root = fs.mkdtempSync(path.join(os.tmpdir(), "wrenfield-chromium-"));
const runtime = path.join(root, "runtime");
fs.mkdirSync(runtime, { mode: 0o700 });
const hostManifest = JSON.stringify({
  name: HostName, description: "Wrenfield translator", path: hostProgram, type: "stdio",
  allowed_origins: [`chrome-extension://${ChromiumId}/`],
});
const environment = Object.assign({}, process.env, {
  XDG_RUNTIME_DIR: runtime, QT_QPA_PLATFORM: "offscreen",
  XDG_CONFIG_HOME: path.join(root, "config"), XDG_DATA_HOME: path.join(root, "data"),
  WRENFIELD_USER_CONFIG_DIR: path.join(root, "user"), WRENFIELD_MACHINE_CONFIG_DIR: path.join(root, "machine"),
});

const children = [];
function cleanUp() {
  for (const child of children) if (child.exitCode === null && child.signalCode === null) child.kill("SIGTERM");
  try {
    fs.rmSync(root, { recursive: true, force: true, maxRetries: 10, retryDelay: 100 });
  } catch (e) {
    console.log("the temporary folder stays: " + e.message);
  }
}
process.on("exit", cleanUp);
// Ends the programs and waits for them (the browser writes its profile while it closes), then exits.
async function finish(code) {
  const ended = children.map((child) => child.exitCode !== null || child.signalCode !== null ? null
    : new Promise((resolve) => { child.once("exit", resolve); child.kill("SIGTERM"); }));
  await Promise.race([Promise.all(ended), new Promise((resolve) => setTimeout(resolve, 30000))]);
  process.exit(code);
}

// A run that hangs says where it was rather than being cut off silently by the test's time limit.
let stage = "starting";
setTimeout(() => {
  console.log("FAILED: no progress while " + stage);
  finish(1);
}, 360000).unref();

const socketPath = path.join(runtime, "wrenfield-automation", "19");
const serverProcess = spawn(server, ["--data", dictionaries, "--socket", socketPath, "--grace-ms", "600000"],
                            { env: environment, stdio: "ignore" });
children.push(serverProcess);

const pages = {
  "/page.html": "<!DOCTYPE html><html><head><title>The house</title></head><body>" +
                "<iframe src=\"frame.html\"></iframe><p>The house is small.</p></body></html>",
  "/frame.html": "<!DOCTYPE html><html><head><title>Frame</title></head><body><p>The tree is big.</p></body></html>",
};
const web = http.createServer((request, response) => {
  const page = pages[request.url];
  response.writeHead(page ? 200 : 404, { "Content-Type": "text/html; charset=utf-8" });
  response.end(page || "");
});
await new Promise((resolve) => web.listen(0, "127.0.0.1", resolve));
const pageUrl = `http://127.0.0.1:${web.address().port}/page.html`;

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
async function until(what, f, seconds = 60) {
  stage = "waiting for " + what;
  const deadline = Date.now() + seconds * 1000;
  for (;;) {
    try {
      const value = await f();
      if (value) return value;
    } catch (e) {
      // not yet
    }
    if (Date.now() > deadline) throw new Error("timed out waiting for " + what);
    await sleep(250);
  }
}

// The server loads the dictionaries before it listens, which under load can outlast the browser's start;
// the host finds no registered server to start in this test's settings.
await until("the server's socket", () => new Promise((resolve, reject) => {
  if (serverProcess.exitCode !== null) {
    console.log("FAILED: WrenfieldExt ended with status " + serverProcess.exitCode);
    process.exit(1);
  }
  const probe = net.createConnection({ path: socketPath }, () => { probe.end(); resolve(true); });
  probe.on("error", reject);
}), 300);
async function evaluate(target, expression) {
  const socket = new WebSocketClient(target.webSocketDebuggerUrl);
  await new Promise((resolve, reject) => { socket.onopen = resolve; socket.onerror = reject; });
  const answer = new Promise((resolve, reject) => {
    socket.onmessage = (event) => {
      const message = JSON.parse(event.data);
      if (message.id === 1) resolve(message);
    };
    // The target's process ended (a browser process that crashed): said at once, not waited for.
    socket.onclose = () => reject(new Error("the debugging connection closed"));
  });
  socket.send(JSON.stringify({ id: 1, method: "Runtime.evaluate",
                               params: { expression, awaitPromise: true, returnByValue: true } }));
  const message = await answer;
  socket.close();
  if (!message.result || message.result.exceptionDetails) throw new Error(JSON.stringify(message));
  return message.result.result.value;
}

// The browser's crash reports (its processes' failed checks) written in this run.
function crashReports() {
  const folder = path.join(root, "config", "chromium", "Crash Reports");
  let count = 0;
  for (const sub of ["new", "pending", "completed"]) {
    try {
      count += fs.readdirSync(path.join(folder, sub)).filter((f) => f.endsWith(".dmp")).length;
    } catch (e) {
      // none yet
    }
  }
  return count;
}

// One browser session over the page: the translated page as [status, title, body, frame, mark], or null when
// the translation did not answer in time.
async function browserSession(profile) {
  fs.mkdirSync(path.join(profile, "NativeMessagingHosts"), { recursive: true });
  fs.writeFileSync(path.join(profile, "NativeMessagingHosts", HostName + ".json"), hostManifest);
  // Nothing but the local page is fetched: no updates, no sync, no other traffic.
  const browserArguments = ["--headless=new", `--user-data-dir=${profile}`, `--load-extension=${extension}`,
    `--disable-extensions-except=${extension}`, "--remote-debugging-port=0", "--no-first-run",
    "--no-default-browser-check", "--disable-gpu", "--disable-quic", "--disable-background-networking",
    "--disable-component-update", "--disable-sync", pageUrl];
  if (process.getuid && process.getuid() === 0) browserArguments.unshift("--no-sandbox");
  const browser = spawn(chromium, browserArguments, { env: environment, stdio: "ignore" });
  children.push(browser);
  const port = await until("the debugging port", () =>
    fs.readFileSync(path.join(profile, "DevToolsActivePort"), "utf8").split("\n")[0]);
  const targets = () => fetch(`http://127.0.0.1:${port}/json/list`).then((r) => r.json());

  const worker = await until("the extension's worker", async () =>
    (await targets()).find((t) => t.type === "service_worker" && t.url.startsWith(`chrome-extension://${ChromiumId}/`)));
  // The worker's target is listed before its scripts ran ("parsed"); a call evaluated in it then never
  // answers (on a fast machine the run gets there first). A user clicks long after the extension started;
  // the run waits for the same: the worker's own scripts loaded and the worker activated.
  await until("the extension's worker to be ready", () => evaluate(worker,
    "typeof translatePage === 'function' && typeof NativeClient === 'function' && " +
    "(!self.serviceWorker || self.serviceWorker.state === 'activated')"));
  const page = await until("the page", async () => (await targets()).find((t) => t.type === "page" && t.url === pageUrl));
  await until("the frame", () => evaluate(page,
    "document.readyState === 'complete' && !!document.querySelector('iframe').contentDocument.body"));
  // A mark on the frame's document: the translation must be written into this very document (a frame that
  // was taken out of the page and put back loads its page again, untranslated).
  await evaluate(page, "document.querySelector('iframe').contentDocument.documentElement.dataset.mark = 'kept'");

  // The translation runs in the worker as a click would start it; the run asks for its answer now and
  // then rather than holding one debugger call open across the extension's calls.
  stage = "translating the page";
  await evaluate(worker, `(() => {
    globalThis.testAnswer = null;
    (async () => {
      const client = new NativeClient(() => chrome.runtime.connectNative(NativeHostName));
      const tabs = await chrome.tabs.query({});
      const tab = tabs.find((t) => t.url === ${JSON.stringify(pageUrl)});
      const answer = await translatePage(chrome, client, tab.id, 14);
      return answer.status + " " + (answer.message || "");
    })().then((answer) => { globalThis.testAnswer = answer; },
              (e) => { globalThis.testAnswer = "error " + e; });
    return true;
  })()`);
  const deadline = Date.now() + stallSeconds * 1000;
  let status = null;
  while (status === null && Date.now() < deadline) {
    await sleep(250);
    if (!(await targets()).some((t) => t.id === worker.id)) {
      console.log("The browser's extension process ended while translating");
      break;
    }
    try {
      status = await evaluate(worker, "globalThis.testAnswer");
    } catch (e) {
      console.log("The extension's worker did not answer: " + e.message);
      break;
    }
  }
  if (status === null) {
    browser.kill("SIGKILL");
    console.log("Crash reports of the browser so far: " + crashReports());
    return null;
  }
  const result = await evaluate(page, `(() => {
    const frame = document.querySelector('iframe');
    const inner = frame && frame.contentDocument;
    return JSON.stringify([document.title, document.body.innerHTML, inner && inner.body ? inner.body.innerHTML : null,
                           inner ? inner.documentElement.dataset.mark || null : null]);
  })()`);
  return [status, ...JSON.parse(result)];
}

// A translation of three short sentences answers within seconds. Now and then the browser's own extension
// process crashes (a failed check of the browser, not of the extension or the host); such a session is
// told and tried again in a new profile, up to three sessions.
const stallSeconds = 70;
const sessions = 3;
let session = null;
for (let n = 1; n <= sessions && session === null; ++n) {
  if (n > 1)
    console.log("The translation did not answer in this browser session; session " + n + " follows");
  session = await browserSession(path.join(root, "profile-" + n));
}
if (session === null) {
  console.log("FAILED: the translation did not answer in " + sessions + " browser sessions");
  await finish(1);
}
const [status, title, body, frame, mark] = session;
console.log(status, title, body, frame, mark);
let failed = 0;
function check(what, ok) {
  if (!ok) {
    console.log("FAILED: " + what);
    failed++;
  }
}
check("the request succeeds", status.startsWith("ok"));
check("the title is translated", /Haus/.test(title));
check("the body is translated", /Haus/.test(body) && body.includes("<iframe"));
check("the frame keeps its document", mark === "kept");
check("the frame is translated", /Baum/.test(frame || ""));
web.close();
await finish(failed ? 1 : 0);
