// The page translator's commands: a pair's button translates the page of the active tab, the options
// button opens the translator's options. The popup asks here, so the host connection outlives it.
"use strict";

if (typeof importScripts === "function" && typeof NativeClient === "undefined")
  importScripts("native_client.js", "page.js");

const browserApi = typeof browser !== "undefined" ? browser : typeof chrome !== "undefined" ? chrome : null;
const HostKindPage = 1;
// The page's side (page.js): loaded before this script in the browser.
const pageScripts =
  typeof module !== "undefined" ? require("./page.js") : { takePageSnapshot, writePageSnapshot };

// Translates the page of the tab with the pair (13 German to English, 14 English to German): the
// snapshot goes to the server as the document of Translate and comes back translated.
async function translatePage(api, client, tabId, pair) {
  const taken = await api.scripting.executeScript({ target: { tabId }, func: pageScripts.takePageSnapshot });
  const snapshot = taken && taken[0] && taken[0].result;
  if (!snapshot) return { status: "invalid", message: "the page cannot be read" };
  const direction = await client.call("Direction", pair);
  if (direction.status !== "ok") return direction;
  const answer = await client.call("Translate", { AppId: HostKindPage, Selection: 0, Document: snapshot });
  if ((answer.status === "ok" || answer.status === "cancelled") && answer.value && typeof answer.value === "object")
    await api.scripting.executeScript({ target: { tabId }, func: pageScripts.writePageSnapshot, args: [answer.value] });
  return answer;
}

async function pageCommand(api, client, command) {
  if (command.kind === "captions") return client.call("Captions", HostKindPage);
  if (command.kind === "options") return client.call("ShowOptions", HostKindPage);
  if (command.kind === "translate") {
    if (command.pair !== 13 && command.pair !== 14) return { status: "invalid" };
    const tabs = await api.tabs.query({ active: true, currentWindow: true });
    if (!tabs.length) return { status: "invalid", message: "no page" };
    return translatePage(api, client, tabs[0].id, command.pair);
  }
  return { status: "invalid" };
}

if (typeof module !== "undefined") {
  module.exports = { translatePage, pageCommand };
} else {
  const client = new NativeClient(() => browserApi.runtime.connectNative(NativeHostName));
  browserApi.runtime.onMessage.addListener((command, sender, reply) => {
    if (sender.id !== browserApi.runtime.id || !command || typeof command !== "object") return false;
    pageCommand(browserApi, client, command).then(reply, (e) => reply({ status: "error", message: String(e) }));
    return true;
  });
}
