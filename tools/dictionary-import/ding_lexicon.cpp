/*
 * Turns one raw lexicon line into parallel German and English items and reads the grammar marks
 * inside them. ParseDingLine cuts the line at " :: ", each side at " | " and each item at "; ",
 * multiplies out spellings given for two varieties, and has ParseDingAlternative sort each piece
 * into words, annotations, labels, remarks and abbreviations. ReadDingPos then works on
 * annotations of that form. Only constant data outlives a call, so the functions depend on no
 * order between lines.
 */
#include "tools/dictionary-import/ding_lexicon.h"

#include <QRegularExpression>

namespace wf {

using namespace Qt::Literals::StringLiterals;

namespace {

QChar closingOf(QChar open) {
    switch (open.unicode()) {
    case u'(': return u')';
    case u'{': return u'}';
    case u'[': return u']';
    case u'<': return u'>';
    default: return QChar();
    }
}

// Index just past the group opened at `start`, nested groups of the same bracket included; the text's
// length when the group is not closed.
qsizetype groupEnd(const QString& text, qsizetype start) {
    const QChar open = text.at(start);
    const QChar close = closingOf(open);
    int depth = 0;
    // Only the bracket type found at `start` is counted, so in "(a [b) c]" the group ends after
    // "b)".
    for (qsizetype i = start; i < text.size(); ++i) {
        if (text.at(i) == open)
            ++depth;
        else if (text.at(i) == close && --depth == 0)
            return i + 1;
    }
    return text.size();
}

QString simplified(const QString& text) {
    return text.simplified();
}

// Index just past the abbreviation group " /.../" whose opening "/" is at `start` (after a blank or at the
// start, before a letter), closed by the next "/" that ends a word ("/POC/;", "/k.A./"); -1 when there
// is none. A group never reaches over an item separator.
qsizetype abbreviationEnd(const QString& text, qsizetype start) {
    constexpr qsizetype longest = 60;
    if (text.at(start) != u'/' || (start > 0 && text.at(start - 1) != u' ')) return -1;
    if (start + 1 >= text.size() || text.at(start + 1).isSpace() || text.at(start + 1) == u'/') return -1;
    // A slash directly before a letter or digit lies inside the group: in "/A/B/" the search
    // passes the second slash and closes at the third.
    qsizetype close = text.indexOf(u'/', start + 1);
    while (close >= 0 && close + 1 < text.size() && text.at(close + 1).isLetterOrNumber())
        close = text.indexOf(u'/', close + 1);
    if (close < 0 || close - start > longest || text.at(close - 1).isSpace()) return -1;
    if (QStringView(text).mid(start, close - start).contains(u" | ")) return -1;
    return close + 1;
}

// "labour [Br.]/labor [Am.]" and the same inside a longer text ("penal labour [Br.]/labor [Am.] sentence"):
// one alternative per variety, the word before the first label replaced by the word after the slash.
QStringList splitVarietyPairs(const QString& alternative) {
    static const QRegularExpression pair(uR"(^(.*?)(\S+) ?\[(Br\.|Am\.)\]/(\S+) ?\[(Br\.|Am\.)\](.*)$)"_s);
    QStringList done;
    QStringList pending{alternative};
    while (!pending.isEmpty()) {
        const QString text = pending.takeFirst();
        const QRegularExpressionMatch m = pair.match(text);
        // Equal labels make no pair of varieties, so such a text stays whole. Each split adds one
        // text and happens only while at most eight others exist, so one alternative never grows
        // into more than ten.
        if (!m.hasMatch() || m.captured(3) == m.captured(5) || done.size() + pending.size() > 8) {
            done << text;
            continue;
        }
        // The second variety is prepended first so that the first one comes out ahead of it. Both
        // go back to `pending` because the text after the pair may hold another one. The longer
        // example above gives "penal labour [Br.] sentence" and "penal labor [Am.] sentence".
        pending.prepend(m.captured(1) + m.captured(4) + u" ["_s + m.captured(5) + u']' + m.captured(6));
        pending.prepend(m.captured(1) + m.captured(2) + u" ["_s + m.captured(3) + u']' + m.captured(6));
    }
    return done;
}

} // namespace

// One counter serves all four bracket types. The result has at least one part: an empty text gives
// one empty part, and two separators in a row give an empty part between them. While a bracket
// stays unclosed, the rest of the text remains one part.
QStringList SplitOutsideBrackets(const QString& text, QStringView separator) {
    QStringList parts;
    int depth = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'(' || c == u'{' || c == u'[' || c == u'<') {
            ++depth;
        } else if (c == u')' || c == u'}' || c == u']' || c == u'>') {
            if (depth > 0) --depth;
        } else if (depth == 0 && c == u'/' && abbreviationEnd(text, i) > i) {
            // " /.../" is a bracket too: "oder {conj} /o.; od./".
            i = abbreviationEnd(text, i) - 1;
        } else if (depth == 0 && QStringView(text).mid(i).startsWith(separator)) {
            parts.append(text.mid(start, i - start));
            i += separator.size() - 1;
            start = i + 1;
        }
    }
    parts.append(text.mid(start));
    return parts;
}

// Walks the text once and puts a blank in place of each group or abbreviation, so that the words
// on both sides stay apart; simplified() folds the extra blanks at the end. A group nested in
// another, as in "(a [b])", stays in the outer one's text and is not filed separately.
TDingAlternative ParseDingAlternative(const QString& text) {
    TDingAlternative alt;
    QString words;
    bool seenWord = false;
    int wordsBeforeAnnotation = -1;
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text.at(i);
        if (c == u'(' || c == u'{' || c == u'[' || c == u'<') {
            const qsizetype end = groupEnd(text, i);
            const QString inner = simplified(text.mid(i + 1, end - i - 2 < 0 ? 0 : end - i - 2));
            if (c == u'{') {
                // Only the first "{...}" fixes this count. For "Mittel {n} gegen Diabetes" it is 1
                // against a total of 3, so AnnotatedWords becomes 1; for "Wohnzimmertisch {m}"
                // both numbers are 1 and AnnotatedWords stays 0.
                if (alt.Annotations.isEmpty()) {
                    const QString before = simplified(words);
                    wordsBeforeAnnotation = before.isEmpty() ? 0 : int(before.count(u' ')) + 1;
                }
                alt.Annotations.append(inner);
            } else if (c == u'[')
                alt.Labels.append(inner);
            else if (c == u'(')
                (seenWord ? alt.RemarksAfter : alt.RemarksBefore).append(inner);
            // "<...>" spelling variants are dropped.
            words += u' ';
            i = end;
            continue;
        }
        if (const qsizetype end = c == u'/' ? abbreviationEnd(text, i) : -1; end > i) {
            // An abbreviation runs to the next "/" that ends a word.
            alt.Abbreviations.append(simplified(text.mid(i + 1, end - i - 2)));
            words += u' ';
            i = end;
            continue;
        }
        if (!c.isSpace()) seenWord = true;
        words += c;
        ++i;
    }
    alt.Text = simplified(words);
    const int total = alt.Text.isEmpty() ? 0 : int(alt.Text.count(u' ')) + 1;
    if (wordsBeforeAnnotation > 0 && wordsBeforeAnnotation < total)
        alt.AnnotatedWords = wordsBeforeAnnotation;
    return alt;
}

DingLineResult ParseDingLine(const QString& line, TDingLine& out) {
    // Cleared first, so a refused line leaves no items of an earlier line in `out`.
    out = TDingLine{};
    // Trimming takes the blank off a separator at the line's edge: "Wort :: " becomes "Wort ::"
    // and gives NoSeparator.
    const QString trimmed = line.trimmed();
    if (trimmed.isEmpty() || trimmed.startsWith(u'#')) return DingLineResult::Comment;
    const qsizetype sep = trimmed.indexOf(u" :: ");
    if (sep < 0 || trimmed.indexOf(u" :: ", sep + 4) >= 0) return DingLineResult::NoSeparator;
    const QStringList german = SplitOutsideBrackets(trimmed.left(sep), u" | ");
    const QStringList english = SplitOutsideBrackets(trimmed.mid(sep + 4), u" | ");
    // Only the item counts must agree, because an item on the left belongs to the item at the same
    // position on the right. The numbers of alternatives within such a pair may differ.
    if (german.size() != english.size()) return DingLineResult::UnequalItems;
    auto readItems = [](const QStringList& items, QList<TDingItem>& into) {
        into.reserve(items.size());
        for (const QString& item : items) {
            TDingItem parsed;
            for (const QString& alternative : SplitOutsideBrackets(item, u"; "))
                for (const QString& variety : splitVarietyPairs(alternative))
                    parsed.Alternatives.append(ParseDingAlternative(variety));
            into.append(parsed);
        }
    };
    readItems(german, out.German);
    readItems(english, out.English);
    return DingLineResult::Read;
}

TDingPos ReadDingPos(const QStringList& annotations) {
    TDingPos pos;
    // The first annotation that names a part of speech wins; later ones can still add verb flags
    // or governed cases.
    auto set = [&pos](DingPos p) {
        if (pos.Pos == DingPos::None) pos.Pos = p;
    };
    for (const QString& raw : annotations) {
        const QString a = raw.trimmed();
        if (a == u"pl") {
            set(DingPos::PluralNoun);
        } else if (!a.isEmpty() && a.size() <= 7 && a.count(u',') == (a.size() - 1) / 2 && [&a] {
                       // The letters sit at even positions with commas between them: "m,f" has
                       // size 3 and one comma, and both letters are checked here, whereas "num"
                       // has no comma and fails the count before this loop.
                       for (qsizetype k = 0; k < a.size(); k += 2)
                           if (a.at(k) != u'm' && a.at(k) != u'f' && a.at(k) != u'n') return false;
                       return true;
                   }()) {
            set(DingPos::Noun);
            if (pos.Pos == DingPos::Noun) {
                for (qsizetype k = 0; k < a.size(); k += 2)
                    if (!pos.Genders.contains(a.at(k))) pos.Genders += a.at(k);
            }
        } else if (a == u"vt" || a == u"vi" || a == u"vr" || a == u"v") {
            set(DingPos::Verb);
            if (a == u"vt") pos.Transitive = true;
            if (a == u"vi") pos.Intransitive = true;
            if (a == u"vr") pos.Reflexive = true;
        } else if (a == u"adj") {
            set(DingPos::Adjective);
        } else if (a == u"adv") {
            set(DingPos::Adverb);
        } else if (a == u"pron" || a == u"ppron" || a.startsWith(u"pron ") || a == u"relativ.pron") {
            set(DingPos::Pronoun);
        } else if (a == u"art") {
            set(DingPos::Article);
        } else if (a == u"prp" || a.startsWith(u"prp;")) {
            set(DingPos::Preposition);
        } else if (a == u"conj") {
            set(DingPos::Conjunction);
        } else if (a == u"Partikel") {
            set(DingPos::Particle);
        } else if (a == u"interj") {
            set(DingPos::Interjection);
        } else if (a == u"num") {
            set(DingPos::Numeral);
        }
        if (a.startsWith(u"prp") || a.startsWith(u"+")) {
            static const struct {
                const char16_t* mark;
                QChar digit;
            } cases[] = {{u"+Nom", u'1'}, {u"+Gen", u'2'}, {u"+Dat", u'3'}, {u"+Akk", u'4'}};
            // The digits follow the order of the table, not that of the annotation: "prp;
            // +Akk./+Dat." gives "34".
            for (const auto& c : cases)
                if (a.contains(c.mark) && !pos.GovernedCases.contains(c.digit)) pos.GovernedCases += c.digit;
        }
    }
    return pos;
}

// Compares the whole word, so a joined "jdn./etw." gives false here; DingObjectPlaceholderCase
// takes such words apart.
bool IsDingPlaceholder(QStringView word) {
    static const char16_t* const placeholders[] = {u"etw.",   u"jdn.", u"jdm.",  u"jds.",   u"jd.",
                                                   u"sb.",    u"sth.", u"sb.'s", u"sth.'s", u"sb.’s",
                                                   u"sth.’s", u"etw",  u"jdn",   u"jdm"};
    for (const char16_t* p : placeholders)
        if (word == QStringView(p)) return true;
    return false;
}

int DingObjectPlaceholderCase(QStringView word) {
    static const struct {
        const char16_t* word;
        int grammaticalCase;
    } objects[] = {{u"etw.", 4}, {u"etw", 4},  {u"jdn.", 4}, {u"jdn", 4}, {u"jdm.", 3},
                   {u"jdm", 3},  {u"jds.", 2}, {u"sth.", 0}, {u"sb.", 0}};
    if (word.isEmpty()) return -1;
    int found = -1;
    for (const QStringView part : word.tokenize(u'/')) {
        int partCase = -1;
        for (const auto& o : objects)
            if (part == QStringView(o.word)) partCase = o.grammaticalCase;
        if (partCase < 0) return -1;
        // Once two parts disagree the result stays 0: "jdn./etw." gives 4 and 4, hence 4, while
        // "jdm./etw." gives 3 and 4, hence 0.
        found = found < 0 || found == partCase ? partCase : 0;
    }
    return found;
}

bool IsDingSentence(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return false;
    // Only the last character decides, so "to take sth." gives true as well; a caller that wants
    // to keep such verbs has to deal with the placeholder first.
    const QChar last = t.back();
    return last == u'.' || last == u'!' || last == u'?' || last == u'…';
}

} // namespace wf
