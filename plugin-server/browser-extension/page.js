// The page's side: a snapshot of the page (each document's title, its body and its frames in document
// order) and the translated snapshot written back, the frames staying in place. Both run inside the page,
// so each is whole in itself.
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
  const framed = "frame, iframe";
  // Whether a node is a frame or holds one.
  function holdsFrame(node) {
    return node.nodeType === 1 && (node.matches(framed) || !!node.querySelector(framed));
  }
  function sameKind(a, b) {
    return a.nodeType === b.nodeType && (a.nodeType !== 1 || a.tagName === b.tagName);
  }
  // Makes the live node's contents those of the translated one without taking a frame out of the
  // document: a frame taken out loses its document, and one put back loads its page again, untranslated.
  function patch(live, fresh) {
    if (live.nodeType !== 1) {
      if (live.nodeValue !== fresh.nodeValue) live.nodeValue = fresh.nodeValue;
      return;
    }
    if (live.matches(framed)) return; // its document is written on its own
    for (const name of live.getAttributeNames())
      if (!fresh.hasAttribute(name)) live.removeAttribute(name);
    for (const name of fresh.getAttributeNames())
      if (live.getAttribute(name) !== fresh.getAttribute(name)) live.setAttribute(name, fresh.getAttribute(name));
    patchChildren(live, fresh);
  }
  function patchChildren(live, fresh) {
    const liveNodes = Array.from(live.childNodes);
    const freshNodes = Array.from(fresh.childNodes);
    if (liveNodes.length === freshNodes.length && liveNodes.every((node, i) => sameKind(node, freshNodes[i]))) {
      liveNodes.forEach((node, i) => patch(node, freshNodes[i]));
      return;
    }
    // The shapes differ: the nodes that hold frames stay where they are (the translated ones, in order,
    // patched into them) and every other node is replaced by the translation's nodes between them.
    const anchors = liveNodes.filter(holdsFrame);
    const doc = live.ownerDocument;
    let next = 0;
    let cursor = null;
    for (const node of freshNodes) {
      if (holdsFrame(node) && next < anchors.length) {
        const anchor = anchors[next++];
        if (sameKind(anchor, node)) patch(anchor, node);
        cursor = anchor;
        continue;
      }
      const copy = doc.importNode(node, true);
      if (cursor) cursor.after(copy);
      else live.insertBefore(copy, live.firstChild);
      cursor = copy;
    }
    for (const node of liveNodes)
      if (!holdsFrame(node)) node.remove();
  }
  function writeBody(doc, body, html) {
    if (typeof body.querySelector !== "function" || !body.querySelector(framed)) {
      body.innerHTML = html;
      return;
    }
    const holder = doc.createElement("template");
    holder.innerHTML = html; // parsed inert: nothing runs and nothing loads
    patchChildren(body, holder.content);
  }
  function write(doc, page, top) {
    if (!page || typeof page !== "object") return;
    if (top && typeof page.title === "string") doc.title = page.title;
    const body = doc.body;
    if (body && typeof page.body === "string" && String(body.tagName).toUpperCase() !== "FRAMESET" &&
        body.innerHTML !== page.body)
      writeBody(doc, body, page.body);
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
