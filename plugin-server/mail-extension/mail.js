// The mail add-in: the translate button turns the selected message into a new message in the chosen
// direction; the selected message is never changed. The direction list holds the pairs 13 and 14.
"use strict";

const MailPairs = [13, 14];
const HostKindMail = 5;

// The list's selected item (1 or 2; anything else, as when nothing is selected) to a pair; 0 asks the
// translator for the pair.
function directionOfItem(item) {
  return item === 1 || item === 2 ? MailPairs[item - 1] : 0;
}

// The selected message of the active mail tab, when there is exactly one selection and it is a message.
async function selectedMessage(api) {
  let tabs;
  try {
    tabs = await api.mailTabs.query({ active: true, currentWindow: true });
  } catch (e) {
    return null;
  }
  if (!tabs || !tabs.length) return null; // not a mail window (a message being written, the address book)
  const list = await api.mailTabs.getSelectedMessages(tabs[0].id);
  const messages = list && Array.isArray(list.messages) ? list.messages : [];
  if (!messages.length || typeof messages[0].id !== "number") return null;
  return messages[0];
}

// The plain text of a message: its text/plain parts, or its text/html parts with the markup taken out.
function plainBody(part) {
  const plain = [];
  const html = [];
  (function walk(p) {
    if (!p) return;
    const type = String(p.contentType || "").toLowerCase();
    if (typeof p.body === "string" && type === "text/plain") plain.push(p.body);
    else if (typeof p.body === "string" && type === "text/html") html.push(p.body);
    if (Array.isArray(p.parts)) p.parts.forEach(walk);
  })(part);
  if (plain.length) return plain.join("\n");
  return html.join("\n").replace(/<[^>]*>/g, "").replace(/&nbsp;/g, " ").replace(/&lt;/g, "<")
    .replace(/&gt;/g, ">").replace(/&quot;/g, "\"").replace(/&amp;/g, "&");
}

// The translate button. Nothing happens without a selected message; any failure after that shows the
// failure text (2164). Answers what was done: "none", "shown" or "failed".
async function translateMailClick(api, client, direction, showFailure) {
  const message = await selectedMessage(api);
  if (!message) return "none";
  try {
    const full = await api.messages.getFull(message.id);
    const snapshot = { subject: String(message.subject || ""), body: plainBody(full) };
    const put = await client.call("Direction", direction);
    if (put.status !== "ok") throw new Error(put.message || put.status);
    const answer = await client.call("Translate", { AppId: HostKindMail, Selection: 0, Document: snapshot });
    let translated = snapshot;
    if (answer.status === "ok" && answer.value && typeof answer.value === "object") {
      translated = answer.value;
    } else if (answer.status !== "refused" && answer.status !== "cancelled") {
      throw new Error(answer.message || answer.status);
    }
    // A request refused (another one running) or cancelled shows the new message untranslated.
    await api.compose.beginNew({
      subject: String(translated.subject || ""),
      plainTextBody: String(translated.body || "").replace(/\r\n/g, "\n"),
      isPlainText: true,
    });
    return "shown";
  } catch (e) {
    await showFailure();
    return "failed";
  }
}

if (typeof module !== "undefined") {
  module.exports = { directionOfItem, selectedMessage, plainBody, translateMailClick, MailPairs };
} else {
  const mailApi = typeof messenger !== "undefined" ? messenger : browser;
  const client = new NativeClient(() => mailApi.runtime.connectNative(NativeHostName));
  let direction = MailPairs[0];
  let failureText = "An error occured.";
  const showFailure = () =>
    mailApi.notifications ? mailApi.notifications.create({ type: "basic", title: "Wrenfield", message: failureText })
                          : Promise.resolve();
  mailApi.runtime.onMessage.addListener((command, sender) => {
    if (sender.id !== mailApi.runtime.id || !command || typeof command !== "object") return undefined;
    if (command.kind === "captions") {
      return client.call("Captions", HostKindMail).then((answer) => {
        if (answer.status === "ok" && answer.value && typeof answer.value.failure === "string") {
          failureText = answer.value.failure;
          if (typeof answer.value.translate === "string" && mailApi.browserAction)
            mailApi.browserAction.setTitle({ title: answer.value.translate });
        }
        return { answer, item: MailPairs.indexOf(direction) + 1 };
      });
    }
    if (command.kind === "direction") {
      direction = directionOfItem(command.item);
      return Promise.resolve(direction);
    }
    if (command.kind === "options") return client.call("ShowOptions", HostKindMail);
    if (command.kind === "translate")
      return translateMailClick(mailApi, client, direction, () => command.showFailure ? Promise.resolve() : showFailure());
    return undefined;
  });
}
