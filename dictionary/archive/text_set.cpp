/*
 * Gathers texts, lays views of them into a hash table and then answers whether a given text is
 * among them. The adding methods keep each text in m_texts and list views into it in m_views;
 * Finish turns these views into the slots and signature bits that Contains reads. The order is
 * therefore add, Finish once, then look up, and a text added after Finish is not found.
 */
#include "dictionary/archive/text_set.h"

#include "foundation/text/text_hash.h"

#include <QStringTokenizer>

#include <cstdint>

namespace wf {

namespace {

constexpr std::size_t TextSetSignatureBits = std::size_t(1) << 16;

quint32 tagOf(std::size_t hash) {
    return quint32(std::uint64_t(hash) >> 32);
}

} // namespace

void TTextSet::AddItems(const QString& text, QChar separator) {
    if (text.isEmpty()) return;
    m_texts.push_back(text);
    // The views are cut from the stored text, which lives as long as the set, and not from the
    // caller's.
    for (const QStringView item : QStringView(m_texts.back()).tokenize(separator))
        if (!item.isEmpty()) m_views.push_back(item);
}

void TTextSet::Add(const QString& text) {
    if (text.isEmpty()) return;
    m_texts.push_back(text);
    m_views.push_back(m_texts.back());
}

bool TTextSet::AddSearchKey(const QString& key) {
    bool rewritten = false;
    for (const QChar ch : key) {
        const char16_t c = ch.unicode();
        if (c == 0x00AD || c == 0x00DF || c == 0x1E9E) {
            rewritten = true;
        } else if (c == u'`' || c == u':' || c == u'^' || c == 0x00B4 || c == 0x2018 || c == 0x2019 ||
                   c == 0x201C || c == 0x201D || c == 0x201E || c == 0x0152 || c == 0x0153 || c == 0x00ED ||
                   c == 0x00CD) {
            return false;
        }
    }
    Add(key);
    // A key "Straße" is stored both as written and as "Strasse"; a key made only of soft hyphens
    // becomes empty here and Add drops it.
    if (rewritten) {
        QString text = key;
        text.remove(QChar(0x00AD));
        text.replace(QChar(0x00DF), QStringLiteral("ss"));
        text.replace(QChar(0x1E9E), QStringLiteral("SS"));
        Add(text);
    }
    return true;
}

bool TTextSet::IsPlainSearchText(QStringView text) {
    if (text.isEmpty()) return false;
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        if (!((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u' ' ||
              c == u'-' || c == u'.'))
            return false;
    }
    return true;
}

bool TTextSet::sameText(const Slot& slot, quint32 tag, QStringView text) {
    return slot.Tag == tag && slot.Size == quint32(text.size()) && QStringView(slot.Data, text.size()) == text;
}

// Needs a non-empty text, since it reads the first, middle and last characters. The shift by 48
// leaves 16 bits, 0 to 65535, which is the range of TextSetSignatureBits.
std::size_t TTextSet::signatureBit(QStringView text) {
    const std::size_t n = std::size_t(text.size());
    const std::uint64_t mix = (std::uint64_t(n) << 48) ^ (std::uint64_t(text.front().unicode()) << 32) ^
                              (std::uint64_t(text[n / 2].unicode()) << 16) ^ text.back().unicode();
    return std::size_t((mix * 0x9e3779b97f4a7c15ULL) >> 48) % TextSetSignatureBits;
}

void TTextSet::Finish() {
    std::size_t size = 16;
    // Keeping at least half the slots free makes every probe end at a free one: 8 views get 16
    // slots, 9 get 32.
    while (size < m_views.size() * 2)
        size *= 2;
    m_slots.assign(size, Slot());
    m_signatures.assign(TextSetSignatureBits / 64, 0);
    for (const QStringView view : m_views) {
        const std::size_t hash = QuickTextHash(view);
        const Slot slot{view.data(), quint32(view.size()), tagOf(hash)};
        std::size_t at = hash & (size - 1);
        while (m_slots[at].Data && !sameText(m_slots[at], slot.Tag, view))
            at = (at + 1) & (size - 1);
        m_slots[at] = slot;
        const std::size_t bit = signatureBit(view);
        m_signatures[bit / 64] |= quint64(1) << (bit % 64);
    }
    // The slots now hold the views, so the list is dropped; a second Finish would start from an
    // empty list and lose the table.
    m_views = {};
}

bool TTextSet::Contains(QStringView text) const {
    if (m_slots.empty() || text.isEmpty()) return false;
    const std::size_t bit = signatureBit(text);
    if (!((m_signatures[bit / 64] >> (bit % 64)) & 1)) return false;
    const std::size_t last = m_slots.size() - 1;
    const std::size_t hash = QuickTextHash(text);
    const quint32 tag = tagOf(hash);
    for (std::size_t at = hash & last; m_slots[at].Data; at = (at + 1) & last)
        if (sameText(m_slots[at], tag, text)) return true;
    return false;
}

} // namespace wf
