// The three button rows: the two directions, each translating the page, and the options.
"use strict";

const popupApi = typeof browser !== "undefined" ? browser : chrome;
// Shown until the translator gives its own captions.
const DefaultButtons = [
  { pair: 13, text: "German<>English Wrenfield Translate..." },
  { pair: 14, text: "English<>German Wrenfield Translate..." },
  { pair: 0, text: "English<>German Wrenfield Options..." },
];

function showButtons(container, buttons, send) {
  container.textContent = "";
  for (const button of buttons) {
    const element = document.createElement("button");
    element.textContent = button.text;
    element.addEventListener("click", () =>
      send(button.pair ? { kind: "translate", pair: button.pair } : { kind: "options" }));
    container.appendChild(element);
  }
}

function send(command) {
  const status = document.getElementById("status");
  status.textContent = "";
  popupApi.runtime.sendMessage(command).then((answer) => {
    if (answer && answer.status === "ok") {
      if (command.kind === "translate") window.close();
    } else if (answer && answer.status !== "cancelled") {
      status.textContent = answer.message || answer.status;
    }
  });
}

const container = document.getElementById("buttons");
showButtons(container, DefaultButtons, send);
popupApi.runtime.sendMessage({ kind: "captions" }).then((answer) => {
  if (answer && answer.status === "ok" && answer.value && Array.isArray(answer.value.buttons) &&
      answer.value.buttons.length === 3)
    showButtons(container, answer.value.buttons, send);
});
