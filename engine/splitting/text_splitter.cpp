// TExpressions::SplitText: cuts a text into sentences and each sentence into tokens, which go to the
// sentence's word list (where they are normalised and looked up). Punctuation and blanks become the texts
// before and after the words; a passage in brackets after a word is split into that word's own list.

#include "engine/sentences/expressions.h"

#include "engine/engine_codes.h"
#include "engine/sentences/base_expression.h"
#include "engine/splitting/phrase_search.h"
#include "engine/splitting/technical_tokens.h"
#include "engine/splitting/text_subject.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "foundation/language/language_table.h"
#include "foundation/language/recognisers.h"
#include "foundation/product/product_record.h"
#include "foundation/product/program_modes.h"
#include "foundation/settings/trans_settings.h"
#include "foundation/text/letter_classes.h"
#include "foundation/text/text_primitives.h"

#include <cstdint>
#include <vector>

namespace wf {

namespace {

using namespace Qt::StringLiterals;

// Bracketed passages nest this deep (no unbounded recursion); a passage deeper still is carried through as
// it stands, in the punctuation after the word before it.
constexpr int MaxBracketDepth = 16;
// How much of the text the phrase lookahead and the archive look at from a position.
constexpr int PhraseWindow = 512;
constexpr int ArchiveWindow = 4096;

// A set of characters asked once per character of the text: the ASCII members as bits, the few others in
// a short list.
class TCharSet {
public:
    explicit TCharSet(QStringView chars) {
        for (QChar ch : chars) {
            const char16_t c = ch.unicode();
            if (c < 128)
                m_ascii[c >> 6] |= std::uint64_t(1) << (c & 63);
            else
                m_other.push_back(c);
        }
    }
    bool Contains(QChar ch) const {
        const char16_t c = ch.unicode();
        if (c < 128) return (m_ascii[c >> 6] >> (c & 63)) & 1;
        for (char16_t other : m_other)
            if (other == c) return true;
        return false;
    }

private:
    std::uint64_t m_ascii[2] = {0, 0};
    std::vector<char16_t> m_other;
};

const TCharSet TokenStartSet{u"\"\u201D\u201C\u201E',.!;:?-@\u00A7%\u2022\u20260123456789\u0096\u00AD\u2012"
                             u"\u2013\u0097\u2014\u00A4\u0141$\u20AC\u00A2\u00A3\u00A5\r\n"};
const TCharSet SentenceEndSet{u".!:;?\u0097\u2022\u2026\u2014\r\n\u3002"};
const TCharSet NextSentenceStartSet{u".!:?-\u0097\u2022\u2026\u2014\r\n\u3002"};
const TCharSet DashSet{u"-\u0096\u00AD\u2012\u2013\u0097\u2014"};
const TCharSet TokenBodySet{u".'\"\u201D\u201C\u201E,-@&/_:$\u00A7%\u20260123456789\u0096\u00AD\u2012\u2013"
                            u"\u00A4\u0141\u20AC\u00A2\u00A3\u00A5"};
const TCharSet QuoteSet{u"\"\u201C\u201D\u201E\u00AB\u00BB"};
const TCharSet FinalPunctuationSet{u".!;:?\u0097\u2022\u2026\u2014-\u0096\u00AD\u2012\u2013 "};

bool inSet(QChar ch, const TCharSet& set) {
    return set.Contains(ch);
}

bool hasCharOfSet(QStringView text, const TCharSet& set) {
    for (QChar ch : text)
        if (set.Contains(ch)) return true;
    return false;
}

// A token ending in a dot or an ellipsis, or in a dot and one closing quote (".'", ".\"", ".\u201C",
// ".\u201D", ".\u201E"): asked of every token, so read off its last two characters.
bool endsWithDot(QStringView token) {
    const qsizetype n = token.size();
    if (n == 0) return false;
    const char16_t last = token[n - 1].unicode();
    if (last == u'.' || last == u'\u2026') return true;
    if (n < 2 || token[n - 2] != u'.') return false;
    return last == u'\'' || last == u'"' || last == u'\u201C' || last == u'\u201D' || last == u'\u201E';
}

bool inSet(QChar ch, const QString& set) {
    return set.contains(ch);
}

// The working copy: full-width forms to ASCII, grave accent and curly single quotes to "'", no-break
// spaces to blanks. Every replacement keeps the length, so positions agree with the raw text.
// (The full-width grave accent becomes "`" and so "'".)
char16_t workingChar(char16_t c) {
    if (c >= 0xFF01 && c <= 0xFF5E)
        c = char16_t(c - 0xFEE0);
    else if (c == 0x3000)
        c = u' ';
    if (c == u'`' || c == u'\u2018' || c == u'\u2019') return u'\'';
    if (c == u'\u00A0') return u' ';
    return c;
}

// Most texts hold no character to replace: they are shared as they are, without a copy.
QString workingCopy(const QString& text) {
    const QChar* const begin = text.constData();
    const QChar* const end = begin + text.size();
    const QChar* first = begin;
    // (Of ASCII only the grave accent is replaced: most characters are answered by one comparison.)
    for (; first != end; ++first) {
        const char16_t c = first->unicode();
        if (c < 0x80 ? c == u'`' : workingChar(c) != c) break;
    }
    if (first == end) return text;
    QString work = text;
    QChar* const out = work.data();
    for (qsizetype k = first - begin; k < work.size(); ++k)
        out[k] = QChar(workingChar(out[k].unicode()));
    return work;
}

// One call of the splitter over one text.
class TextSplitter {
public:
    TextSplitter(TExpressions& list, const QString& text, int depth)
        : m_list(list), m_raw(text), m_work(workingCopy(text)), m_depth(depth) {}

    int Run(bool atSentenceStart, int baseOffset, const QString& startMark, const QString& endMark,
            bool withSource, int limit);

private:
    // The character at T (1-based) of the current copy; 0 outside it.
    QChar At(int t) const { return t >= 1 && t <= m_len ? m_work.at(m_base + t - 1) : QChar(); }
    QString Mid(int t, int n) const { return m_work.mid(m_base + t - 1, qMax(0, qMin(n, m_len - t + 1))); }
    QString RawMid(int t, int n) const { return m_raw.mid(m_base + t - 1, qMax(0, qMin(n, m_len - t + 1))); }
    int DocOffset(int t) const { return m_baseOffset + m_base + t - 1; }
    bool IsLetter(QChar ch) const {
        // Of ASCII only the Latin letters are letters, whatever the language (asked of every character).
        const char16_t c = ch.unicode();
        if (c < 0x80) return (c | 0x20) >= u'a' && (c | 0x20) <= u'z';
        return IsLetterForLanguage(ch, m_list.SourceLanguage) || ch.isLetter();
    }
    // The first letter or digit from T on: 0 when none follows.
    QChar NextLetterOrDigit(int t) const {
        for (int k = t; k <= m_len; ++k)
            if (At(k).isLetterOrNumber()) return At(k);
        return {};
    }
    bool UpperOrDigitOrNothingFrom(int t) const {
        const QChar ch = NextLetterOrDigit(t);
        return ch.isNull() || ch.isDigit() || ch.isUpper();
    }
    bool NextLetterIsUpper(int t) const {
        for (int k = t; k <= m_len; ++k)
            if (At(k).isLetter()) return At(k).isUpper();
        return false;
    }
    // The phrase lookahead at T: only where a blank, "&" or "/" follows the first word, on a window of
    // the text (a phrase is at most a few words; copying the whole rest per token would be quadratic).
    int PhraseAt(int t, bool firstWord) {
        int k = t;
        while (k <= m_len &&
               (IsLetter(At(k)) || At(k).isDigit() || At(k) == u'-' || At(k) == u'.' || At(k) == u'\''))
            ++k;
        const QChar next = At(k);
        if (next != u' ' && next != u'&' && next != u'/') return 0;
        const int n =
            FindPhraseAt(m_list, *m_words, QStringView(m_work).mid(m_base + t - 1, qMin(m_len - t + 1, PhraseWindow)),
                         firstWord, &m_phraseBinding);
        // A phrase ends where a word ends: "o'" is no phrase in "O'Neil".
        if (n > 0 && (IsLetter(At(t + n)) || At(t + n).isDigit())) return 0;
        return n;
    }

    // The length of the technical token (a path, an option, an identifier...) that starts at T, read in the
    // raw text (backquotes are kept there); 0 when none starts there or T is inside a word.
    int TechnicalTokenAt(int t) const {
        if (t < 1 || t > m_len) return 0;
        const QChar before = At(t - 1);
        if (!before.isNull() && (before.isLetterOrNumber() || before == u'_' || before == u'-' ||
                                 before == u'/' || before == u'.' || before == u'@'))
            return 0;
        return TechnicalTokenLength(QStringView(m_raw).sliced(m_base + t - 1, m_len - t + 1),
                                    m_list.SourceLanguage);
    }

    void SplitSentence(TBaseExpression& sentence, bool firstOfCall);
    void CloseSentence(TBaseExpression& sentence, int consumed);
    QString ScanWord(int& t, QString& pending, int& phraseLength);

    TExpressions& m_list;
    const QString m_raw;
    QString m_work;
    int m_depth;
    int m_baseOffset = 0;
    QString m_startMark;
    QString m_endMark;
    bool m_withSource = false;
    // Carried from one sentence to the next.
    bool m_nextStart = false;
    bool m_commaQuote = false;
    bool m_dash = false;
    bool m_doubleHyphen = false;
    QChar m_awaited;
    // The current sentence: the copy starts at m_base (0-based in the text) and has m_len characters.
    int m_base = 0;
    int m_len = 0;
    int m_consumed = 0;
    TBaseExprWords* m_words = nullptr;
    TPhraseSearchBinding m_phraseBinding; // of the sentence being split
};

int TextSplitter::Run(bool atSentenceStart, int baseOffset, const QString& startMark, const QString& endMark,
                      bool withSource, int limit) {
    m_baseOffset = baseOffset;
    m_startMark = startMark;
    m_endMark = endMark;
    m_withSource = withSource;
    m_nextStart = atSentenceStart;
    int p = 1;
    bool first = true;
    while (p <= m_raw.size()) {
        const int index = m_list.AddExpression();
        TBaseExpression* sentence = m_list.GetItem(index);
        if (!sentence) break;
        m_base = p - 1;
        m_len = int(m_raw.size()) - m_base;
        SplitSentence(*sentence, first);
        first = false;
        p += m_consumed;
        if (limit >= 0 && p - 1 >= limit) break;
    }
    return p - 1;
}

void TextSplitter::SplitSentence(TBaseExpression& sentence, bool firstOfCall) {
    sentence.AfterDash = m_dash;
    sentence.AfterDoubleHyphen = m_doubleHyphen;
    sentence.AfterCommaQuote = m_commaQuote;
    m_dash = m_doubleHyphen = m_commaQuote = false;
    m_phraseBinding = {};
    bool firstWord = m_nextStart;
    m_words = sentence.GetWords();
    TBaseExprWords& words = *m_words;
    const TSettingsSnapshot& settings = m_list.Settings();
    sentence.StartOffset = m_base + m_baseOffset;

    int t = 1;
    bool complete = false;
    int consumed = 0;
    auto completeAt = [&](int n) {
        complete = true;
        consumed = n;
    };

    // Working mode 17: only the text from a start mark to the next end mark is split into words.
    if (WorkModeOf(settings) == WorkModeTester) {
        const QString copy = Mid(1, m_len);
        const int sp = m_startMark.isEmpty() ? 0 : int(copy.indexOf(m_startMark)) + 1;
        const int ep = m_endMark.isEmpty() ? 0 : int(copy.indexOf(m_endMark)) + 1;
        if (ep > 0 && (sp <= 0 || ep < sp)) {
            if (ep == 1) {
                if (sp > ep) m_len = sp - 1;
                words.TextBefore += RawMid(1, m_len);
                t = m_len + 1;
            } else {
                m_len = ep - 1;
            }
        } else if (sp > 0) {
            words.TextBefore += RawMid(1, sp - 1 + int(m_startMark.size()));
            t = sp + int(m_startMark.size());
            if (ep > sp) m_len = ep - 1;
        }
        if (t > m_len) completeAt(m_len);
    }

    QString pending;
    const bool useArchive = settings.UseArchive;
    while (!complete) {
        // Blanks, and a leading dash with a blank.
        while (At(t) == u' ' || At(t) == u'\t') {
            // The one blank between words (nearly every gap) is the literal's text: nothing allocated.
            if (pending.isEmpty() && At(t) == u' ') {
                pending = u" "_s;
                ++t;
                continue;
            }
            pending += At(t++);
        }
        if (words.GetCount() == 0 && (At(t) == u'-' || At(t) == u'\u2014' || At(t) == u'\u00AD') &&
            At(t + 1) == u' ') {
            pending += Mid(t, 2);
            t += 2;
        }
        if (useArchive && words.GetCount() == 0 && t <= m_len) {
            QString translation;
            const int n = FindArchivedSentencePrefix(m_list, Mid(t, ArchiveWindow), translation);
            if (n > 0) {
                sentence.ArchiveHit = true;
                sentence.ArchiveSource = RawMid(t, n);
                sentence.ArchiveTranslation = translation;
                m_nextStart = true;
                completeAt(t + n - 1);
                break;
            }
        }
        // Leading punctuation.
        bool resume = false;
        int technical = 0;
        while (!complete && t <= m_len) {
            technical = TechnicalTokenAt(t);
            if (technical > 0) break;
            // A quote before such a token ("Start/Pause") stays punctuation before it.
            if (inSet(At(t), QuoteSet) || At(t) == u'\'') {
                technical = TechnicalTokenAt(t + 1);
                if (technical > 0) {
                    pending += RawMid(t, 1);
                    ++t;
                    break;
                }
            }
            const QChar x = At(t);
            const bool doubleHyphen = x == u'-' && At(t + 1) == u'-';
            if (IsLetter(x) || (inSet(x, TokenStartSet) && !doubleHyphen) || x == u'\u3002' || x == u'\u3001')
                break;
            if (!m_awaited.isNull() && x == m_awaited) {
                words.TextAfter += RawMid(t, 1);
                m_awaited = QChar();
                completeAt(t);
                break;
            }
            if (x == u'(' || x == u'[' || x == u'{' || x == u'<') {
                m_awaited = ClosingBracket(x);
                const int close = int(m_work.indexOf(m_awaited, m_base + t)) - m_base + 1;
                if (close > t && close <= m_len && words.GetCount() > 0 && m_depth < MaxBracketDepth) {
                    TBaseExprWord* last = words.WordAt(words.GetCount() - 1);
                    last->EnsureSubExpressions();
                    if (TExpressions* list = NestedSentences(last)) {
                        TextSplitter nested(*list, RawMid(t, close - t + 1), m_depth + 1);
                        nested.Run(false, DocOffset(t), m_startMark, m_endMark, false, -1);
                    }
                    t = close + 1;
                    m_awaited = QChar();
                    if (!pending.isEmpty()) {
                        words.GetBeforeAfter(words.GetCount() - 1).After += pending;
                        pending.clear();
                    }
                    continue;
                }
                if (close > t && close <= m_len && words.GetCount() > 0) {
                    words.GetBeforeAfter(words.GetCount() - 1).After += pending + RawMid(t, close - t + 1);
                    pending.clear();
                    t = close + 1;
                    m_awaited = QChar();
                    continue;
                }
            } else if (x == u'&') {
                const int blank = int(m_work.indexOf(u' ', m_base + t));
                const int semi = int(m_work.indexOf(u';', m_base + t));
                const int end = m_base + m_len;
                if (ProgramMode() == ProgramModePlugin && semi >= 0 && semi < end &&
                    (blank < 0 || semi < blank)) {
                    const int semiT = semi - m_base + 1;
                    pending += RawMid(t, semiT - t);
                    t = semiT;
                    continue;
                }
                break;
            } else if (doubleHyphen) {
                if (words.GetCount() > 0) {
                    m_nextStart = false;
                    m_doubleHyphen = true;
                    completeAt(t - 1);
                    break;
                }
                sentence.AfterDoubleHyphen = true;
                firstWord = false;
                pending += RawMid(t, 1);
                ++t;
                continue;
            }
            if (t == 1 && (x == u'(' || x == u'[' || x == u'{' || x == u'<'))
                words.TextBefore += RawMid(t, 1);
            else
                pending += RawMid(t, 1);
            ++t;
        }
        if (complete) break;
        if (technical > 0) {
            // A token that is not language: one word, kept as written, never the capital of a sentence start.
            const QString token = RawMid(t, technical);
            words.AddWord(token, pending, QString(), token, false, DocOffset(t), DocOffset(t + technical),
                          FeatureSetOf({FeatAddressToken}));
            pending.clear();
            t += technical;
            firstWord = false;
            continue;
        }

        // A comma with a quote ends the sentence.
        if (t < m_len && At(t) == u',') {
            const QString quotes = u"\"'\u201D"_s;
            int q = 0;
            if (inSet(At(t + 1), quotes))
                q = t + 1;
            else if (At(t + 1) == u' ' && inSet(At(t + 2), quotes))
                q = t + 2;
            if (q > 0) {
                m_commaQuote = true;
                m_nextStart = NextLetterIsUpper(q + 1);
                pending += RawMid(t, q - t + 1);
                completeAt(q);
                break;
            }
        }
        if (t > m_len) {
            completeAt(m_len);
            break;
        }
        {
            const QChar x = At(t);
            const bool dashWithBlanks = (x == u'-' || x == u'\u2014' || x == u'\u0096' || x == u'\u00AD') &&
                                        At(t - 1) == u' ' && At(t + 1) == u' ';
            if (inSet(x, SentenceEndSet) || dashWithBlanks || (inSet(x, DashSet) && t == m_len)) {
                pending += RawMid(t, 1);
                if ((x == u'.' || x == u'\u2026') && !UpperOrDigitOrNothingFrom(t + 1)) {
                    ++t;
                    resume = true;
                } else {
                    if (inSet(x, DashSet)) m_dash = true;
                    m_nextStart = inSet(x, NextSentenceStartSet);
                    completeAt(t);
                    break;
                }
            }
        }
        if (resume) continue;

        // The token.
        const int start = t;
        QString token;
        bool isListMarkerToken = false;
        if (At(t) == u',' || At(t) == u'&' || At(t) == u'\u3001') {
            token = Mid(t, 1);
            ++t;
            words.AddWord(token, pending, QString(), RawMid(start, 1), false, DocOffset(start), DocOffset(t),
                          {});
            pending.clear();
            continue;
        }
        if (useArchive && words.GetCount() == 0) {
            QString translation;
            const int n = FindArchivedSentencePrefix(m_list, Mid(t, ArchiveWindow), translation);
            if (n > 0) {
                sentence.ArchiveHit = true;
                sentence.ArchiveSource = RawMid(t, n);
                sentence.ArchiveTranslation = translation;
                m_nextStart = true;
                completeAt(t + n - 1);
                break;
            }
        }
        int tokenStart = t;
        const int phrase = PhraseAt(t, firstWord);
        if (phrase > 0) {
            token = SingleSpaced(Mid(t, phrase));
            t += phrase;
        } else {
            int phraseLength = 0;
            token = ScanWord(t, pending, phraseLength);
            tokenStart = t - int(token.size());
            if (phraseLength > 0) {
                tokenStart = t;
                token = SingleSpaced(Mid(t, phraseLength));
                t += phraseLength;
            }
        }
        if (token.isEmpty()) {
            // Nothing a token can start with: the character is punctuation (never stand still).
            if (t <= m_len && t == start) pending += RawMid(t++, 1);
            continue;
        }
        const int tokenEnd = t; // first position after the token
        if (firstOfCall && words.GetCount() == 0 && words.TextBefore.trimmed().isEmpty() &&
            IsListMarker(token)) {
            words.TextBefore += pending + RawMid(tokenStart, tokenEnd - tokenStart);
            pending.clear();
            isListMarkerToken = true;
        }
        if (isListMarkerToken) continue;
        // Sentences run together without a blank: "end.Next".
        for (int k = 1; k < token.size() - 1; ++k) {
            const QChar c = token.at(k);
            if ((c == u'.' || c == u'\u2026') && token.at(k + 1).isUpper()) {
                if (!IsDictionaryWord(m_list, token, firstWord, false) &&
                    IsDictionaryWord(m_list, token.mid(k + 1), true, false)) {
                    t -= int(token.size()) - (k + 1);
                    token.truncate(k + 1);
                }
                break;
            }
        }
        bool flag = firstWord;
        for (QChar c : token)
            if (c.isLetter()) {
                if (!c.isUpper()) flag = false;
                break;
            }
        const int countBefore = words.GetCount();
        // The source text of the token: nearly always the very characters of the token, which then shares
        // its text instead of copying it again.
        const int rawLength = t - tokenStart;
        const bool rawIsToken = rawLength > 0 && rawLength == token.size() &&
                                QStringView(m_raw).sliced(m_base + tokenStart - 1, rawLength) == token;
        words.AddWord(token, pending, QString(), rawIsToken ? token : RawMid(tokenStart, t - tokenStart),
                      flag, DocOffset(tokenStart), DocOffset(t), {});
        pending.clear();
        // A dot (or an ellipsis) at the end of the token may end the sentence.
        const bool dotEnd = endsWithDot(token);
        if (dotEnd && words.GetCount() > 0) {
            TBaseExprWord* last = words.WordAt(words.GetCount() - 1);
            const bool keepsDot = last->Text.endsWith(u'.');
            const bool ends =
                !keepsDot || (m_list.SourceLanguage != LanguageGerman && last->HasFeature(FeatNumberWithDot));
            // A letter and its dot after another ("d. h. Zeugnisse", "u. Ä.", "J. R. Tolkien") is an
            // abbreviation or initial, not the end of the sentence.
            const int count = words.GetCount();
            const bool letterAfterLetter =
                token.size() == 2 && token.at(0).isLetter() && token.at(1) == u'.' && count >= 2 &&
                words.WordAt(count - 2)->Text.size() == 1 && words.WordAt(count - 2)->Text.at(0).isLetter() &&
                words.GetBeforeAfter(count - 2).After.startsWith(u'.');
            if (ends && !letterAfterLetter && UpperOrDigitOrNothingFrom(t)) {
                // Closing quotes right behind the dot belong to this sentence.
                while (t <= m_len && (inSet(At(t), QuoteSet) || At(t) == u'\''))
                    words.GetBeforeAfter(words.GetCount() - 1).After += RawMid(t++, 1);
                m_nextStart = true;
                completeAt(t - 1);
                break;
            }
        }
        if (firstWord && words.GetCount() > countBefore) {
            if (!(token == u"-"_s || token == u","_s || token == u".."_s)) firstWord = false;
        }
    }

    if (!pending.isEmpty()) {
        if (words.GetCount() > 0)
            words.TextAfter.prepend(pending);
        else
            words.TextBefore += pending;
    }
    CloseSentence(sentence, consumed);
}

QString TextSplitter::ScanWord(int& t, QString& pending, int& phraseLength) {
    // The word is always the copy's text from start up to t: it is looked at through a view and copied once.
    const int start = t;
    const QStringView work(m_work);
    auto word = [&]() { return work.sliced(m_base + start - 1, t - start); };
    while (t <= m_len) {
        const QChar c = At(t);
        if (!IsLetter(c) && !inSet(c, TokenBodySet)) break;
        if (c == u'-' && At(t + 1) == u'-') break;
        const QStringView w = word();
        if (c == u':') {
            if (At(t + 1) == u'/' && At(t + 2) == u'/') {
                t += 3;
                continue;
            }
            const bool scheme =
                (w.endsWith(u"ftp", Qt::CaseInsensitive) || w.endsWith(u"http", Qt::CaseInsensitive)) &&
                At(t + 1) != u' ' && t < m_len;
            const bool digits = !w.isEmpty() && w.back().isDigit() && At(t + 1).isDigit();
            if (!scheme && !digits) break;
        } else if (c == u',') {
            if (!(!w.isEmpty() && w.back().isDigit() && At(t + 1).isDigit())) break;
        } else if (c == u'&' || c == u'\u2026') {
            if (!w.isEmpty() || c == u'&') break;
            if (c == u'\u2026') break;
        } else if ((c == u'\'' || inSet(c, QuoteSet)) && (w.endsWith(u'.') || w.endsWith(u'\u2026'))) {
            break;
        }
        if ((inSet(c, QuoteSet) || c == u'/') && PhraseAt(start, false) == 0 && At(t + 1) != QChar() &&
            PhraseAt(t + 1, false) > 0) {
            if (w.isEmpty()) {
                pending += RawMid(t, 1);
                ++t;
                phraseLength = PhraseAt(t, false);
                return QString();
            }
            break;
        }
        ++t;
        const QStringView grown = word();
        // Three dots end the word (asked of every character: the last three read in place).
        const qsizetype n = grown.size();
        if (n >= 4 && grown[n - 1] == u'.' && grown[n - 2] == u'.' && grown[n - 3] == u'.') {
            t -= 3;
            break;
        }
        if (grown.size() == 1 && (c == u'"' || c == u'\'' || c == u'/') && IsLetter(At(t))) {
            const int n = PhraseAt(t, false);
            if (n > 0) {
                pending += RawMid(t - 1, 1);
                phraseLength = n;
                return QString();
            }
        }
    }
    return t > start ? word().toString() : QString();
}

void TextSplitter::CloseSentence(TBaseExpression& sentence, int consumed) {
    TBaseExprWords& words = *m_words;
    consumed = qBound(1, consumed, qMax(1, m_len)); // every sentence consumes at least one character
    sentence.EndOffset = sentence.StartOffset + consumed;
    sentence.EndsCommaQuote = m_commaQuote;
    sentence.SourceText = RawMid(1, consumed);
    m_consumed = consumed;
    const int count = words.GetCount();
    if (count > 0) {
        TBaseExprWord* last = words.WordAt(count - 1);
        TBeforeAfter& lastRecord = words.GetBeforeAfter(count - 1);
        if (!last->HasSubExpressions()) {
            int k = int(lastRecord.After.size());
            while (k > 0 && inSet(lastRecord.After.at(k - 1), FinalPunctuationSet))
                --k;
            words.TextAfter.prepend(lastRecord.After.mid(k));
            lastRecord.After.truncate(k);
        }
        if (last->HasFeature(FeatNumberWithDot) && last->Text.endsWith(u'.') && lastRecord.After.isEmpty() &&
            words.TextAfter.isEmpty()) {
            last->ExcludeFeature(FeatOrdinal);
            last->ExcludeFeature(FeatNumberWithDot);
            last->SetText(last->Text.chopped(1));
            last->SourceToken = last->Text;
            last->EndPos -= 1;
            words.TextAfter = u"."_s;
        }
        TBeforeAfter& firstRecord = words.GetBeforeAfter(0);
        TBeforeAfter& endRecord = words.GetBeforeAfter(count - 1);
        if (!firstRecord.Before.isEmpty() && inSet(firstRecord.Before.at(0), QuoteSet) &&
            !endRecord.After.isEmpty() && inSet(endRecord.After.back(), QuoteSet)) {
            bool inner = false;
            for (int i = 0; i + 1 < count && !inner; ++i)
                inner = hasCharOfSet(words.GetBeforeAfter(i).After, QuoteSet) ||
                        hasCharOfSet(words.GetBeforeAfter(i + 1).Before, QuoteSet);
            if (!inner && (count > 1 || &firstRecord == &endRecord)) {
                words.TextBefore += firstRecord.Before.at(0);
                firstRecord.Before.remove(0, 1);
                words.TextAfter.prepend(endRecord.After.back());
                endRecord.After.chop(1);
            }
        }
    }
    if (m_withSource) {
        // From the first token on: a list marker or leading text stays out.
        QString source = sentence.SourceText;
        if (words.GetCount() > 0) {
            const int first = words.WordAt(0)->StartPos - sentence.StartOffset;
            if (first > 0 && first < source.size()) source = source.mid(first);
        }
        if (!m_startMark.isEmpty()) source.remove(m_startMark);
        if (!m_endMark.isEmpty()) source.remove(m_endMark);
        source = source.trimmed();
        if (!source.isEmpty()) words.TextAfter += u" {{"_s + source + u"}} "_s;
    }
    sentence.CheckTitleCase();
    sentence.FindInSentenceArchive();
}

} // namespace

int TExpressions::SplitText(const QString& text, bool atSentenceStart, int baseOffset,
                            const QString& startMark, const QString& endMark, bool withSource, int limit) {
    // A text of no chosen kind takes the subject its own words give it: a software text its computing
    // meanings, a text about a court case those of law.
    TextSubjectSnapshot.reset();
    const TSettingsSnapshot& settings = Settings();
    if (settings.ChosenTopicCodes.none()) {
        const int subject = DetectSubjectOfText(text, SourceLanguage);
        if (subject > 0) {
            auto withSubject = std::make_shared<TSettingsSnapshot>(settings);
            withSubject->ChosenTopicCodes |= SubjectFieldsOfText(subject);
            withSubject->TopicFromText = true;
            TextSubjectSnapshot = std::move(withSubject);
        }
    }
    TextSplitter splitter(*this, text, 0);
    return splitter.Run(atSentenceStart, baseOffset, startMark, endMark, withSource, limit);
}

} // namespace wf
