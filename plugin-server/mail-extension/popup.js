// The toolbar popup: the translate button (2163), the direction list (471) with the pairs 13 and 14,
// and the options button (761), captioned in the plug-ins' language.
"use strict";

const popupApi = typeof messenger !== "undefined" ? messenger : browser;
const list = document.getElementById("direction");
const failure = document.getElementById("failure");
let failureText = "An error occured.";

function fill(captions, item) {
  document.getElementById("translate").textContent = captions.translate;
  document.getElementById("direction-label").textContent = captions.direction;
  document.getElementById("options").textContent = captions.options.trim();
  failureText = captions.failure;
  list.textContent = "";
  for (const pair of captions.pairs) {
    const option = document.createElement("option");
    option.textContent = pair.name;
    list.appendChild(option);
  }
  list.selectedIndex = item >= 1 && item <= list.options.length ? item - 1 : -1;
}

popupApi.runtime.sendMessage({ kind: "captions" }).then((reply) => {
  if (reply && reply.answer && reply.answer.status === "ok") fill(reply.answer.value, reply.item);
});
list.addEventListener("change", () => popupApi.runtime.sendMessage({ kind: "direction", item: list.selectedIndex + 1 }));
document.getElementById("options").addEventListener("click", () => popupApi.runtime.sendMessage({ kind: "options" }));
document.getElementById("translate").addEventListener("click", () => {
  failure.hidden = true;
  popupApi.runtime.sendMessage({ kind: "translate", showFailure: true }).then((done) => {
    if (done === "failed") {
      failure.textContent = failureText;
      failure.hidden = false;
    } else if (done === "shown") {
      window.close();
    }
  });
});
