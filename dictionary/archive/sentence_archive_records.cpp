/*
 * Builds and compares the records of a sentence archive, in which tagged words can be swapped for
 * slots. SetText is the centre: it derives the plain text and three patterns from a stored text,
 * and parsing, editing and key building go through it so that the forms stay in step. A search
 * level then selects which form of a stored sentence a query is compared with. Translations are
 * identified by their plain text, and BuildLine writes the record back from the stored texts with
 * their tags.
 */
#include "dictionary/archive/sentence_archive_records.h"

#include "dictionary/rules/surface_rules.h"
#include "foundation/collation/collation.h"
#include "foundation/encodings/html_text.h"
#include "foundation/text/text_primitives.h"

namespace wf {

namespace {

// The three lists sort tag types by how general a pattern must be before it gives up the words. A
// type in none of them is written as its words everywhere.
constexpr QStringView OnlyInPatternC = u"<%verb%><%article%><%perspron%>";
constexpr QStringView InPatternsBC = u"<%numeral%><%determiner%>";
constexpr QStringView InAllPatterns = u"<%number%><%propname%><%cityname%>";

} // namespace

// The text must not be a reference to one of this record's derived forms, because these are
// cleared before the text is read. For "Er hat drei Hunde" with "drei" tagged as %numeral%,
// PlainText and PatternA keep "drei", while PatternB and PatternC read "Er hat %numeral% Hunde",
// or "Er hat %1% Hunde" in a numbered record.
void TTransSentenceDictionarySentenceBase::SetText(const QString& text, bool numbered) {
    Text = text;
    PlainText.clear();
    PatternA.clear();
    PatternB.clear();
    PatternC.clear();
    auto appendAll = [this](QStringView part) {
        PlainText += part;
        PatternA += part;
        PatternB += part;
        PatternC += part;
    };

    int tagCount = 0;
    qsizetype pos = 0;
    while (pos < text.size()) {
        const qsizetype open = text.indexOf(u"<info ", pos, Qt::CaseInsensitive);
        const qsizetype close = open < 0 ? -1 : text.indexOf(u'>', open);
        // A tag that is never closed is ordinary text: the rest goes unchanged into all forms.
        if (close < 0) {
            appendAll(QStringView(text).sliced(pos));
            break;
        }
        appendAll(QStringView(text).sliced(pos, open - pos));
        const QString tag = text.mid(open, close - open + 1);
        const QString words = DecodeHtmlEntities(GetHtmlAttribute(tag, u"tekst"));
        const QString type = GetHtmlAttribute(tag, u"typ");
        // Every tag is counted, including those that end up as words, so a slot number gives the
        // tag's position in the text and a pattern may start with "%2%".
        ++tagCount;
        const QString mark = numbered ? u'%' + QString::number(tagCount) + u'%' : type;
        PlainText += words;
        if (IsWordInTagList(type, OnlyInPatternC, false, false)) {
            PatternC += mark;
            PatternB += words;
            PatternA += words;
        } else if (IsWordInTagList(type, InPatternsBC, false, false)) {
            PatternC += mark;
            PatternB += mark;
            PatternA += words;
        } else if (IsWordInTagList(type, InAllPatterns, false, false)) {
            PatternC += mark;
            PatternB += mark;
            PatternA += mark;
        } else {
            PatternC += words;
            PatternB += words;
            PatternA += words;
        }
        pos = close + 1;
    }
}

// The result refers into the record and changes with its next SetText. The limits are inclusive:
// 70 still gives PatternC, 71 gives PatternB.
const QString& SentenceTextForLevel(const TTransSentenceDictionarySentenceBase& record, int level) {
    if (level <= 70) return record.PatternC;
    if (level <= 80) return record.PatternB;
    if (level <= 90) return record.PatternA;
    return record.PlainText;
}

void TTransSentenceDictionarySentence::Parse(const QString& line, QChar keySeparator, QChar itemSeparator) {
    // Cleared before the early return below, so a reused record does not keep translations of its
    // previous line.
    Translations.Clear();
    const qsizetype at = line.indexOf(keySeparator);
    SetText((at < 0 ? line : line.left(at)).trimmed(), false);
    if (at < 0) return;
    const QString rest = line.mid(at + 1);
    for (const QString& item : rest.split(itemSeparator, Qt::SkipEmptyParts)) {
        const QString text = item.trimmed();
        if (text.isEmpty()) continue;
        Translations.Items(Translations.Add())->SetText(text, true);
    }
}

QString TTransSentenceDictionarySentence::BuildLine(QChar keySeparator, QChar itemSeparator) const {
    // Text is used rather than PlainText so that the tags survive; the blanks added around the
    // separators are trimmed off again by Parse.
    QString line = Text + u' ' + keySeparator + u' ';
    for (int i = 0; i < Translations.Count(); ++i) {
        if (i > 0) line += u' ' + QString(itemSeparator) + u' ';
        line += Translations.Items(i)->Text;
    }
    return line;
}

bool TTransSentenceDictionarySentence::AddTranslation(const QString& text) {
    for (int i = 0; i < Translations.Count(); ++i)
        if (Translations.Items(i)->PlainText == text) return false;
    Translations.Items(Translations.Add())->SetText(text, true);
    return true;
}

bool TTransSentenceDictionarySentence::ReplaceTranslation(const QString& oldText, const QString& newText) {
    for (int i = 0; i < Translations.Count(); ++i) {
        TTransSentenceDictionaryTranslation* translation = Translations.Items(i);
        if (translation->PlainText != oldText) continue;
        QString text = newText;
        if (Translations.Count() == 1) {
            // Marking starts from the plain source, which discards its earlier tags, and works on
            // copies because SetText rebuilds the fields they come from. With several translations
            // the source keeps the tags it has.
            QString source = PlainText;
            MarkPlaceholderTokens(source, text);
            SetText(source, false);
        }
        translation->SetText(text, true);
        return true;
    }
    return false;
}

bool TTransSentenceDictionarySentence::DeleteTranslation(const QString& text) {
    for (int i = 0; i < Translations.Count(); ++i)
        if (Translations.Items(i)->PlainText == text) return Translations.Delete(i);
    return false;
}

void TTransSentenceDictionarySentence::Assign(const TTransSentenceDictionarySentence& other) {
    if (&other == this) return;
    // The base assignment copies the five text forms; the translations are a list object and are
    // copied by its own Assign.
    TTransSentenceDictionarySentenceBase::operator=(other);
    Translations.Assign(other.Translations);
}

// Cuts and trims the line just as Parse does, so the key equals the PlainText of the parsed
// record. The two must be changed together, or sentences would be sought under a different key
// than they are stored by.
QString SentenceArchiveKey(const QString& line, QChar keySeparator) {
    const qsizetype at = line.indexOf(keySeparator);
    TTransSentenceDictionarySentenceBase source;
    source.SetText((at < 0 ? line : line.left(at)).trimmed(), false);
    return source.PlainText;
}

bool SentenceMatchesAtLevel(const QString& query, const TTransSentenceDictionarySentenceBase& source,
                            int level, int compareLanguage) {
    // The level affects the stored side alone; the query is trimmed and reduced to its plain form
    // at every level. Equality is decided by the language's comparison, not by identical
    // characters.
    TTransSentenceDictionarySentenceBase asked;
    asked.SetText(query.trimmed(), false);
    return CompareForLanguage(asked.PlainText, SentenceTextForLevel(source, level), compareLanguage,
                              DefaultCompareOptions) == 0;
}

} // namespace wf
