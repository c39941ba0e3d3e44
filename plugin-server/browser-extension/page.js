// The page's side: a snapshot of the page (each document's title, its body and its frames in document
// order) and the translated snapshot written back. Both run inside the page, so each is whole in itself.
"use strict";

function takePageSnapshot() {
  const maxDepth = 8;
  function snapshot(doc, depth) {
    const page = { title: doc.title || "", frames: [] };
    const body = doc.body;
    if (body) {
      page.bodyTag = body.tagName;
      page.body = body.innerHTML;
    }
    if (depth < maxDepth) {
      for (const frame of doc.querySelectorAll("frame, iframe")) {
        let inner = null;
        try {
          inner = frame.contentDocument; // null for a frame of another origin
        } catch (e) {
          inner = null;
        }
        page.frames.push(inner ? snapshot(inner, depth + 1) : null);
      }
    }
    return page;
  }
  return snapshot(document, 1);
}

function writePageSnapshot(translated) {
  function write(doc, page, top) {
    if (!page || typeof page !== "object") return;
    if (top && typeof page.title === "string") doc.title = page.title;
    const body = doc.body;
    if (body && typeof page.body === "string" && String(body.tagName).toUpperCase() !== "FRAMESET" &&
        body.innerHTML !== page.body)
      body.innerHTML = page.body;
    if (!Array.isArray(page.frames)) return;
    const frames = doc.querySelectorAll("frame, iframe");
    for (let i = 0; i < frames.length && i < page.frames.length; ++i) {
      let inner = null;
      try {
        inner = frames[i].contentDocument;
      } catch (e) {
        inner = null;
      }
      if (inner && page.frames[i]) write(inner, page.frames[i], false);
    }
  }
  write(document, translated, true);
  return true;
}

if (typeof module !== "undefined") module.exports = { takePageSnapshot, writePageSnapshot };
