/*
 * Turns phonetic display text into Unicode letters one character at a time, through per-language
 * maps read from a resource on first use. A character without a map entry passes through
 * unchanged, so an unreadable table still yields text. The nasal mark is held back until the next
 * character is written, because a combining tilde must follow its base.
 */
#include "translator/dictionary-articles/phonetic_letters.h"

#include "foundation/language/language_table.h"

#include <QFile>
#include <QHash>
#include <QStringList>

namespace wf {

namespace {

struct PhoneticTable {
    QHash<char16_t, QString> English;
    QHash<char16_t, QString> French;
};

const PhoneticTable& table() {
    // Filled once, on the first call; a failed open leaves both maps empty for the rest of the
    // run.
    static const PhoneticTable loaded = [] {
        PhoneticTable result;
        QFile file(QStringLiteral(":/translator_dictionary_articles/phonetic_letters.tsv"));
        if (!file.open(QIODevice::ReadOnly)) return result;
        const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
        for (const QString& line : lines) {
            if (line.isEmpty() || line.startsWith(u'#')) continue;
            const QStringList cells = line.split(u'\t');
            bool ok = false;
            // The first cell is a decimal UTF-16 code; a row where it does not parse is skipped.
            const uint code = cells.value(0).trimmed().toUInt(&ok);
            if (!ok || code > 0xFFFF) continue;
            const QString english = cells.value(1).trimmed();
            const QString french = cells.value(2).trimmed();
            // An empty or absent cell adds no entry, so that language keeps the character as it
            // is.
            if (!english.isEmpty()) result.English.insert(char16_t(code), english);
            if (!french.isEmpty()) result.French.insert(char16_t(code), french);
        }
        return result;
    }();
    return loaded;
}

} // namespace

QString PhoneticDisplayToUnicode(const QString& text, int languageIndex) {
    const QHash<char16_t, QString>& letters =
        languageIndex == LanguageFrench ? table().French : table().English;
    QString result;
    result.reserve(text.size() + 4);
    bool nasal = false;
    for (const QChar ch : text) {
        if (ch == u'~') {
            // The mark of the next vowel; a mark with nothing after it stays as it is.
            if (nasal) result += u'~';
            nasal = true;
            continue;
        }
        result += letters.value(ch.unicode(), QString(ch));
        // In "~~a" the second mark writes the first out as a plain "~", and only the "a" gets the
        // combining tilde.
        if (nasal) result += QChar(0x0303);
        nasal = false;
    }
    if (nasal) result += u'~';
    return result;
}

} // namespace wf
