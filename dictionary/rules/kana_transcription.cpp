/*
 * Rewrites hiragana and katakana as Latin letters from two embedded tables, read on first use.
 * KanaToLatin splits mixed text into runs of one script and converts each by itself, while the
 * converters for a single script take the whole text and can wrap each run in a tag. Both ways end
 * in kanaToLatin, which replaces entries in place, left to right. The helpers count positions from
 * 1.
 */
#include "dictionary/rules/kana_transcription.h"

#include "foundation/io/data_table.h"
#include "foundation/text/letter_classes.h"
#include "foundation/text/text_primitives.h"

#include <QList>

#include <utility>

namespace wf {

namespace {

struct KanaEntry {
    QString kana;
    QString latin;
};

using KanaTable = QList<KanaEntry>;

KanaTable readKanaTable(const QString& path) {
    KanaTable table;
    for (const QStringList& row : ReadDataTable(path)) {
        if (row.size() == 2 && !row[0].isEmpty()) table.append({row[0], row[1]});
    }
    return table;
}

const KanaTable& hiraganaTable() {
    static const KanaTable table = readKanaTable(QStringLiteral(":/dictionary/rules/hiragana.tsv"));
    return table;
}

const KanaTable& katakanaTable() {
    static const KanaTable table = readKanaTable(QStringLiteral(":/dictionary/rules/katakana.tsv"));
    return table;
}

// The first entry whose kana stands at the 1-based position; nullptr when none does.
const KanaEntry* entryAt(const KanaTable& table, QStringView text, qsizetype pos) {
    // Table order decides: a longer kana must stand before a shorter one that begins it, or it is
    // never found.
    for (const KanaEntry& entry : table) {
        if (TextAtEquals(entry.kana, text, pos, true)) return &entry;
    }
    return nullptr;
}

bool beginsWithConsonant(const KanaTable& table, QStringView text, qsizetype index) {
    // One hyphen at the position is skipped, so the sound behind it decides.
    if (index >= 1 && index <= text.size() && text[index - 1] == u'-') ++index;
    const KanaEntry* entry = entryAt(table, text, index);
    return entry != nullptr && CharAtInSet(u"cbdfghjkmnprstz", entry->latin, 1);
}

QString kanaToLatin(const KanaTable& table, QStringView source, bool markup, QStringView opening) {
    QString text = source.toString();
    qsizetype b = 1;
    bool runOpen = false;
    bool doubling = false;
    while (b <= text.size()) {
        const KanaEntry* entry = entryAt(table, text, b);
        if (entry == nullptr) {
            if (runOpen) {
                runOpen = false;
                if (markup) {
                    // The sign goes in front of the character that ended the run, and b moves
                    // along with it.
                    text.insert(b - 1, u'>');
                    ++b;
                }
            }
            ++b;
            continue;
        }
        if (!runOpen) {
            runOpen = true;
            if (markup) {
                text.insert(b - 1, opening);
                b += opening.size();
            }
        }
        QString r = entry->latin;
        // The mark repeats the letter before it, read from the text already converted: "ka"
        // followed by "*" gives "kaa*". Without a vowel there it becomes "X*".
        if (r == u"*") {
            const QChar before = b >= 2 ? text[b - 2] : QChar();
            r = IsCharOfSet(before, u"aeiouyAEIOUY") ? QString(before) + u'*' : QStringLiteral("X*");
        } else if (r == u"tsu*") {
            // Before a consonant the entry yields nothing and the next one doubles its first
            // letter: "ka" becomes "kk*a", and "chi" becomes "tc*hi".
            if (beginsWithConsonant(table, text, b + entry->kana.size())) {
                r.clear();
                doubling = true;
            }
        } else if (doubling) {
            if (r.startsWith(u'c'))
                r.replace(0, 1, QStringLiteral("tc*"));
            else
                r = r.left(1) + r.left(1) + u'*' + r.mid(1);
            doubling = false;
        }
        text.replace(b - 1, entry->kana.size(), r);
        b += r.size();
    }
    // A run that reaches the end of the text meets no other character to close it.
    if (runOpen && markup) text.append(u'>');
    return text;
}

} // namespace

QString HiraganaToLatin(QStringView text, bool markup) {
    return kanaToLatin(hiraganaTable(), text, markup, u"<HIRA::");
}

QString KatakanaToLatin(QStringView text, bool markup) {
    return kanaToLatin(katakanaTable(), text, markup, u"<KATA::");
}

bool HiraganaBeginsWithConsonant(QStringView text, qsizetype index) {
    return beginsWithConsonant(hiraganaTable(), text, index);
}

bool KatakanaBeginsWithConsonant(QStringView text, qsizetype index) {
    return beginsWithConsonant(katakanaTable(), text, index);
}

QString KanaToLatin(QStringView text) {
    QString result;
    result.reserve(text.size() * 2);
    qsizetype i = 0;
    while (i < text.size()) {
        const bool hiragana = IsHiragana(text[i]);
        const bool katakana = !hiragana && IsKatakana(text[i], true);
        if (!hiragana && !katakana) {
            result += text[i++];
            continue;
        }
        qsizetype end = i;
        // The run keeps to the test of its first character, and hiragana was asked first. As each
        // run is converted alone, doubling doesn't carry from one script to the other.
        while (end < text.size() && (hiragana ? IsHiragana(text[end]) : IsKatakana(text[end], true)))
            ++end;
        const QStringView run = text.sliced(i, end - i);
        result += hiragana ? HiraganaToLatin(run, false) : KatakanaToLatin(run, false);
        i = end;
    }
    return result;
}

} // namespace wf
